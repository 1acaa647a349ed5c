/*
 * Answers at each call whether the widget may react and which graphic stands for it.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

void Selectable::Awake() { EnsureRectTransform(gameObject()); }

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::GroupsAllowInteraction(transform()); }

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = _targetGraphic.Get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

// Null when the object carries a plain Transform, which is why the slider's drag tests the result
// before use.
RectTransform* Selectable::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

}  // namespace engine
