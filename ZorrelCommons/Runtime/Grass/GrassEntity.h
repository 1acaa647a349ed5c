#pragma once
// GrassEntity: a grass patch. When made it turns its object about its own up axis by a random whole
// number of degrees in -30..29, then removes itself.
#include "Engine/Core/Component.h"

namespace ZorrelCommons::Runtime::Grass {

class GrassEntity : public engine::Behaviour {
 public:
  static constexpr int MinYaw = -30;
  static constexpr int MaxYawExclusive = 30;

  void Awake() override;
};

}  // namespace ZorrelCommons::Runtime::Grass
