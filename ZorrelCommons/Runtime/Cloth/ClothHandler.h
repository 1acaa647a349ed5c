#pragma once
// ClothHandler: gives the cloth on its object the spheres of all enabled cloth effectors, one plain
// sphere (the collider twice) per effector, from when it is made and after every change of the set,
// until it is destroyed.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Cloth.h"

namespace ZorrelCommons::Runtime::Cloth {

class ClothEffector;

class ClothHandler : public engine::Behaviour {
 public:
  engine::Cloth* Target();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnEffectors(const std::vector<ClothEffector*>& effectors);

  engine::Ref<engine::Cloth> _cloth;
};

}  // namespace ZorrelCommons::Runtime::Cloth
