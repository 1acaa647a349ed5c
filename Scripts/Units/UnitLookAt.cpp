/*
 * Turns a unit toward its target position step by step and records the angle still left between
 * its forward direction and the target.
 */
#include "Scripts/Units/UnitLookAt.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Scripts/Core/Extensions/LookAtExtensions.h"
#include "Scripts/Units/Base/Unit.h"

namespace Scripts::Units {

void UnitLookAt::UpdateView() {
  // While disabled, _angle keeps its last value.
  if (!_isEnabled) return;
  Base::Unit* unit = _unit.Get();
  if (unit == nullptr) return;
  engine::Transform* transform = unit->transform();
  Core::Extensions::LookAtExtensions::LookAtWithLerp(transform, _targetPosition, _speed, _yawOffset, true, 0, 0);
  const engine::Vector3 forward = transform->forward();
  const engine::Vector3 toTarget = _targetPosition - transform->position();
  const float lengths = forward.magnitude() * toTarget.magnitude();
  // A target at the unit's own position has no direction; this avoids dividing by zero.
  if (lengths == 0.0f) {
    _angle = 0;
    return;
  }
  // Rounding can push the ratio just past 1, where acos gives NaN.
  const float cosine = std::clamp(engine::Vector3::Dot(forward, toTarget) / lengths, -1.0f, 1.0f);
  _angle = std::acos(cosine) * engine::Mathf::Rad2Deg;
}

UnitLookAt::UnitLookAt(Base::Unit* unit, float speed, float yawOffset)
    : _unit(unit), _speed(speed), _yawOffset(yawOffset) {}

}  // namespace Scripts::Units
