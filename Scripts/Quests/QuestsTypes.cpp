/*
 * Puts six quest classes into the caller's registry, each under a name that equals its class name.
 */
#include "Scripts/Quests/QuestsTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Quests/BreakSourcesQuest.h"
#include "Scripts/Quests/CollectResourcesQuest.h"
#include "Scripts/Quests/CompleteLevelQuest.h"
#include "Scripts/Quests/PassFirstEnemyWaveQuest.h"
#include "Scripts/Quests/PurchaseBuildingQuest.h"
#include "Scripts/Quests/PurchaseUpgradeQuest.h"

namespace Scripts::Quests {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  // The compiler checks the class but not the string, so a misspelt name still builds;
  // MarkerQuest, the base of both purchase quests, gets no entry.
  registry.Component<BreakSourcesQuest>("BreakSourcesQuest");
  registry.Component<CollectResourcesQuest>("CollectResourcesQuest");
  registry.Component<PurchaseBuildingQuest>("PurchaseBuildingQuest");
  registry.Component<PurchaseUpgradeQuest>("PurchaseUpgradeQuest");
  registry.Component<PassFirstEnemyWaveQuest>("PassFirstEnemyWaveQuest");
  registry.Component<CompleteLevelQuest>("CompleteLevelQuest");
}

}  // namespace Scripts::Quests
