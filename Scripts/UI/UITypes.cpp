/*
 * Ties each UI class to the string by which content refers to it, in a single function that runs
 * straight through the list. Behaviours placed on game objects go in through Component, while the
 * upgrade definitions and their preset go in through Asset. The strings are plain literals,
 * independent of the C++ identifiers, so renaming a class leaves content working as long as its
 * string stays the same.
 */
#include "Scripts/UI/UITypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/TowerDefence/Triggers/SkipTimerTrigger.h"
#include "Scripts/UI/UiApplicationPauseButton.h"
#include "Scripts/UI/UiEnemyHealthDisplay.h"
#include "Scripts/UI/UiFillPlayerHealthDisplay.h"
#include "Scripts/UI/UiLevelCompletedWindow.h"
#include "Scripts/UI/UiLevelLoseWindow.h"
#include "Scripts/UI/UiPlayerExperienceDisplay.h"
#include "Scripts/UI/UiPlayerResourceDisplay.h"
#include "Scripts/UI/UiResourceCostDisplay.h"
#include "Scripts/UI/UiRewardDisplay.h"
#include "Scripts/UI/UiSiegeCompletedWindow.h"
#include "Scripts/UI/UiTemporaryUpgradeButton.h"
#include "Scripts/UI/UiTemporaryUpgradesWindow.h"
#include "Scripts/UI/UiTextValueDisplay.h"
#include "Scripts/UI/UiTimerDisplay.h"
#include "Scripts/UI/UiTutorialMessage.h"
#include "Scripts/UI/UiWaveCompletedWindow.h"
#include "Scripts/UI/Upgrades/MinionUpgrade.h"
#include "Scripts/UI/Upgrades/PlayerLevelUpgrade.h"
#include "Scripts/UI/Upgrades/TowerUpgrade.h"
#include "Scripts/UI/Upgrades/UiUpgradeButton.h"
#include "Scripts/UI/Upgrades/UiUpgradeInfoDisplay.h"
#include "Scripts/UI/Upgrades/UiUpgradeTabButton.h"
#include "Scripts/UI/Upgrades/UiUpgradeWindow.h"
#include "Scripts/UI/Upgrades/UpgradesCanvas.h"
#include "Scripts/UI/Upgrades/UpgradesPreset.h"
#include "Scripts/UI/Upgrades/WeaponUpgrade.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::UI {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  // Types from the nested Upgrades namespace are registered without that prefix, so their names
  // share one flat set with those of the classes directly in Scripts::UI. A new type needs a name
  // that none of the other lines uses.
  registry.Component<Upgrades::UpgradesCanvas>("UpgradesCanvas");
  registry.Component<UiFillPlayerHealthDisplay>("UiFillPlayerHealthDisplay");
  registry.Component<UiPlayerResourceDisplay>("UiPlayerResourceDisplay");
  registry.Component<UiTemporaryUpgradesWindow>("UiTemporaryUpgradesWindow");
  registry.Component<UiTutorialMessage>("UiTutorialMessage");
  registry.Component<UiPlayerExperienceDisplay>("UiPlayerExperienceDisplay");
  registry.Component<UiRewardDisplay>("UiRewardDisplay");
  registry.Component<UiLevelCompletedWindow>("UiLevelCompletedWindow");
  registry.Component<UiLevelLoseWindow>("UiLevelLoseWindow");
  registry.Component<UiWaveCompletedWindow>("UiWaveCompletedWindow");
  registry.Component<UiSiegeCompletedWindow>("UiSiegeCompletedWindow");
  registry.Component<UiTimerDisplay>("UiTimerDisplay");
  registry.Component<Upgrades::UiUpgradeWindow>("UiUpgradeWindow");
  registry.Component<UiTextValueDisplay>("UiTextValueDisplay");
  registry.Component<UiEnemyHealthDisplay>("UiEnemyHealthDisplay");
  registry.Component<UiResourceCostDisplay>("UiResourceCostDisplay");
  registry.Component<UiTemporaryUpgradeButton>("UiTemporaryUpgradeButton");
  registry.Component<UiApplicationPauseButton>("UiApplicationPauseButton");
  // From here on come data objects rather than behaviours. The choice between Asset and Component
  // is made per line, so a new upgrade kind belongs with this group and a new window or button
  // with the other.
  registry.Asset<Upgrades::WeaponUpgrade>("WeaponUpgrade");
  registry.Asset<Upgrades::TowerUpgrade>("TowerUpgrade");
  registry.Asset<Upgrades::MinionUpgrade>("MinionUpgrade");
  registry.Asset<Upgrades::PlayerInventoryUpgrade>("PlayerInventoryUpgrade");
  registry.Asset<Upgrades::PlayerSpeedShopUpgrade>("PlayerSpeedShopUpgrade");
  registry.Asset<Upgrades::UpgradesPreset>("UpgradesPreset");
  // Components again: the buttons and displays that make up the upgrade window. The window itself
  // is registered further up.
  registry.Component<Upgrades::UiUpgradeButton>("UiUpgradeButton");
  registry.Component<Upgrades::UiUpgradeTabButton>("UiUpgradeTabButton");
  registry.Component<Upgrades::UiUpgradeInfoDisplay>("UiUpgradeInfoDisplay");
  // A name declared in Fwd.h gets no entry by that alone. UiValueDisplay and UiFillValueDisplay,
  // for example, are declared there but have no line in this function, so a class that content
  // should name directly needs its own line.
  registry.Component<Upgrades::UiLevelCell>("UiLevelCell");
  registry.Component<Upgrades::UiUpgradeFillDisplay>("UiUpgradeFillDisplay");
}

}  // namespace Scripts::UI
