#pragma once
// The quest arrow at the hero's feet that points to the tutorial's current goal. The tutorial sets
// and clears its target; each frame the arrow turns toward it on the ground plane, and hides once
// the hero stands near it. It scales in and out rather than popping.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Ease.h"

namespace Scripts::Units::Player {

class PlayerUnit;

class PlayerMarker : public engine::Behaviour {
 public:
  engine::Transform* Target() const { return _target.Get(); }
  bool HasTarget() const { return _hasTarget && _target.Get() != nullptr; }
  // The arrow is shown.
  bool IsEnabled() const { return _isEnabled; }
  engine::Transform* MarkerTransform() const { return _markerTransform.Get(); }

  void SetTarget(engine::Transform* target);
  // No target, then Hide.
  void UnsetTarget();
  // Only with a target and while hidden: the arrow switches on and scales to its regular scale.
  void Show();
  // Only while shown: the arrow scales to zero and then switches off.
  void Hide();

  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("_playerUnit", _playerUnit);
    v("_distanceToHideMarker", _distanceToHideMarker);
    v("_scaleDuration", _scaleDuration);
    v("_scaleEase", _scaleEase);
    v("_markerTransform", _markerTransform);
  }

 protected:
  void Awake() override;

 private:
  engine::Ref<PlayerUnit> _playerUnit;
  float _distanceToHideMarker = 1.5f;
  float _scaleDuration = 0.4f;
  engine::Ease _scaleEase = engine::Ease::OutQuad;
  engine::Ref<engine::Transform> _markerTransform;
  engine::Vector3 _regularScale = engine::Vector3::one;
  engine::Ref<engine::Transform> _target;
  bool _hasTarget = false;
  bool _isEnabled = false;
};

}  // namespace Scripts::Units::Player
