#pragma once
// NavMeshSourceBox: walkable geometry for NavMeshSurface, a solid box (center and size in the
// object's local space) such as a ground slab, a platform or a ramp. Its faces flat enough for the
// agent are walkable; its sides are walls. It is read when a surface builds; changing it afterwards
// takes an UpdateNavMesh.
#include "Engine/Core/Component.h"
#include "Engine/Math/Vector3.h"

namespace engine {

class NavMeshSourceBox : public Behaviour {
 public:
  const Vector3& center() const { return _center; }
  void SetCenter(const Vector3& value) { _center = value; }
  const Vector3& size() const { return _size; }
  void SetSize(const Vector3& value) { _size = value; }

  template <class V>
  void Fields(V& v) {
    v("_center", _center);
    v("_size", _size);
  }

 private:
  Vector3 _center;
  Vector3 _size{1, 1, 1};
};

}  // namespace engine
