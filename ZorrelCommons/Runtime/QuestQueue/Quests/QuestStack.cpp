#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestStack.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

namespace {
constexpr const char* kInconsistent = "Inconsistent state!";
}

bool QuestStackableBatch::Done() {
  Stacking::ModelStackableBatch* b = batch.Get();
  const int amount = b ? b->Amount().Value() : 0;
  return QuestCompare(mode, amount, count, kInconsistent) != invert;
}

bool QuestStackComparsion::Done() {
  const Stacking::ModelStack* pile = stack.Get();
  return QuestCompare(mode, pile ? pile->Count() : 0, count, kInconsistent) != invert;
}

int QuestStackCount::Current() {
  const Stacking::ModelStack* pile = stack.Get();
  if (!pile || !definition.Get()) return 0;
  const engine::Ref<Stacking::StackableDefinition> kinds[] = {definition};
  return pile->CountAny(kinds);
}

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
