#pragma once
// NavMeshObstacle: a box (center and size in the object's local space, so it turns and scales with
// the transform) whose footprint, while it carves, is cut out of the navigation mesh; agents keep the
// surface's agent radius away from it.
//
// Carving is a rebuild of the whole mesh from the next crowd step (see NavMeshSurface), asked when the
// obstacle starts or stops carving: enabled or disabled, its object activated or deactivated,
// carving switched, or its box changed. Moving its transform does not re-carve by itself; switch it
// off and on again once it has settled. A non-carving obstacle is left out of the mesh and agents do
// not avoid it.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector3.h"

namespace engine {

class NavMeshObstacle : public Behaviour {
 public:
  const Vector3& center() const { return _center; }
  void SetCenter(const Vector3& value);
  const Vector3& size() const { return _size; }
  void SetSize(const Vector3& value);
  bool carving() const { return _carving; }
  void SetCarving(bool value);

  template <class V>
  void Fields(V& v) {
    v("_center", _center);
    v("_size", _size);
    v("_carving", _carving);
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMeshWorld;
  friend class NavMeshSurface;
  void Changed(bool boxChanged);

  Vector3 _center;
  Vector3 _size{1, 1, 1};
  bool _carving = true;
  uint64_t _carvedIn = 0;  // serial of the mesh build that carved it; 0 when none
};

}  // namespace engine
