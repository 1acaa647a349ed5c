/*
 * Checks the input of a controller move, hands the move itself to PhysicsWorld and keeps the
 * resulting flags and velocity for later reads. WorldShape builds the upright capsule from the
 * transform.
 */
#include "Engine/Physics/CharacterController.h"

#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace engine {

void CharacterController::SetSlopeLimit(float degrees) {
  // The negated range test also catches NaN, which fails both comparisons and becomes 0 below.
  if (!(degrees >= 0 && degrees <= 180)) {
    Debug::LogWarning("CharacterController slopeLimit must be between 0 and 180 degrees; clamping", this);
    degrees = Mathf::Clamp(std::isnan(degrees) ? 0.0f : degrees, 0.0f, 180.0f);
  }
  _slopeLimit = degrees;
}

CollisionFlags CharacterController::Move(const Vector3& displacement) {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("CharacterController.Move called on an inactive or disabled controller", this);
    return CollisionFlags::None;
  }
  if (!std::isfinite(displacement.x) || !std::isfinite(displacement.y) || !std::isfinite(displacement.z)) {
    Debug::LogError("CharacterController.Move needs a finite displacement", this);
    return CollisionFlags::None;
  }
  Vector3 moved;
  // The early returns above leave _flags and _velocity as the last accepted Move set them.
  _flags = World::Current().Service<PhysicsWorld>().MoveController(*this, displacement, moved);
  float dt = Time::deltaTime();
  _velocity = dt > 0 ? moved / dt : Vector3::zero;
  return _flags;
}

physics::Shape CharacterController::WorldShape() const {
  const Transform* t = transform();
  Vector3 s = t->lossyScale();
  float r = _radius * Mathf::Max(std::fabs(s.x), std::fabs(s.z));
  // Half the distance between the cap centres: height 2 and radius 0.5 at scale 1 give 0.5; a
  // height below the diameter gives 0, a sphere.
  float halfCore = Mathf::Max(_height * std::fabs(s.y) * 0.5f - r, 0.0f);
  Vector3 c = t->TransformPoint(_center);
  return physics::Shape::Capsule(c - Vector3::up * halfCore, c + Vector3::up * halfCore, r);
}

}  // namespace engine
