#pragma once
// ServiceBoosterRunner: each frame (scaled time) counts every loaded booster down, newest first, and
// then ticks every enabled booster card. One per scene that shows or uses boosters.
#include "Engine/Core/Component.h"

namespace ZorrelCommons::Runtime::Boosters {

class ServiceBoosterRunner : public engine::Behaviour {
 public:
  void Update() override;
};

}  // namespace ZorrelCommons::Runtime::Boosters
