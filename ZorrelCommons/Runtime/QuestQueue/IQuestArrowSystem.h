#pragma once
// IQuestArrowSystem: the guide arrows toward the current quest's targets. Adding a target that is
// shown already, or removing one that is not, does nothing, so a caller may add the same targets
// every frame.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace ZorrelCommons::Runtime::QuestQueue {

class IQuestArrowSystem {
 public:
  virtual ~IQuestArrowSystem() = default;
  virtual void Add(const std::vector<engine::Ref<engine::Transform>>& targets) = 0;
  virtual void Remove(const std::vector<engine::Ref<engine::Transform>>& targets) = 0;
};

}  // namespace ZorrelCommons::Runtime::QuestQueue
