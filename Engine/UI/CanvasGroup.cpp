/*
 * Walks from a transform up to the root over the enabled groups; one that ignores its parents
 * still counts itself, then ends the walk.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/GameObject.h"

namespace engine {

bool CanvasGroup::GroupsAllowInteraction(const Transform* t) {
  for (; t; t = t->parent())
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      if (!g->_interactable) return false;
      if (g->_ignoreParentGroups) return true;
    }
  return true;
}

float CanvasGroup::InheritedAlpha(const Transform* t) {
  float alpha = 1;
  for (; t; t = t->parent())
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      // Nested groups at 0.5 and 0.4 give 0.2.
      alpha *= g->_alpha;
      if (g->_ignoreParentGroups) return alpha;
    }
  return alpha;
}

}  // namespace engine
