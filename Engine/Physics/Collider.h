#pragma once
// Collider: the base of every shape the physics layer knows (SphereCollider, BoxCollider,
// CapsuleCollider, and the CharacterController's capsule).
//
// A collider takes part in queries, triggers and contacts while it is active and enabled; a disabled
// or inactive collider contains nothing: it is in no query, bounds() is empty (extents of minus
// infinity, so it contains and intersects nothing) and ClosestPoint answers a point at infinity.
// Its layer is its GameObject's layer. Its registration order (the order colliders were first
// enabled, kept when one is disabled and enabled again) orders query results.
//
// Content sets the declared fields before a collider is first enabled; at run time change shapes
// through the setters, which the physics world notices (a field written behind its back is seen
// when the collider is next enabled).
//
// Scale follows the transform's lossy scale: a sphere's radius by the largest axis, a capsule's
// height by its own axis and its radius by the larger of the other two, a box's size per axis.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Fwd.h"
#include "Engine/Physics/Geometry.h"

namespace engine {

class Collider : public Behaviour {
 public:
  bool isTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool value);
  int layer() const;
  // The rigid body on this object or the nearest ancestor, if any.
  Rigidbody* attachedRigidbody() const;

  // World-space axis-aligned bounds.
  Bounds bounds() const;
  // The point of the collider nearest to p; p itself when p is inside or on the surface.
  Vector3 ClosestPoint(const Vector3& p) const;

  // The collider's solid in world space as its transform stands now.
  virtual physics::Shape WorldShape() const = 0;

  template <class V>
  void Fields(V& v) {
    v("isTrigger", _isTrigger);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTransformParentChanged() override;
  // Setters of the shape's values call it so the physics world rebuilds the shape.
  void ShapeChanged();
  static float NonNegative(float value, const char* what, const Object* context);

 private:
  friend class PhysicsWorld;
  bool _isTrigger = false;
  uint32_t _shapeVersion = 0;
  int _entry = -1;        // slot in the physics world while registered
  uint64_t _serial = 0;   // registration order; 0 until first enabled
};

}  // namespace engine
