/*
 * Supplies the numbers that the item quests compare or count, with 0 standing in for a missing
 * batch, pile or kind.
 */
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestStack.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

int QuestStackableBatch::Value() {
  Stacking::ModelStackableBatch* b = batch.Get();
  return b ? b->Amount().Value() : 0;
}

int QuestStackComparsion::Value() {
  const Stacking::ModelStack* pile = stack.Get();
  return pile ? pile->Count() : 0;
}

int QuestStackCount::Current() {
  const Stacking::ModelStack* pile = stack.Get();
  if (!pile || !definition.Get()) return 0;
  // CountAny takes a set of kinds, so the single kind goes in as an array of one.
  const engine::Ref<Stacking::StackableDefinition> kinds[] = {definition};
  return pile->CountAny(kinds);
}

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
