/*
 * Turns collider components into world-space solids and keeps PhysicsWorld informed of them
 * through the enable, disable, destroy and reparent callbacks. Setters that change a value end in
 * ShapeChanged. bounds and ClosestPoint build a new solid from WorldShape on each call, so they
 * follow the transform with no solid cached here.
 */
#include "Engine/Physics/Collider.h"

#include <cmath>
#include <limits>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"

namespace engine {

namespace {

// A mirrored object has a negative scale; without the absolute value it would yield negative radii
// and lengths.
Vector3 AbsScale(const Transform* t) {
  Vector3 s = t->lossyScale();
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

}  // namespace

// ---- Collider -----------------------------------------------------------------------------------

void Collider::SetIsTrigger(bool value) {
  // Setting the same value again must not count as a shape change.
  if (_isTrigger == value) return;
  _isTrigger = value;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  ++_shapeVersion;
  // Queries skip the transform check while nothing changed; a shape counts as a change.
  if (Transform* t = transform()) t->BumpChangeCount();
}

int Collider::layer() const { return gameObject() ? gameObject()->layer() : 0; }

Rigidbody* Collider::attachedRigidbody() const { return gameObject() ? GetComponentInParent<Rigidbody>() : nullptr; }

Bounds Collider::bounds() const {
  if (!isActiveAndEnabled()) {
    Bounds empty;
    // Zero extents would still contain the centre point, so an empty box needs negative ones.
    empty.extents = -Vector3::one * std::numeric_limits<float>::infinity();
    return empty;
  }
  return physics::ShapeBounds(WorldShape());
}

Vector3 Collider::ClosestPoint(const Vector3& p) const {
  if (!isActiveAndEnabled()) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {inf, inf, inf};
  }
  return physics::ClosestPoint(WorldShape(), p);
}

void Collider::OnEnable() { World::Current().Service<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
  // Teardown uses FindService, whose result may be null; with no physics world there is nothing to
  // unregister from.
  if (PhysicsWorld* physics = World::Current().FindService<PhysicsWorld>()) physics->Unregister(*this);
}

void Collider::OnDestroy() {
  if (PhysicsWorld* physics = World::Current().FindService<PhysicsWorld>()) physics->Forget(*this);
}

void Collider::OnTransformParentChanged() {
  if (PhysicsWorld* physics = World::Current().FindService<PhysicsWorld>()) physics->HierarchyChanged(*this);
}

float Collider::NonNegative(float value, const char* what, const Object* context) {
  // NaN fails this test too, so it is reported and replaced by 0.
  if (value >= 0) return value;
  Debug::LogWarning(std::string(what) + " must not be negative; using 0", context);
  return 0;
}

// ---- shapes -------------------------------------------------------------------------------------

physics::Shape SphereCollider::WorldShape() const {
  const Transform* t = transform();
  Vector3 s = AbsScale(t);
  return physics::Shape::Sphere(t->TransformPoint(_center), _radius * Mathf::Max({s.x, s.y, s.z}));
}

void BoxCollider::SetSize(const Vector3& s) {
  if (s.x < 0 || s.y < 0 || s.z < 0) Debug::LogWarning("BoxCollider size must not be negative; using its size", this);
  // A negative size is mirrored, not zeroed as NonNegative would do: -2 becomes 2.
  _size = Vector3{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  ShapeChanged();
}

physics::Shape BoxCollider::WorldShape() const {
  const Transform* t = transform();
  Vector3 half = Vector3::Scale(_size * 0.5f, AbsScale(t));
  return physics::Shape::Box(t->TransformPoint(_center), t->rotation(), half);
}

void CapsuleCollider::SetDirection(int axis) {
  // Throws before the assignment, so a bad axis leaves the old direction in place.
  if (axis < 0 || axis > 2) throw ArgumentOutOfRangeException("direction", "A capsule runs along axis 0, 1 or 2");
  _direction = axis;
  ShapeChanged();
}

physics::Shape CapsuleCollider::WorldShape() const {
  const Transform* t = transform();
  Vector3 s = AbsScale(t);
  // Fields exposes _direction without SetDirection's range check, so a value outside 0..2 falls
  // back to the y axis here instead of indexing past the vector.
  const int k = _direction >= 0 && _direction <= 2 ? _direction : 1;
  // The two axes across the capsule, wrapping round: k = 1 gives i = 2 and j = 0.
  const int i = (k + 1) % 3, j = (k + 2) % 3;
  float r = _radius * Mathf::Max(s[i], s[j]);
  // The radius is taken off after scaling: height 2, radius 0.5 and scale (1, 3, 1) along y give 3
  // - 0.5 = 2.5. The clamp at 0 keeps the end points from swapping when the capsule is shorter
  // than its diameter.
  float halfCore = Mathf::Max(_height * s[k] * 0.5f - r, 0.0f);
  Vector3 localAxis;
  localAxis[k] = 1;
  Vector3 axis = (t->rotation() * localAxis).normalized();
  Vector3 c = t->TransformPoint(_center);
  return physics::Shape::Capsule(c - axis * halfCore, c + axis * halfCore, r);
}

}  // namespace engine
