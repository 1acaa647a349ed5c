#pragma once
// QuestMergerCondition: compares the number of a merge station's occupied cells holding an item of
// requiredDefinition with amount, by mode.
#include <string>

#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/QuestQueue/AQuest.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestComparsion.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableMerger.h"
#include "ZorrelCommons/Runtime/Stacking/StackableDefinition.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

class QuestMergerCondition : public AQuest {
 public:
  engine::Ref<Stacking::ModelStackableMerger> merger;
  engine::Ref<Stacking::StackableDefinition> requiredDefinition;
  ComparsionMode mode = ComparsionMode::Exact;
  int amount = 0;

  template <class V>
  void Fields(V& v) {
    AQuest::Fields(v);
    v("merger", merger);
    v("requiredDefinition", requiredDefinition);
    v("mode", mode);
    v("amount", amount);
  }

  std::string Validate() const { return ValidateComparsionMode(mode); }
  bool Done() override;
};

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
