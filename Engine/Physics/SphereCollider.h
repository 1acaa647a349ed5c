/*
 * A sphere collider given by a local centre and an unscaled radius; both setters end in
 * ShapeChanged, so a new setter that alters the shape must call it too.
 */
#pragma once
#include "Engine/Physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  const Vector3& center() const { return _center; }
  void SetCenter(const Vector3& c) {
    _center = c;
    ShapeChanged();
  }
  // Unscaled, as set.
  float radius() const { return _radius; }
  void SetRadius(float r) {
    _radius = NonNegative(r, "SphereCollider radius", this);
    ShapeChanged();
  }

  physics::Shape WorldShape() const override;

  template <class V>
  void Fields(V& v) {
    // Visits the base collider's fields before its own.
    Collider::Fields(v);
    v("center", _center);
    v("radius", _radius);
  }

 private:
  Vector3 _center;
  float _radius = 0.5f;
};

}  // namespace engine
