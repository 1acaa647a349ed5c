/*
 * Reads the loot count from the inventory service at each call and keeps no copy, so the quest's
 * count can fall as well as rise.
 */
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestLootAmount.h"

#include "ZorrelCommons/Runtime/Looting/ServiceInventory.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

int QuestLootAmount::Current() {
  auto* inventory = ZorrelCore::DependencyManagement::Locator::Resolve<Looting::ServiceInventory>();
  Looting::LootableDefinition* kind = type.Get();
  // An unset loot kind also counts as 0, so GetAmount is not asked about null.
  return inventory && kind ? inventory->GetAmount(kind) : 0;
}

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
