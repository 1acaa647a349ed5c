#pragma once
// QuestLootableBatch: compares the coins shown on a coin heap with count, by mode, xor invert.
#include <string>

#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootableBatch.h"
#include "ZorrelCommons/Runtime/QuestQueue/AQuest.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestComparsion.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

class QuestLootableBatch : public AQuest {
 public:
  engine::Ref<Looting::ModelLootableBatch> batch;
  ComparsionMode mode = ComparsionMode::Exact;
  int count = 0;
  bool invert = false;

  template <class V>
  void Fields(V& v) {
    AQuest::Fields(v);
    v("batch", batch);
    v("mode", mode);
    v("count", count);
    v("invert", invert);
  }

  std::string Validate() const { return ValidateComparsionMode(mode); }
  bool Done() override {
    const Looting::ModelLootableBatch* heap = batch.Get();
    return QuestCompare(mode, heap ? heap->Count() : 0, count, "Inconsistent state!") != invert;
  }
};

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
