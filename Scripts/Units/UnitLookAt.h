#pragma once
// Turns a unit toward a target point each frame while enabled (enemies while stealing, workers).
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Units/Fwd.h"

namespace Scripts::Units {

class UnitLookAt {
 public:
  UnitLookAt(Base::Unit* unit, float speed, float yawOffset);

  bool IsEnabled() const { return _isEnabled; }
  void SetIsEnabled(bool value) { _isEnabled = value; }
  const engine::Vector3& TargetPosition() const { return _targetPosition; }
  void SetTargetPosition(const engine::Vector3& position) { _targetPosition = position; }
  // Degrees between the unit's forward and the direction to the target, as of the last UpdateView.
  float Angle() const { return _angle; }

  void UpdateView();

 private:
  engine::Ref<Base::Unit> _unit;
  float _speed = 0;
  float _yawOffset = 0;
  bool _isEnabled = false;
  engine::Vector3 _targetPosition;
  float _angle = 0;
};

}  // namespace Scripts::Units
