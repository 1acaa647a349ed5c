/*
 * Declares four zones built on the same idle trigger, each with its own upgrade list and a shared
 * way of working. An initialising call from the owning building stores the window and other
 * services, and OnPlayerEnter later uses them together with the content set through Fields. If
 * that call has not run, the window ref is empty and walking in does nothing.
 */
#pragma once
// The entry zones of the shop buildings: walking in fills the shared shop window and opens it. The
// armory and the hero-upgrade shop also zoom the camera, turn the hero to it and move him to his spot.
#include <string>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Scripts/TowerDefence/Triggers/PlayerIdleTrigger.h"
#include "Scripts/UI/Upgrades/TowerUpgrade.h"
#include "Scripts/UI/Upgrades/UiUpgradeWindow.h"
#include "Scripts/UI/Upgrades/UpgradesPreset.h"
#include "Scripts/UI/Upgrades/WeaponUpgrade.h"

namespace Scripts::Core {
class GameSettings;
}
namespace Scripts::Core::Services::CameraService {
class CameraService;
}

namespace Scripts::Buildings::Shops {

using ::Scripts::UI::Upgrades::UiUpgradeWindow;

// The first weapon item whose weapon is the selected one; the first item when none is.
::Scripts::UI::Upgrades::Upgrade* SelectedWeaponItem(const std::vector<engine::Ref<::Scripts::UI::Upgrades::Upgrade>>& items,
                                          const Core::GameSettings& settings);

// Sells weapons from a single list, so its window shows a title instead of tabs.
class ArmoryTrigger : public TowerDefence::Triggers::PlayerIdleTrigger {
 public:
  // Called through ArmoryView::Init, unlike the other zones, which EntryZoneBuilding sets up.
  void Initialize(engine::IObjectResolver& resolver);

  template <class V>
  void Fields(V& v) {
    PlayerIdleTrigger::Fields(v);
    v("_upgradesWindowTitle", _upgradesWindowTitle);
    v("_playerMovePoint", _playerMovePoint);
    v("_weaponUpgrades", _weaponUpgrades);
  }

 protected:
  void OnPlayerEnter(HeroUnit& hero) override;

 private:
  std::string _upgradesWindowTitle = "Weapon Shop";
  // Optional: without it the hero is turned but not moved.
  engine::Ref<engine::Transform> _playerMovePoint;
  // Order matters: the first entry is shown when the selected weapon is not among them.
  std::vector<engine::Ref<::Scripts::UI::Upgrades::WeaponUpgrade>> _weaponUpgrades;
  engine::Ref<UiUpgradeWindow> _uiUpgradeWindow;
  // Required for entry, as it supplies the weapon templates used to find the selected one as well
  // as the turn towards the camera.
  engine::Ref<Core::GameSettings> _gameSettings;
  // Of the application scope, which outlives the scene.
  Core::Services::CameraService::CameraService* _cameraService = nullptr;
};

class TowerUpgradeBuildingTrigger : public TowerDefence::Triggers::PlayerIdleTrigger {
 public:
  // EntryZoneBuilding calls this right after the zone has cached its components.
  void Init(engine::IObjectResolver& resolver);

  template <class V>
  void Fields(V& v) {
    PlayerIdleTrigger::Fields(v);
    v("_upgradeWindowTitle", _upgradeWindowTitle);
    v("_towerUpgrades", _towerUpgrades);
  }

 protected:
  void OnPlayerEnter(HeroUnit& hero) override;

 private:
  std::string _upgradeWindowTitle = "Tower Shop";
  // The first entry is the one shown on opening; an empty list keeps the shop closed.
  std::vector<engine::Ref<::Scripts::UI::Upgrades::TowerUpgrade>> _towerUpgrades;
  engine::Ref<UiUpgradeWindow> _uiUpgradeWindow;
};

class MinionsUpgradeBuildingTrigger : public TowerDefence::Triggers::PlayerIdleTrigger {
 public:
  void Init(engine::IObjectResolver& resolver);

  template <class V>
  void Fields(V& v) {
    PlayerIdleTrigger::Fields(v);
    v("_upgradeWindowTitle", _upgradeWindowTitle);
    v("_minionUpgrades", _minionUpgrades);
  }

 protected:
  void OnPlayerEnter(HeroUnit& hero) override;

 private:
  std::string _upgradeWindowTitle = "Minion Upgrades";
  // Held as base refs, so different kinds of upgrade can be mixed. The first one is shown on
  // opening.
  std::vector<engine::Ref<::Scripts::UI::Upgrades::Upgrade>> _minionUpgrades;
  engine::Ref<UiUpgradeWindow> _uiUpgradeWindow;
};

// The only zone here that hands the window whole presets, shown as tabs, rather than one titled
// list.
class PlayerUpgradeBuildingTrigger : public TowerDefence::Triggers::PlayerIdleTrigger {
 public:
  void Init(engine::IObjectResolver& resolver);

  // Returns an empty string when the content is acceptable. It checks only that there is a preset;
  // OnPlayerEnter itself tests whether the first one has items.
  std::string Validate() const;

  template <class V>
  void Fields(V& v) {
    PlayerIdleTrigger::Fields(v);
    v("_playerMovePoint", _playerMovePoint);
    v("_upgradesPresets", _upgradesPresets);
  }

 protected:
  void OnPlayerEnter(HeroUnit& hero) override;

 private:
  // Run by the callback given to the window, and only while this zone still exists.
  void OnClose();

  engine::Ref<engine::Transform> _playerMovePoint;
  // The first preset decides which item the window opens on.
  std::vector<engine::Ref<::Scripts::UI::Upgrades::UpgradesPreset>> _upgradesPresets;
  engine::Ref<UiUpgradeWindow> _uiUpgradeWindow;
  Core::Services::CameraService::CameraService* _cameraService = nullptr;
  engine::Ref<Core::GameSettings> _gameSettings;
};

}  // namespace Scripts::Buildings::Shops
