/*
 * Ties the tower, trigger, callback and wave UI classes of this namespace to the strings by which
 * content refers to them. The one function makes a single registry call per class and keeps no
 * state of its own. The template argument picks the C++ type and the string picks its content
 * name, and the compiler does not check one against the other. A new content type here needs its
 * header included above and its own call below.
 */
#include "Scripts/TowerDefence/TowerDefenceTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/TowerDefence/Towers/TowerConfig.h"
#include "Scripts/TowerDefence/Towers/TowerProjectile.h"
#include "Scripts/TowerDefence/Towers/TowerView.h"
#include "Scripts/TowerDefence/Triggers/BuildTowerTrigger.h"
#include "Scripts/TowerDefence/Triggers/Callbacks/PurchaseBuildingCallback.h"
#include "Scripts/TowerDefence/Triggers/Callbacks/PurchaseWeaponCallback.h"
#include "Scripts/TowerDefence/Triggers/Callbacks/ShowSourcesOnPurchaseCallback.h"
#include "Scripts/TowerDefence/Triggers/Callbacks/UpgradeTowerCallback.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"
#include "Scripts/TowerDefence/Triggers/ScaleTransformOnPlayerEnter.h"
#include "Scripts/TowerDefence/Triggers/SelectWeaponTrigger.h"
#include "Scripts/TowerDefence/Triggers/SetTowerDefenceTriggerActive.h"
#include "Scripts/TowerDefence/Triggers/SkipTimerTrigger.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"
#include "Scripts/TowerDefence/Triggers/TowerToUnlock.h"
#include "Scripts/TowerDefence/Triggers/UnlockedBuilding.h"
#include "Scripts/TowerDefence/Triggers/WeaponTriggers.h"
#include "Scripts/TowerDefence/UI/UiLevelProgression.h"
#include "Scripts/TowerDefence/UI/UiWaveDivision.h"
#include "Scripts/TowerDefence/UI/UiWaveStatusDisplay.h"

namespace Scripts::TowerDefence {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  // The strings carry no namespace, so Towers::Tower is plain "Tower". Renaming a class or moving
  // it to another namespace changes the template argument only; the string has to stay as existing
  // content spells it.
  registry.Component<Towers::Tower>("Tower");
  // The only entry registered as an asset. Tower holds a list of references to such configs, one
  // per level, and switches between them, while the other entries are components.
  registry.Asset<Towers::TowerConfig>("TowerConfig");
  registry.Component<Towers::TowerView>("TowerView");
  registry.Component<Towers::TowerProjectile>("TowerProjectile");
  registry.Component<Triggers::PurchaseTrigger>("PurchaseTrigger");
  registry.Component<Triggers::TowerDefenceTrigger>("TowerDefenceTrigger");
  registry.Component<Triggers::SetTowerDefenceTriggerActive>("SetTowerDefenceTriggerActive");
  registry.Component<Triggers::SkipTimerTrigger>("SkipTimerTrigger");
  registry.Component<UI::UiLevelProgression>("UiLevelProgression");
  registry.Component<UI::UiWaveDivision>("UiWaveDivision");
  registry.Component<UI::UiWaveStatusDisplay>("UiWaveStatusDisplay");
  registry.Component<Triggers::PurchaseBuildingCallback>("PurchaseBuildingCallback");
  registry.Component<Triggers::PurchaseWeaponCallback>("PurchaseWeaponCallback");
  // No included header is named after this class; it arrives through one of the headers above. The
  // same goes for BuildTowerTriggers, UpgradePlayerInventoryCallback and
  // UpgradePlayerSpeedCallback, so removing an include can break a line that does not share its
  // name.
  registry.Component<Triggers::UpgradeWeaponCallback>("UpgradeWeaponCallback");
  registry.Component<Triggers::ShowSourcesOnPurchaseCallback>("ShowSourcesOnPurchaseCallback");
  registry.Component<Triggers::BuildTowerTrigger>("BuildTowerTrigger");
  // Differs from the entry before it by the final letter only, in both the class and the string,
  // so the two are easily swapped.
  registry.Component<Triggers::BuildTowerTriggers>("BuildTowerTriggers");
  registry.Component<Triggers::TowerToUnlock>("TowerToUnlock");
  registry.Component<Triggers::UnlockedBuilding>("UnlockedBuilding");
  registry.Component<Triggers::SelectWeaponTrigger>("SelectWeaponTrigger");
  registry.Component<Triggers::ScaleTransformOnPlayerEnter>("ScaleTransformOnPlayerEnter");
  registry.Component<Triggers::UpgradeTowerCallback>("UpgradeTowerCallback");
  registry.Component<Triggers::UpgradePlayerInventoryCallback>("UpgradePlayerInventoryCallback");
  registry.Component<Triggers::UpgradePlayerSpeedCallback>("UpgradePlayerSpeedCallback");
  registry.Component<Triggers::WeaponTriggers>("WeaponTriggers");
}

}  // namespace Scripts::TowerDefence
