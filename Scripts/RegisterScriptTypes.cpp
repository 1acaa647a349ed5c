/*
 * Fills the caller's type registry with the game's own classes, so that content files can refer to
 * them by name. One function does it in a flat run of calls: each call pairs a C++ class with a
 * string and chooses Component or Asset as the kind of type. No call uses the result of another,
 * and the function keeps no state of its own. The long include list serves this function alone,
 * since the classes it passes as template arguments are declared through those headers.
 */
#include "Scripts/RegisterScriptTypes.h"

#include "Scripts/Buildings/Mines/Mine.h"
#include "Scripts/Buildings/Mines/MineConfig.h"
#include "Scripts/Buildings/Mines/MineTrigger.h"
#include "Scripts/Buildings/Mines/MineView.h"
#include "Scripts/Buildings/Nodes/UnlockBuildingNode.h"
#include "Scripts/Buildings/UI/ResourceDisplay.h"
#include "Scripts/Buildings/Warehouses/ResourcePalette.h"
#include "Scripts/Buildings/Warehouses/WarehouseConfig.h"
#include "Scripts/Buildings/Warehouses/WarehouseTrigger.h"
#include "Scripts/Buildings/Warehouses/WarehouseView.h"
#include "Scripts/Sources/SourceView.h"
#include "Scripts/Units/ArrowTriggers/WarehouseArrowTrigger.h"

#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerWindow.h"
#include "Scripts/Idler/IdlerInventoryConfig.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Idler/IdlerItemTrigger.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Minions/MinionDropResourcePoints.h"
#include "Scripts/Minions/Minion_Config.h"
#include "Scripts/Scene/Fog/FogManager.h"
#include "Scripts/TowerDefence/Triggers/SkipTimerTrigger.h"
#include "Scripts/TowerDefence/UI/UiLevelProgression.h"
#include "Scripts/TowerDefence/UI/UiWaveDivision.h"
#include "Scripts/TowerDefence/UI/UiWaveStatusDisplay.h"
#include "Scripts/Upgrades/PlayerUpgrades.h"
#include "Scripts/Upgrades/PlayerUpgradesPreset.h"
#include "Scripts/UI/UiLevelCompletedWindow.h"
#include "Scripts/UI/UiLevelLoseWindow.h"
#include "Scripts/UI/UiPlayerExperienceDisplay.h"
#include "Scripts/UI/UiRewardDisplay.h"
#include "Scripts/UI/UiSiegeCompletedWindow.h"
#include "Scripts/UI/UiTimerDisplay.h"
#include "Scripts/UI/UiWaveCompletedWindow.h"
#include "Scripts/UI/Upgrades/UiUpgradeWindow.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/Base/UnitView.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "Scripts/Attacks/Visitors/UnitAttackVisitor.h"
#include "Scripts/Units/Spawner/EnemySpawner.h"
#include "Scripts/Units/Spawner/SpawnPointKey.h"
#include "Scripts/Units/Tools/Tool.h"
#include "Scripts/Weapons/WeaponPoint.h"
#include "Scripts/Buildings/Base/FakeBuilding.h"
#include "Scripts/Core/Components/ChildrenRendererActive.h"
#include "Scripts/Core/Components/DisplayRadius.h"
#include "Scripts/Core/Components/VisibleStatusCallbacks.h"
#include "Scripts/Core/ApplicationLifetimeScope.h"
#include "Scripts/Core/FpsTracker.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Debug/Cheats.h"
#include "Scripts/Core/Debug/DebugOperations.h"
#include "Scripts/Core/Debug/ProgressionTest.h"
#include "Scripts/Sieges/EnemySiegePreset.h"
#include "Scripts/Core/GameBootstrapper.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Scripts/Units/Player/PlayerSpawnPoint.h"
#include "Scripts/Units/Player/UiStackMaxDisplayRoot.h"
#include "Scripts/Units/Spawner/EnemySpawnPoints.h"
#include "Scripts/Units/Spawner/EnemyRunAwayPoints.h"
#include "Scripts/Sources/SourcesContainer.h"
#include "Scripts/Minions/MinionAwaitingPoints.h"
#include "Scripts/Buildings/Warehouses/WarehouseShowSourcesPoints.h"
#include "Scripts/UI/Upgrades/UpgradesCanvas.h"
#include "Scripts/UI/Upgrades/MinionUpgrade.h"
#include "Scripts/UI/Upgrades/PlayerLevelUpgrade.h"
#include "Scripts/UI/Upgrades/TowerUpgrade.h"
#include "Scripts/UI/Upgrades/UpgradesPreset.h"
#include "Scripts/UI/Upgrades/UiUpgradeButton.h"
#include "Scripts/Buildings/Shops/ShopBuildings.h"
#include "Scripts/Buildings/Trash/Trash.h"
#include "Scripts/TowerDefence/Triggers/Callbacks/UpgradeTowerCallback.h"
#include "Scripts/TowerDefence/Triggers/WeaponTriggers.h"
#include "Scripts/UI/Upgrades/UiUpgradeInfoDisplay.h"
#include "Scripts/UI/Upgrades/UiUpgradeTabButton.h"
#include "Scripts/UI/Upgrades/WeaponUpgrade.h"
#include "Scripts/Core/QuestSystem/QuestsContainer.h"
#include "Scripts/Sieges/DemonstrateFirstStealing.h"
#include "Scripts/Sieges/InvokeEnemySiege.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"
#include "Scripts/TowerDefence/Triggers/SetTowerDefenceTriggerActive.h"
#include "Scripts/UI/UiFillPlayerHealthDisplay.h"
#include "Scripts/UI/UiPlayerResourceDisplay.h"
#include "Scripts/UI/UiTemporaryUpgradesWindow.h"
#include "Scripts/UI/UiTutorialMessage.h"
#include "Scripts/UI/UiTextValueDisplay.h"
#include "Scripts/UI/UiEnemyHealthDisplay.h"
#include "Scripts/UI/UiResourceCostDisplay.h"
#include "Scripts/UI/UiTemporaryUpgradeButton.h"
#include "Scripts/UI/UiApplicationPauseButton.h"
#include "Scripts/HitMessages/HitMessage.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Markers/DirectionArrow.h"
#include "Scripts/Splines/SceneSplines.h"
#include "Scripts/Pickups/Pickup.h"
#include "Scripts/Pickups/PickupResult.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/Scene/FakeSceneLoading.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/TowerDefence/Towers/TowerConfig.h"
#include "Scripts/TowerDefence/Towers/TowerProjectile.h"
#include "Scripts/TowerDefence/Towers/TowerView.h"
#include "Scripts/Buildings/Base/BuildingView.h"
#include "Scripts/TowerDefence/Triggers/BuildTowerTrigger.h"
#include "Scripts/TowerDefence/Triggers/Callbacks/PurchaseBuildingCallback.h"
#include "Scripts/TowerDefence/Triggers/Callbacks/PurchaseWeaponCallback.h"
#include "Scripts/TowerDefence/Triggers/Callbacks/ShowSourcesOnPurchaseCallback.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"
#include "Scripts/TowerDefence/Triggers/ScaleTransformOnPlayerEnter.h"
#include "Scripts/TowerDefence/Triggers/SelectWeaponTrigger.h"
#include "Scripts/TowerDefence/Triggers/TowerToUnlock.h"
#include "Scripts/TowerDefence/Triggers/UnlockedBuilding.h"
#include "Scripts/Units/EnemyDirectionArrowVisible.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Enemies/DamagePlayerTrigger.h"
#include "Scripts/Units/Enemies/EnemyAnimator.h"
#include "Scripts/Units/Enemies/EnemyArrivalPoints.h"
#include "Scripts/Units/Enemies/Impacts/EnemyImpactsManager.h"
#include "Scripts/Units/Enemies/UnitArrivalPoint.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/Quests/BreakSourcesQuest.h"
#include "Scripts/Quests/CollectResourcesQuest.h"
#include "Scripts/Quests/CompleteLevelQuest.h"
#include "Scripts/Quests/PassFirstEnemyWaveQuest.h"
#include "Scripts/Quests/PurchaseBuildingQuest.h"
#include "Scripts/Quests/PurchaseUpgradeQuest.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Attacks/Base/Melee/MeleeAttackGizmos.h"
#include "Scripts/Attacks/Base/Melee/MeleeAttackSettings.h"
#include "Scripts/Attacks/Base/Projectile/Projectile.h"
#include "Scripts/Attacks/Base/Projectile/ProjectileAttackSettings.h"
#include "Scripts/Attacks/Base/Raycast/RaycastAttackSettings.h"
#include "Scripts/Attacks/Base/Raycast/RaycastStartPoint.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "Scripts/Weapons/Data/WeaponCooldownSettings.h"
#include "Scripts/Weapons/WeaponView.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Units/Spawner/UnitSpawnPoint.h"
#include "Scripts/Units/ArrowTriggers/SpawnPointArrowTrigger.h"
#include "Scripts/Units/UpdateEnemyMarkersOnEnemyCountChanged.h"
#include "Scripts/Units/Player/PlayerPickupMagnet.h"
#include "Scripts/Units/Player/PlayerToolExecution.h"
#include "Scripts/Units/Player/PlayerReloadingBar.h"
#include "Scripts/Units/Player/PlayerStackMaxDisplay.h"
#include "Scripts/Units/Player/UiStackMaxDisplay.h"
#include "Scripts/Units/Player/ReloadingAnimationSpeed.h"
#include "Scripts/Units/Player/WeaponRadiusDisplay.h"
#include "Scripts/Units/Tools/ToolConfig.h"
#include "Scripts/Units/Tools/ToolView.h"

namespace Scripts {

// In each entry the string is the class name without its namespaces: Units::EnemyUnit is
// registered as "EnemyUnit". Content refers to the string, so a class can be renamed or moved in
// C++ as long as its old string stays; changing the string means changing the content with it. As
// the namespace is dropped, two classes with the same short name would ask for the same string, so
// a new entry needs a name that isn't used anywhere in this list.
void RegisterScriptTypes(engine::TypeRegistry& registry) {
  registry.Component<Core::Components::DisplayRadius>("DisplayRadius");
  registry.Component<Core::Components::ChildrenRendererActive>("ChildrenRendererActive");
  registry.Component<Core::Components::VisibleStatusCallbacks>("VisibleStatusCallbacks");
  registry.Component<Units::EnemyUnit>("EnemyUnit");
  registry.Component<Units::Enemies::EnemyArrivalPoints>("EnemyArrivalPoints");
  registry.Component<Units::Enemies::UnitArrivalPoint>("UnitArrivalPoint");
  registry.Component<Units::Enemies::EnemyAnimator>("EnemyAnimator");
  registry.Component<Units::Enemies::Impacts::EnemyImpactsManager>("EnemyImpactsManager");
  registry.Component<Units::Enemies::DamagePlayerTrigger>("DamagePlayerTrigger");
  registry.Component<Units::EnemyDirectionArrowVisible>("EnemyDirectionArrowVisible");
  // PassFirstEnemyWaveQuest holds Refs to PlayerUnit, UiTutorialMessage, ResourceContainers,
  // QuestsContainer, TowerDefenceTrigger and SourcesContainer, and each of these is a Component in
  // this list. Game, CameraService and MarkersManager, which the quest also takes, are plain
  // objects kept as raw pointers and have no entry.
  registry.Component<Units::Player::PlayerUnit>("PlayerUnit");
  registry.Component<Units::Player::PlayerAnimator>("PlayerAnimator");
  registry.Component<Idler::IdlerItem>("IdlerItem");
  registry.Component<Pickups::Pickup>("Pickup");
  // The kind has to fit the class, and the names follow a pattern that helps when adding one:
  // classes ending in Config, Settings, Preset, Key or Upgrade are Assets throughout this list,
  // while those ending in View, Trigger, Callback or Window are Components.
  registry.Asset<Pickups::ExperiencePickupResult>("ExperiencePickupResult");
  registry.Component<Markers::DirectionArrow>("DirectionArrow");
  registry.Component<HitMessages::HitMessage>("HitMessage");
  registry.Component<Splines::SceneSplines>("SceneSplines");
  registry.Component<Buildings::Base::FakeBuilding>("FakeBuilding");
  registry.Component<TowerDefence::Towers::Tower>("Tower");
  // An Asset between Components of the same namespace. Copying a neighbouring line for a new type
  // easily carries over the wrong kind, so check the kind as well as the class and the string.
  registry.Asset<TowerDefence::Towers::TowerConfig>("TowerConfig");
  registry.Component<TowerDefence::Towers::TowerView>("TowerView");
  registry.Component<TowerDefence::Towers::TowerProjectile>("TowerProjectile");
  registry.Component<Buildings::Base::BuildingView>("BuildingView");
  // PurchaseBuildingQuest gets this zone from its building, listens to the zone's Purchased event,
  // and uses the zone's save key to tell whether it was already paid.
  registry.Component<TowerDefence::Triggers::PurchaseTrigger>("PurchaseTrigger");
  // The callback headers lie in a Callbacks folder, but the classes are named directly in
  // TowerDefence::Triggers, so a qualifier can't always be copied from the include path.
  registry.Component<TowerDefence::Triggers::PurchaseBuildingCallback>("PurchaseBuildingCallback");
  registry.Component<TowerDefence::Triggers::PurchaseWeaponCallback>("PurchaseWeaponCallback");
  // No included header bears this class's name, so its declaration arrives through a header named
  // after something else. Several other entries work the same way. An include that matches no
  // entry by file name may therefore still be needed, and has to be checked for the classes it
  // declares before it is removed.
  registry.Component<TowerDefence::Triggers::UpgradeWeaponCallback>("UpgradeWeaponCallback");
  registry.Component<TowerDefence::Triggers::ShowSourcesOnPurchaseCallback>("ShowSourcesOnPurchaseCallback");
  registry.Component<TowerDefence::Triggers::BuildTowerTrigger>("BuildTowerTrigger");
  // One letter longer than the entry above, but a class of its own. Swapping the two strings would
  // still compile and would give content the wrong class under each name.
  registry.Component<TowerDefence::Triggers::BuildTowerTriggers>("BuildTowerTriggers");
  registry.Component<TowerDefence::Triggers::TowerToUnlock>("TowerToUnlock");
  registry.Component<TowerDefence::Triggers::UnlockedBuilding>("UnlockedBuilding");
  registry.Component<TowerDefence::Triggers::SelectWeaponTrigger>("SelectWeaponTrigger");
  registry.Component<TowerDefence::Triggers::ScaleTransformOnPlayerEnter>("ScaleTransformOnPlayerEnter");
  // An Asset, so a key is a content object that others can point to. PurchaseBuildingQuest hands
  // the one from its pay-in zone to GameProgression::IsPurchased, a call made without an object;
  // GameProgression itself has no entry.
  registry.Asset<Progression::SaveKey>("SaveKey");
  registry.Component<Progression::SaveSystem>("SaveSystem");
  // PassFirstEnemyWaveQuest has a field of this type, _levelConfig, among those it shows to its
  // Fields visitor: that is how the tutorial level gets its own config.
  registry.Asset<Levels::LevelConfig>("LevelConfig");
  registry.Component<Weapons::Weapon>("Weapon");
  registry.Asset<Core::GameSettings>("GameSettings");
  registry.Asset<Sieges::EnemySiegePreset>("EnemySiegePreset");
  // The headers of these three entries lie in Core/Debug, while the classes are named directly in
  // Core. No build switch surrounds the calls, so the names are registered wherever this function
  // runs, along with the gameplay types.
  registry.Component<Core::Cheats>("Cheats");
  registry.Component<Core::DebugOperations>("DebugOperations");
  registry.Component<Core::ProgressionTest>("ProgressionTest");
  registry.Component<Core::GameBootstrapper>("GameBootstrapper");
  // Named in Units::Base::Configs beside EnemyConfig, and not in Units::Player with the player's
  // Components.
  registry.Asset<Units::Base::Configs::PlayerConfig>("PlayerConfig");
  registry.Component<Units::Player::PlayerSpawnPoint>("PlayerSpawnPoint");
  registry.Component<Units::Player::UiStackMaxDisplayRoot>("UiStackMaxDisplayRoot");
  registry.Component<Units::Spawner::EnemySpawnPoints>("EnemySpawnPoints");
  registry.Component<Units::Spawner::EnemyRunAwayPoints>("EnemyRunAwayPoints");
  registry.Component<Sources::SourcesContainer>("SourcesContainer");
  registry.Component<Minions::MinionAwaitingPoints>("MinionAwaitingPoints");
  registry.Component<Buildings::Warehouses::WarehouseShowSourcesPoints>("WarehouseShowSourcesPoints");
  registry.Component<UI::Upgrades::UpgradesCanvas>("UpgradesCanvas");
  // PurchaseUpgradeQuest refers to its shop item as UI::Upgrades::Upgrade. That type has no entry
  // under its own name, so content can't name a bare Upgrade through this list; it has to name a
  // specific class.
  registry.Asset<UI::Upgrades::WeaponUpgrade>("WeaponUpgrade");
  registry.Asset<UI::Upgrades::TowerUpgrade>("TowerUpgrade");
  registry.Asset<UI::Upgrades::MinionUpgrade>("MinionUpgrade");
  registry.Asset<UI::Upgrades::PlayerInventoryUpgrade>("PlayerInventoryUpgrade");
  // The word Shop keeps this string apart from "PlayerSpeedUpgrade" further down, which belongs to
  // a different class in Scripts::Upgrades. Without it the two Assets would share one name,
  // because their namespaces don't reach the registry string.
  registry.Asset<UI::Upgrades::PlayerSpeedShopUpgrade>("PlayerSpeedShopUpgrade");
  registry.Asset<UI::Upgrades::UpgradesPreset>("UpgradesPreset");
  registry.Component<UI::Upgrades::UiUpgradeButton>("UiUpgradeButton");
  registry.Component<UI::Upgrades::UiUpgradeTabButton>("UiUpgradeTabButton");
  registry.Component<UI::Upgrades::UiUpgradeInfoDisplay>("UiUpgradeInfoDisplay");
  // Another class without an included header of its own name, although its neighbours
  // UiUpgradeButton, UiUpgradeTabButton and UiUpgradeInfoDisplay each have one.
  registry.Component<UI::Upgrades::UiLevelCell>("UiLevelCell");
  registry.Component<Buildings::Trash::Trash>("Trash");
  registry.Component<Buildings::Trash::TrashTrigger>("TrashTrigger");
  // Nine entries follow from Buildings::Shops, and ShopBuildings.h is the only header included
  // from that folder. Armory comes with a view and a trigger, while the three upgrade buildings
  // have an entry for a trigger but none for a view. The names say Minions in the plural, unlike
  // the MinionUpgrade Asset above.
  registry.Component<Buildings::Shops::Armory>("Armory");
  registry.Component<Buildings::Shops::ArmoryView>("ArmoryView");
  registry.Component<Buildings::Shops::ArmoryTrigger>("ArmoryTrigger");
  registry.Component<Buildings::Shops::TowerUpgradeBuilding>("TowerUpgradeBuilding");
  registry.Component<Buildings::Shops::TowerUpgradeBuildingTrigger>("TowerUpgradeBuildingTrigger");
  registry.Component<Buildings::Shops::PlayerUpgradeBuilding>("PlayerUpgradeBuilding");
  registry.Component<Buildings::Shops::PlayerUpgradeBuildingTrigger>("PlayerUpgradeBuildingTrigger");
  registry.Component<Buildings::Shops::MinionsUpgradeBuilding>("MinionsUpgradeBuilding");
  registry.Component<Buildings::Shops::MinionsUpgradeBuildingTrigger>("MinionsUpgradeBuildingTrigger");
  registry.Component<TowerDefence::Triggers::UpgradeTowerCallback>("UpgradeTowerCallback");
  // Easy to mix up with the PlayerInventoryUpgrade Asset: the words are nearly the same, but this
  // is a Component from TowerDefence::Triggers. The speed callback below stands in the same
  // relation to PlayerSpeedShopUpgrade.
  registry.Component<TowerDefence::Triggers::UpgradePlayerInventoryCallback>("UpgradePlayerInventoryCallback");
  registry.Component<TowerDefence::Triggers::UpgradePlayerSpeedCallback>("UpgradePlayerSpeedCallback");
  registry.Component<TowerDefence::Triggers::WeaponTriggers>("WeaponTriggers");
  registry.Component<UI::Upgrades::UiUpgradeFillDisplay>("UiUpgradeFillDisplay");
  // QuestBehaviour, from the same namespace, is the base class of the quests and has no entry.
  // Content names a derived class instead, such as PurchaseBuildingQuest.
  registry.Component<Core::QuestSystem::QuestsContainer>("QuestsContainer");
  registry.Component<Sieges::DemonstrateFirstStealing>("DemonstrateFirstStealing");
  registry.Component<Sieges::InvokeEnemySiege>("InvokeEnemySiege");
  registry.Component<TowerDefence::Triggers::TowerDefenceTrigger>("TowerDefenceTrigger");
  // A separate class from TowerDefenceTrigger above, whose full name it contains. A search for the
  // shorter name finds both entries, so replace whole names when renaming either one.
  registry.Component<TowerDefence::Triggers::SetTowerDefenceTriggerActive>("SetTowerDefenceTriggerActive");
  registry.Component<UI::UiFillPlayerHealthDisplay>("UiFillPlayerHealthDisplay");
  registry.Component<UI::UiPlayerResourceDisplay>("UiPlayerResourceDisplay");
  registry.Component<UI::UiTemporaryUpgradesWindow>("UiTemporaryUpgradesWindow");
  registry.Component<UI::UiTutorialMessage>("UiTutorialMessage");
  registry.Component<Core::ApplicationLifetimeScope>("ApplicationLifetimeScope");
  registry.Component<Scene::FakeSceneLoading>("FakeSceneLoading");
  registry.Component<Core::FpsTracker>("FpsTracker");
  registry.Component<Scene::Fog::FogManager>("FogManager");
  registry.Component<Buildings::BuildingsContainer>("BuildingsContainer");
  registry.Component<Buildings::ResourceContainers>("ResourceContainers");
  // This window belongs to Buildings::UI, not to UI::Upgrades like the similarly named
  // UiUpgradeWindow further down.
  registry.Component<Buildings::UI::UiUpgradeResourceContainerWindow>("UiUpgradeResourceContainerWindow");
  registry.Component<Units::Spawner::EnemySpawner>("EnemySpawner");
  registry.Asset<Units::Spawner::SpawnPointKey>("SpawnPointKey");
  registry.Asset<Units::Base::Configs::EnemyConfig>("EnemyConfig");
  registry.Component<Units::Base::UnitView>("UnitView");
  registry.Component<Units::Base::UnitViewManager>("UnitViewManager");
  registry.Component<Attacks::Visitors::UnitAttackVisitor>("UnitAttackVisitor");
  registry.Component<Minions::Minion>("Minion");
  // The underscore is part of both the class name and the string. "MinionConfig" would be a
  // different name, and content written with this one wouldn't match it.
  registry.Asset<Minions::Minion_Config>("Minion_Config");
  registry.Component<Minions::MinionDropResourcePoints>("MinionDropResourcePoints");
  registry.Component<Weapons::WeaponPoint>("WeaponPoint");
  registry.Component<Units::Tools::Tool>("Tool");
  registry.Component<Idler::IdlerInventoryPoint>("IdlerInventoryPoint");
  registry.Asset<Idler::IdlerInventoryConfig>("IdlerInventoryConfig");
  registry.Component<Idler::IdlerItemTrigger>("IdlerItemTrigger");
  registry.Component<TowerDefence::Triggers::SkipTimerTrigger>("SkipTimerTrigger");
  // Three namespaces called UI meet in this list: Scripts::UI, TowerDefence::UI and Buildings::UI.
  // The short form UI:: means Scripts::UI because the function sits directly in namespace Scripts.
  // Inside Scripts::Buildings the same prefix would find Buildings::UI first, so moving these
  // calls into a nested namespace can break them or change what they name.
  registry.Component<TowerDefence::UI::UiLevelProgression>("UiLevelProgression");
  registry.Component<TowerDefence::UI::UiWaveDivision>("UiWaveDivision");
  registry.Component<TowerDefence::UI::UiWaveStatusDisplay>("UiWaveStatusDisplay");
  // These Assets come from Scripts::Upgrades, a different namespace from the UI::Upgrades used
  // above. Dropping or adding the UI:: prefix selects the other set of classes.
  registry.Asset<Upgrades::PlayerUpgradesPreset>("PlayerUpgradesPreset");
  registry.Asset<Upgrades::PlayerDamageUpgrade>("PlayerDamageUpgrade");
  registry.Asset<Upgrades::PlayerAttackCooldownUpgrade>("PlayerAttackCooldownUpgrade");
  registry.Asset<Upgrades::PlayerReloadingTimeUpgrade>("PlayerReloadingTimeUpgrade");
  registry.Asset<Upgrades::PlayerAttackRadiusUpgrade>("PlayerAttackRadiusUpgrade");
  registry.Asset<Upgrades::PlayerSpeedUpgrade>("PlayerSpeedUpgrade");
  registry.Asset<Upgrades::PlayerAmmoUpgrade>("PlayerAmmoUpgrade");
  registry.Component<UI::UiPlayerExperienceDisplay>("UiPlayerExperienceDisplay");
  registry.Component<UI::UiRewardDisplay>("UiRewardDisplay");
  registry.Component<UI::UiLevelCompletedWindow>("UiLevelCompletedWindow");
  registry.Component<UI::UiLevelLoseWindow>("UiLevelLoseWindow");
  registry.Component<UI::UiWaveCompletedWindow>("UiWaveCompletedWindow");
  registry.Component<UI::UiSiegeCompletedWindow>("UiSiegeCompletedWindow");
  registry.Component<UI::UiTimerDisplay>("UiTimerDisplay");
  registry.Component<UI::Upgrades::UiUpgradeWindow>("UiUpgradeWindow");
  registry.Component<Buildings::Warehouses::Warehouse>("Warehouse");
  registry.Asset<Buildings::Warehouses::WarehouseConfig>("WarehouseConfig");
  registry.Component<Buildings::Warehouses::WarehouseView>("WarehouseView");
  registry.Component<Buildings::Warehouses::WarehouseTrigger>("WarehouseTrigger");
  registry.Component<Buildings::Warehouses::ResourcePalette>("ResourcePalette");
  // Declared through a header of another name, as no PaletteElement.h is included; ResourcePalette
  // above does have its own.
  registry.Component<Buildings::Warehouses::PaletteElement>("PaletteElement");
  // Named after the warehouse, but it belongs to Units::ArrowTriggers, together with
  // SpawnPointArrowTrigger further down.
  registry.Component<Units::ArrowTriggers::WarehouseArrowTrigger>("WarehouseArrowTrigger");
  registry.Component<Buildings::Mines::Mine>("Mine");
  registry.Asset<Buildings::Mines::MineConfig>("MineConfig");
  registry.Component<Buildings::Mines::MineView>("MineView");
  registry.Component<Buildings::Mines::MineTrigger>("MineTrigger");
  // ResourceDisplay.h is included, yet the registered name is TextResourceDisplay, and no entry is
  // called ResourceDisplay. Content has to use the longer name.
  registry.Component<Buildings::UI::TextResourceDisplay>("TextResourceDisplay");
  // Five Assets from Buildings::Nodes, with UnlockBuildingNode.h as the only header included from
  // that folder. The header's own name isn't registered, so content picks one of these five.
  // EmptyBuildingNode is the only one that doesn't start with Unlock.
  registry.Asset<Buildings::Nodes::UnlockedByDefault>("UnlockedByDefault");
  registry.Asset<Buildings::Nodes::UnlockByLevel>("UnlockByLevel");
  registry.Asset<Buildings::Nodes::UnlockByBuildings>("UnlockByBuildings");
  registry.Asset<Buildings::Nodes::UnlockBySaveKey>("UnlockBySaveKey");
  registry.Asset<Buildings::Nodes::EmptyBuildingNode>("EmptyBuildingNode");
  registry.Component<Sources::SourceView>("SourceView");
  registry.Component<Units::Spawner::UnitSpawnPoint>("UnitSpawnPoint");
  registry.Component<Units::ArrowTriggers::SpawnPointArrowTrigger>("SpawnPointArrowTrigger");
  registry.Component<Units::UpdateEnemyMarkersOnEnemyCountChanged>("UpdateEnemyMarkersOnEnemyCountChanged");
  registry.Component<UI::UiTextValueDisplay>("UiTextValueDisplay");
  registry.Component<UI::UiEnemyHealthDisplay>("UiEnemyHealthDisplay");
  registry.Component<UI::UiResourceCostDisplay>("UiResourceCostDisplay");
  registry.Component<UI::UiTemporaryUpgradeButton>("UiTemporaryUpgradeButton");
  registry.Component<UI::UiApplicationPauseButton>("UiApplicationPauseButton");
  registry.Component<Units::Player::PlayerMarker>("PlayerMarker");
  // The second pickup result, far from ExperiencePickupResult near the top. Both are Assets, while
  // Pickup itself is a Component.
  registry.Asset<Pickups::PlayerMoneyPickupResult>("PlayerMoneyPickupResult");
  registry.Component<Units::Player::PlayerPickupMagnet>("PlayerPickupMagnet");
  registry.Component<Units::Player::PlayerToolExecution>("PlayerToolExecution");
  registry.Component<Units::Player::PlayerReloadingBar>("PlayerReloadingBar");
  registry.Component<Units::Player::PlayerStackMaxDisplay>("PlayerStackMaxDisplay");
  registry.Component<Units::Player::UiStackMaxDisplay>("UiStackMaxDisplay");
  registry.Component<Units::Player::ReloadingAnimationSpeed>("ReloadingAnimationSpeed");
  registry.Component<Units::Player::WeaponRadiusDisplay>("WeaponRadiusDisplay");
  // Tool is registered much earlier and ToolView comes next, so related types don't always stand
  // together. Search the whole list for a string before adding it, not just the lines around its
  // relatives.
  registry.Asset<Units::Tools::ToolConfig>("ToolConfig");
  registry.Component<Units::Tools::ToolView>("ToolView");
  registry.Component<Sources::Source>("Source");
  // The same six quests, with the same strings, appear in Quests::RegisterTypes, which this
  // function doesn't call. A quest that is added, renamed or removed has to be changed in both
  // places, or the two lists will disagree on what content may name.
  registry.Component<Quests::BreakSourcesQuest>("BreakSourcesQuest");
  registry.Component<Quests::CollectResourcesQuest>("CollectResourcesQuest");
  registry.Component<Quests::PurchaseBuildingQuest>("PurchaseBuildingQuest");
  registry.Component<Quests::PurchaseUpgradeQuest>("PurchaseUpgradeQuest");
  registry.Component<Quests::PassFirstEnemyWaveQuest>("PassFirstEnemyWaveQuest");
  registry.Component<Quests::CompleteLevelQuest>("CompleteLevelQuest");
  registry.Component<Weapons::WeaponView>("WeaponView");
  registry.Asset<Weapons::Data::WeaponConfig>("WeaponConfig");
  registry.Asset<Weapons::Data::WeaponCooldownSettings>("WeaponCooldownSettings");
  // The melee, raycast and projectile attacks each have one settings Asset and one Component. The
  // settings are named alike, but the Components aren't: MeleeAttackGizmos, RaycastStartPoint and
  // Projectile.
  registry.Asset<Attacks::Base::Melee::MeleeAttackSettings>("MeleeAttackSettings");
  registry.Component<Attacks::Base::Melee::MeleeAttackGizmos>("MeleeAttackGizmos");
  registry.Asset<Attacks::Base::Raycast::RaycastAttackSettings>("RaycastAttackSettings");
  registry.Component<Attacks::Base::Raycast::RaycastStartPoint>("RaycastStartPoint");
  registry.Asset<Attacks::Base::Projectile::ProjectileAttackSettings>("ProjectileAttackSettings");
  // The first Projectile is the namespace and the second the class. TowerProjectile, registered
  // near the top, is a different class, and its longer name keeps the two strings apart.
  registry.Component<Attacks::Base::Projectile::Projectile>("Projectile");
}

}  // namespace Scripts
