/*
 * Counts the station's cells whose item is of the required kind, afresh at each poll, and hands
 * the number to the shared comparison.
 */
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestMergerCondition.h"

#include "ZorrelCommons/Runtime/Stacking/MergerCell.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackable.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

bool QuestMergerCondition::Done() {
  // Without a station this stays 0 and is still compared, so Max with amount 2 is then done.
  int held = 0;
  if (Stacking::ModelStackableMerger* station = merger.Get())
    for (Stacking::MergerCell* cell : station->Cells())
      if (Stacking::ModelStackable* item = cell->Content(); item && item->Definition() == requiredDefinition.Get()) ++held;
  return QuestCompare(mode, held, amount, "Invalid state");
}

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
