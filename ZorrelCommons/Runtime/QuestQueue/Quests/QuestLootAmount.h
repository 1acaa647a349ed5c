#pragma once
// QuestLootAmount: counts the wallet's amount of one loot kind up to requiredAmount.
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Looting/LootableDefinition.h"
#include "ZorrelCommons/Runtime/QuestQueue/AQuest.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

class QuestLootAmount : public AQuestCount {
 public:
  engine::Ref<Looting::LootableDefinition> type;
  int requiredAmount = 0;

  template <class V>
  void Fields(V& v) {
    AQuest::Fields(v);
    v("type", type);
    v("requiredAmount", requiredAmount);
  }

  // 0 without a wallet.
  int Current() override;
  int Target() override { return requiredAmount; }
};

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
