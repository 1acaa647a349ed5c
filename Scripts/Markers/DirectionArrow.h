#pragma once
// A screen-edge arrow pointing from the hero toward a target. It stays hidden (its object off, its
// graphic at scale 0) until Show.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Fwd.h"
#include "Scripts/Markers/Marker.h"
#include "Scripts/Units/Fwd.h"

namespace Scripts::Markers {

class DirectionArrow : public Marker {
 public:
  // Stores the hero and the main camera, records the graphic's scale and the icon's world rotation,
  // and switches the arrow off.
  void Init(Units::Player::PlayerUnit* playerUnit);
  DirectionArrow* SetTarget(engine::Transform* target) {
    _target = target;
    return this;
  }
  // Seconds the arrow lives once shown; 0 or less is unlimited.
  DirectionArrow* SetTime(float seconds) {
    _time = seconds;
    return this;
  }

  void Show() override;
  void Hide() override;
  void HideAndDestroy() override;

  // After every update, so the hero and the target have moved this frame: turns the graphic toward the
  // target's screen direction on a circle of _radius, and counts down the lifetime.
  void LateUpdate() override;

  bool IsEnabled() const { return _isEnabled; }
  bool InDestroying() const { return _inDestroying; }
  engine::Transform* ViewTransform() const;
  engine::Transform* Target() const;
  const engine::Vector3& RegularScale() const { return _regularScale; }
  float Radius() const { return _radius; }
  float Time() const { return _time; }

  template <class V>
  void Fields(V& v) {
    v("_radius", _radius);
    v("_arrowTransform", _arrowTransform);
    v("_iconTransform", _iconTransform);
  }

 private:
  float _radius = 1;
  engine::Ref<engine::Transform> _arrowTransform;
  engine::Ref<engine::Transform> _iconTransform;
  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Transform> _target;
  engine::Vector3 _zeroPosition;
  engine::Vector3 _regularScale{1, 1, 1};
  engine::Vector3 _regularIconEulerAngles;
  bool _isEnabled = false;
  bool _inDestroying = false;
  float _time = 0;
};

}  // namespace Scripts::Markers
