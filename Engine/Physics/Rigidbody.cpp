/*
 * Guards the values a body is given, turns forces into velocity or stored acceleration, and ties
 * the body to the PhysicsWorld. Lasting modes and move targets are only stored here, for the step
 * to use.
 */
#include "Engine/Physics/Rigidbody.h"

#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::SetMass(float mass) {
  // Written as a negated test so that NaN, which fails every comparison, is replaced too.
  if (!(mass > 0)) {
    Debug::LogWarning("Rigidbody mass must be positive; using 1e-7", this);
    mass = 1e-7f;
  }
  _mass = mass;
}

void Rigidbody::SetDrag(float drag) { _drag = drag > 0 ? drag : 0; }
void Rigidbody::SetAngularDrag(float drag) { _angularDrag = drag > 0 ? drag : 0; }

void Rigidbody::ApplyPositionConstraints(Vector3& v) const {
  if (Frozen(RigidbodyConstraints::FreezePositionX)) v.x = 0;
  if (Frozen(RigidbodyConstraints::FreezePositionY)) v.y = 0;
  if (Frozen(RigidbodyConstraints::FreezePositionZ)) v.z = 0;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  const float inverseMass = _mass > 0 ? 1.0f / _mass : 0.0f;
  Vector3 change;
  switch (mode) {
    // Lasting modes add up in _acceleration and return before the kinematic and constraint checks
    // below. With mass 2, a force of 10 adds 5.
    case ForceMode::Force: _acceleration += force * inverseMass; return;
    case ForceMode::Acceleration: _acceleration += force; return;
    case ForceMode::Impulse: change = force * inverseMass; break;
    case ForceMode::VelocityChange: change = force; break;
    default: throw ArgumentOutOfRangeException("mode");
  }
  // An instant change leaves a kinematic body's velocity untouched.
  if (_isKinematic) return;
  ApplyPositionConstraints(change);
  _velocity += change;
}

void Rigidbody::MovePosition(const Vector3& position) {
  _moveTarget = position;
  _hasMoveTarget = true;
}

Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::Awake() {
  _registered = true;
  World::Current().Service<PhysicsWorld>().Register(*this);
}

void Rigidbody::OnDestroy() {
  _registered = false;
  // The lookup can give null, in which case there is nothing to unregister from.
  if (PhysicsWorld* physics = World::Current().FindService<PhysicsWorld>()) physics->Unregister(*this);
}

}  // namespace engine
