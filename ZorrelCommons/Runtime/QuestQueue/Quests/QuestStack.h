#pragma once
// The quests about items: QuestStackableBatch compares a batch's Amount with count, and
// QuestStackComparsion a carried pile's item count (each by mode, xor invert); QuestStackCount counts
// the items of one kind on a pile up to count.
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/QuestQueue/AQuest.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestComparsion.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStack.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBatch.h"
#include "ZorrelCommons/Runtime/Stacking/StackableDefinition.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

class QuestStackableBatch : public AQuestComparsion {
 public:
  engine::Ref<Stacking::ModelStackableBatch> batch;

  template <class V>
  void Fields(V& v) {
    AQuestComparsion::Fields(v);
    v("batch", batch);
  }

 protected:
  int Value() override;
};

class QuestStackComparsion : public AQuestComparsion {
 public:
  engine::Ref<Stacking::ModelStack> stack;

  template <class V>
  void Fields(V& v) {
    AQuestComparsion::Fields(v);
    v("stack", stack);
  }

 protected:
  int Value() override;
};

class QuestStackCount : public AQuestCount {
 public:
  engine::Ref<Stacking::ModelStack> stack;
  int count = 0;
  engine::Ref<Stacking::StackableDefinition> definition;

  template <class V>
  void Fields(V& v) {
    AQuest::Fields(v);
    v("stack", stack);
    v("count", count);
    v("definition", definition);
  }

  int Current() override;
  int Target() override { return count; }
};

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
