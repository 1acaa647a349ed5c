#pragma once
// QuestLootableBatch: compares the coins shown on a coin heap with count, by mode, xor invert.
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootableBatch.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestComparsion.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

class QuestLootableBatch : public AQuestComparsion {
 public:
  engine::Ref<Looting::ModelLootableBatch> batch;

  template <class V>
  void Fields(V& v) {
    AQuestComparsion::Fields(v);
    v("batch", batch);
  }

 protected:
  int Value() override {
    const Looting::ModelLootableBatch* heap = batch.Get();
    return heap ? heap->Count() : 0;
  }
};

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
