#pragma once
// Cloth: holds the sphere-collider pairs its cloth would collide with (a pair of one collider twice
// is a plain sphere). It simulates nothing.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/SphereCollider.h"

namespace engine {

struct ClothSphereColliderPair {
  Ref<SphereCollider> first;
  Ref<SphereCollider> second;

  ClothSphereColliderPair() = default;
  explicit ClothSphereColliderPair(SphereCollider* both) : first(both), second(both) {}
  ClothSphereColliderPair(SphereCollider* a, SphereCollider* b) : first(a), second(b) {}

  template <class V>
  void Fields(V& v) {
    v("first", first);
    v("second", second);
  }
};

class Cloth : public Component {
 public:
  const std::vector<ClothSphereColliderPair>& sphereColliders() const { return _sphereColliders; }
  void SetSphereColliders(std::vector<ClothSphereColliderPair> pairs) { _sphereColliders = std::move(pairs); }

  template <class V>
  void Fields(V& v) {
    v("sphereColliders", _sphereColliders);
  }

 private:
  std::vector<ClothSphereColliderPair> _sphereColliders;
};

}  // namespace engine
