#pragma once
// DestroyOnAnyKey: destroys its object in the first frame in which any key or pointer button is held
// (a "press anything" overlay).
#include "Engine/Core/Component.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {

class DestroyOnAnyKey : public engine::Behaviour {
 public:
  void Update() override;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
