/*
 * Keeps a box as a local centre and a full size; both setters report through ShapeChanged, while
 * Fields hands out the raw members, bypassing that report and SetSize's sign handling.
 */
#pragma once
#include "Engine/Physics/Collider.h"

namespace engine {

// A box oriented by its transform's rotation.
class BoxCollider : public Collider {
 public:
  const Vector3& center() const { return _center; }
  void SetCenter(const Vector3& c) {
    _center = c;
    ShapeChanged();
  }
  const Vector3& size() const { return _size; }
  void SetSize(const Vector3& s);

  physics::Shape WorldShape() const override;

  template <class V>
  void Fields(V& v) {
    Collider::Fields(v);
    v("center", _center);
    v("size", _size);
  }

 private:
  Vector3 _center;
  Vector3 _size{1, 1, 1};
};

}  // namespace engine
