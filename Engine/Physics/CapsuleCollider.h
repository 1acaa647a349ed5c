#pragma once
#include "Engine/Physics/Collider.h"

namespace engine {

// height is the full length, end caps included; direction is the local axis it runs along
// (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
 public:
  const Vector3& center() const { return _center; }
  void SetCenter(const Vector3& c) {
    _center = c;
    ShapeChanged();
  }
  float radius() const { return _radius; }
  void SetRadius(float r) {
    _radius = NonNegative(r, "CapsuleCollider radius", this);
    ShapeChanged();
  }
  float height() const { return _height; }
  void SetHeight(float h) {
    _height = NonNegative(h, "CapsuleCollider height", this);
    ShapeChanged();
  }
  int direction() const { return _direction; }
  // Throws ArgumentOutOfRangeException("direction") outside 0..2.
  void SetDirection(int axis);

  physics::Shape WorldShape() const override;

  template <class V>
  void Fields(V& v) {
    Collider::Fields(v);
    v("center", _center);
    v("radius", _radius);
    v("height", _height);
    v("direction", _direction);
  }

 private:
  Vector3 _center;
  float _radius = 0.5f;
  float _height = 2.0f;
  int _direction = 1;
};

}  // namespace engine
