#pragma once
// Names of the Scripts/Quests types, for headers that need no more than a name.

namespace Scripts::Quests {
class BreakSourcesQuest;
class CollectResourcesQuest;
class CompleteLevelQuest;
class MarkerQuest;
class PassFirstEnemyWaveQuest;
class PurchaseBuildingQuest;
class PurchaseUpgradeQuest;
}  // namespace Scripts::Quests
