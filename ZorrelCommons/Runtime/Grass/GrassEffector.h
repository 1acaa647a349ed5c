#pragma once
// GrassEffector: an object whose position bends the grass. In the world's set while enabled.
#include "Engine/Core/Component.h"

namespace ZorrelCommons::Runtime::Grass {

class GrassEffector : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ZorrelCommons::Runtime::Grass
