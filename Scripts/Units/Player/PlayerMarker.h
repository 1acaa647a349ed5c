#pragma once
// The quest arrow at the hero's feet that points to the tutorial's current goal. The tutorial sets
// and clears its target and shows and hides it. Its scale tweens and the per-frame turn toward the
// target (hidden near it) arrive with the hero's indicators; until then showing and hiding switch
// the arrow object on and off at once.
#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Scripts::Units::Player {

class PlayerMarker : public engine::Behaviour {
 public:
  engine::Transform* Target() const { return _target.Get(); }
  bool HasTarget() const { return _hasTarget && _target.Get() != nullptr; }
  // The arrow is shown.
  bool IsEnabled() const { return _isEnabled; }

  void SetTarget(engine::Transform* target) {
    _target = target;
    _hasTarget = target != nullptr;
  }
  void UnsetTarget() {
    _target = nullptr;
    _hasTarget = false;
    Hide();
  }
  void Show() {
    if (_isEnabled || !HasTarget()) return;
    _isEnabled = true;
    if (engine::Transform* arrow = _markerTransform.Get()) arrow->gameObject()->SetActive(true);
  }
  void Hide() {
    if (!_isEnabled) return;
    _isEnabled = false;
    if (engine::Transform* arrow = _markerTransform.Get()) arrow->gameObject()->SetActive(false);
  }

  template <class V>
  void Fields(V& v) {
    v("_distanceToHideMarker", _distanceToHideMarker);
    v("_scaleDuration", _scaleDuration);
    v("_markerTransform", _markerTransform);
  }

 protected:
  void Awake() override {
    if (engine::Transform* arrow = _markerTransform.Get()) arrow->gameObject()->SetActive(false);
  }

 private:
  float _distanceToHideMarker = 1.5f;
  float _scaleDuration = 0.4f;
  engine::Ref<engine::Transform> _markerTransform;
  engine::Ref<engine::Transform> _target;
  bool _hasTarget = false;
  bool _isEnabled = false;
};

}  // namespace Scripts::Units::Player
