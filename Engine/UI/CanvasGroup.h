#pragma once
// CanvasGroup: alpha, interactivity and hit-testing for a whole subtree.
//
// While enabled: its alpha multiplies the alpha of every graphic below (see Graphic::inheritedAlpha);
// interactable false makes every Selectable below non-interactable (a button there ignores clicks but
// still catches them, so nothing behind it gets them); blocksRaycasts false lets pointers pass through
// every graphic below to whatever lies behind. ignoreParentGroups stops the groups above from
// counting. A disabled group has no effect.
#include "Engine/Core/Component.h"
#include "Engine/Math/Mathf.h"
#include "Engine/UI/EventInterfaces.h"

namespace engine {

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
 public:
  float alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }
  bool interactable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  bool blocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
  bool ignoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

  bool IsRaycastLocationValid(Vector2, const Camera*) const override { return _blocksRaycasts; }

  // Whether the enabled groups from t upwards allow interaction.
  static bool GroupsAllowInteraction(const Transform* t);
  // The product of the enabled groups' alphas from t upwards.
  static float InheritedAlpha(const Transform* t);

  template <class V>
  void Fields(V& v) {
    v("_alpha", _alpha);
    v("_interactable", _interactable);
    v("_blocksRaycasts", _blocksRaycasts);
    v("_ignoreParentGroups", _ignoreParentGroups);
  }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace engine
