/*
 * Ties the building classes to the strings that content uses, through two kinds of call on the
 * registry passed in. Component takes the behaviours, such as buildings, views, triggers and UI
 * parts, while Asset takes the configs and the unlock nodes. The function keeps no state of its
 * own, so its whole effect is on that registry. The strings are literals independent of the C++
 * names: a class can be renamed freely, but a changed string no longer matches content written
 * with the old one.
 */
#include "Scripts/Buildings/BuildingsTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Buildings/Base/BuildingView.h"
#include "Scripts/Buildings/Base/FakeBuilding.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Buildings/Mines/Mine.h"
#include "Scripts/Buildings/Mines/MineConfig.h"
#include "Scripts/Buildings/Mines/MineTrigger.h"
#include "Scripts/Buildings/Mines/MineView.h"
#include "Scripts/Buildings/Nodes/UnlockBuildingNode.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Buildings/Shops/ShopBuildings.h"
#include "Scripts/Buildings/Shops/ShopTriggers.h"
#include "Scripts/Buildings/Trash/Trash.h"
#include "Scripts/Buildings/UI/ResourceDisplay.h"
#include "Scripts/Buildings/UI/UiResourceContainerUpgradeInfoDisplay.h"
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerButton.h"
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerWindow.h"
#include "Scripts/Buildings/Warehouses/ResourcePalette.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Buildings/Warehouses/WarehouseConfig.h"
#include "Scripts/Buildings/Warehouses/WarehouseShowSourcesPoints.h"
#include "Scripts/Buildings/Warehouses/WarehouseTrigger.h"
#include "Scripts/Buildings/Warehouses/WarehouseView.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Buildings {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  // The string leaves out the namespace, Base::FakeBuilding being plain "FakeBuilding", so two
  // classes with the same short name in different namespaces would need different strings here.
  registry.Component<Base::FakeBuilding>("FakeBuilding");
  registry.Component<Base::BuildingView>("BuildingView");
  registry.Component<Warehouses::WarehouseShowSourcesPoints>("WarehouseShowSourcesPoints");
  registry.Component<BuildingsContainer>("BuildingsContainer");
  registry.Component<ResourceContainers>("ResourceContainers");
  registry.Component<UI::UiUpgradeResourceContainerWindow>("UiUpgradeResourceContainerWindow");
  registry.Component<UI::UiUpgradeResourceContainerButton>("UiUpgradeResourceContainerButton");
  registry.Component<UI::UiResourceContainerUpgradeInfoDisplay>("UiResourceContainerUpgradeInfoDisplay");
  registry.Component<Warehouses::Warehouse>("Warehouse");
  registry.Asset<Warehouses::WarehouseConfig>("WarehouseConfig");
  registry.Component<Warehouses::WarehouseView>("WarehouseView");
  registry.Component<Warehouses::WarehouseTrigger>("WarehouseTrigger");
  registry.Component<Warehouses::ResourcePalette>("ResourcePalette");
  registry.Component<Warehouses::PaletteElement>("PaletteElement");
  registry.Component<Mines::Mine>("Mine");
  // An asset, because a Mine refers to its levels through _mineLevels and only reads them; what
  // changes during play is kept in the mine's own save record.
  registry.Asset<Mines::MineConfig>("MineConfig");
  registry.Component<Mines::MineView>("MineView");
  // Mine finds this zone through the IMineAssignable interface, which has no entry of its own;
  // content names the concrete class.
  registry.Component<Mines::MineTrigger>("MineTrigger");
  registry.Component<UI::TextResourceDisplay>("TextResourceDisplay");
  // The unlock nodes are assets as well. ConditionalBuildingNode, which holds the unlock step
  // shared by conditions, has no entry; only concrete nodes are named.
  registry.Asset<Nodes::UnlockedByDefault>("UnlockedByDefault");
  registry.Asset<Nodes::UnlockByLevel>("UnlockByLevel");
  registry.Asset<Nodes::UnlockByBuildings>("UnlockByBuildings");
  registry.Asset<Nodes::UnlockBySaveKey>("UnlockBySaveKey");
  registry.Asset<Nodes::EmptyBuildingNode>("EmptyBuildingNode");
  registry.Component<Trash::Trash>("Trash");
  registry.Component<Trash::TrashTrigger>("TrashTrigger");
  // From here on each shop building is followed by its trigger as a separate type, and Armory has
  // a view too, so a new shop of this kind needs a line for each part.
  registry.Component<Shops::Armory>("Armory");
  registry.Component<Shops::ArmoryView>("ArmoryView");
  registry.Component<Shops::ArmoryTrigger>("ArmoryTrigger");
  registry.Component<Shops::TowerUpgradeBuilding>("TowerUpgradeBuilding");
  registry.Component<Shops::TowerUpgradeBuildingTrigger>("TowerUpgradeBuildingTrigger");
  registry.Component<Shops::PlayerUpgradeBuilding>("PlayerUpgradeBuilding");
  registry.Component<Shops::PlayerUpgradeBuildingTrigger>("PlayerUpgradeBuildingTrigger");
  registry.Component<Shops::MinionsUpgradeBuilding>("MinionsUpgradeBuilding");
  registry.Component<Shops::MinionsUpgradeBuildingTrigger>("MinionsUpgradeBuildingTrigger");
}

}  // namespace Scripts::Buildings
