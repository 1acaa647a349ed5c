#pragma once
// ArrowAnchor: marks the player for the guide arrows; registered as the single ArrowAnchor service
// while it lives. Only its position is read.
#include "Engine/Core/Component.h"

namespace ZorrelCommons::Runtime::QuestQueue {

class ArrowAnchor : public engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ZorrelCommons::Runtime::QuestQueue
