#pragma once
// ClothEffector: a sphere that every cloth collides with. In the world's set while enabled.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/SphereCollider.h"

namespace ZorrelCommons::Runtime::Cloth {

class ClothEffector : public engine::Behaviour {
 public:
  // The sphere collider on its own object, looked up on first use.
  engine::SphereCollider* Collider();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::SphereCollider> _collider;
};

}  // namespace ZorrelCommons::Runtime::Cloth
