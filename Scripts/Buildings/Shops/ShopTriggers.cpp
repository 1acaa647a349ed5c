/*
 * Fills and opens the upgrade window when the hero walks into a shop zone. Each zone resolves its
 * services beforehand; on entry it checks that it has a window and items and otherwise returns
 * without a message. The window is then set up, given its first shown item and opened, in that
 * order, and the armory and hero shop go on to the camera and the hero. Both of these use
 * SelectedWeaponItem to start on the weapon in use.
 */
#include "Scripts/Buildings/Shops/ShopTriggers.h"

#include "Engine/Core/Transform.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/Units/Player/Extensions/PlayerExtensions.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Engine/Rendering/ParticleSystem.h"

namespace Scripts::Buildings::Shops {

using ::Scripts::UI::Upgrades::Upgrade;
using ::Scripts::UI::Upgrades::WeaponUpgrade;
using Units::Player::Extensions::PlayerExtensions;

namespace {

// Needed because a vector of refs to a derived item does not convert to a vector of refs to
// Upgrade. Length and order are kept, and an empty ref stays in the list as an empty item.
template <class T>
std::vector<engine::Ref<Upgrade>> AsItems(const std::vector<engine::Ref<T>>& items) {
  std::vector<engine::Ref<Upgrade>> result;
  result.reserve(items.size());
  for (const engine::Ref<T>& item : items) result.emplace_back(item.Get());
  return result;
}

void TurnToCamera(Units::Player::PlayerUnit& hero, const Core::GameSettings* settings) {
  if (settings != nullptr)
    PlayerExtensions::RotateToCamera(hero, settings->RotationInUpgradeShop(), settings->RotationInUpgradeShopDuration());
}

}  // namespace

// An empty list gives null. For weapons A, B and C with B selected the second item is returned; if
// the selected weapon is not listed, the first one is.
Upgrade* SelectedWeaponItem(const std::vector<engine::Ref<Upgrade>>& items, const Core::GameSettings& settings) {
  if (items.empty()) return nullptr;
  const engine::Ref<Weapons::Weapon> selected = Progression::GameProgression::GetSelectedWeaponTemplate(settings.AllPlayerWeapons());
  // The cast yields null for empty refs and for other kinds of upgrade, so a mixed list can be
  // searched too.
  for (const engine::Ref<Upgrade>& item : items)
    if (auto* weapon = dynamic_cast<WeaponUpgrade*>(item.Get()); weapon && selected && weapon->Weapon() == selected.Get())
      return weapon;
  return items.front().Get();
}

void ArmoryTrigger::Initialize(engine::IObjectResolver& resolver) {
  _uiUpgradeWindow = &resolver.Resolve<UiUpgradeWindow>();
  _gameSettings = &resolver.Resolve<Core::GameSettings>();
  _cameraService = &resolver.Resolve<Core::Services::CameraService::CameraService>();
}

void ArmoryTrigger::OnPlayerEnter(HeroUnit& hero) {
  UiUpgradeWindow* window = _uiUpgradeWindow.Get();
  const std::vector<engine::Ref<Upgrade>> items = AsItems(_weaponUpgrades);
  // All checks come before the first call on the window, so an entry that fails them leaves
  // window, camera and hero untouched.
  if (window == nullptr || items.empty() || _gameSettings.Get() == nullptr) return;
  Upgrade* item = SelectedWeaponItem(items, *_gameSettings);
  // The callback is kept by the window and may run after the hero is gone, so it holds a ref and
  // looks him up again.
  engine::Ref<HeroUnit> heroRef(&hero);
  window->Setup(_upgradesWindowTitle, items, [heroRef] {
    if (HeroUnit* h = heroRef.Get()) h->WeaponAttack().DisposeWeapon();
  });
  window->SetUpgrade(item, true);
  window->ShowTitleAndHideTabs();
  window->Open();
  if (_cameraService) _cameraService->SetWeaponShopZoom();
  TurnToCamera(hero, _gameSettings.Get());
  if (const engine::Transform* point = _playerMovePoint.Get()) PlayerExtensions::MoveTo(hero, point->position());
}

void TowerUpgradeBuildingTrigger::Init(engine::IObjectResolver& resolver) {
  _uiUpgradeWindow = &resolver.Resolve<UiUpgradeWindow>();
}

// Starts on the first listed upgrade. This zone changes neither camera nor hero, so it has nothing
// to undo and passes no callback.
void TowerUpgradeBuildingTrigger::OnPlayerEnter(HeroUnit&) {
  UiUpgradeWindow* window = _uiUpgradeWindow.Get();
  const std::vector<engine::Ref<Upgrade>> items = AsItems(_towerUpgrades);
  if (window == nullptr || items.empty()) return;
  window->Setup(_upgradeWindowTitle, items, nullptr);
  window->SetUpgrade(items.front().Get(), true);
  window->ShowTitleAndHideTabs();
  window->Open();
}

void MinionsUpgradeBuildingTrigger::Init(engine::IObjectResolver& resolver) {
  _uiUpgradeWindow = &resolver.Resolve<UiUpgradeWindow>();
}

void MinionsUpgradeBuildingTrigger::OnPlayerEnter(HeroUnit&) {
  UiUpgradeWindow* window = _uiUpgradeWindow.Get();
  if (window == nullptr || _minionUpgrades.empty()) return;
  // This list already holds refs to the base type, so it goes to the window without AsItems.
  window->Setup(_upgradeWindowTitle, _minionUpgrades, nullptr);
  window->SetUpgrade(_minionUpgrades.front().Get(), true);
  window->ShowTitleAndHideTabs();
  window->Open();
}

void PlayerUpgradeBuildingTrigger::Init(engine::IObjectResolver& resolver) {
  _uiUpgradeWindow = &resolver.Resolve<UiUpgradeWindow>();
  _gameSettings = &resolver.Resolve<Core::GameSettings>();
  _cameraService = &resolver.Resolve<Core::Services::CameraService::CameraService>();
}

std::string PlayerUpgradeBuildingTrigger::Validate() const {
  if (_upgradesPresets.empty()) return "_upgradesPresets: the hero-upgrade shop needs at least one tab";
  return {};
}

void PlayerUpgradeBuildingTrigger::OnPlayerEnter(HeroUnit& hero) {
  UiUpgradeWindow* window = _uiUpgradeWindow.Get();
  // The window opens on the first preset, so that one must exist and have items; later presets are
  // not checked here.
  const ::Scripts::UI::Upgrades::UpgradesPreset* first = _upgradesPresets.empty() ? nullptr : _upgradesPresets.front().Get();
  if (window == nullptr || first == nullptr || first->Upgrades().empty() || _gameSettings.Get() == nullptr) return;
  // Captures a ref instead of the bare pointer, because the window may still hold the callback
  // once this zone is destroyed.
  engine::Ref<PlayerUpgradeBuildingTrigger> self(this);
  window->Setup(_upgradesPresets, [self] {
    if (PlayerUpgradeBuildingTrigger* zone = self.Get()) zone->OnClose();
  });
  Upgrade* item = first->Upgrades().front().Get();
  // Only the kind of the first item is tested. If it is a weapon, the window starts on the
  // selected weapon of that preset; otherwise it starts on the first item.
  if (dynamic_cast<WeaponUpgrade*>(item) != nullptr) item = SelectedWeaponItem(first->Upgrades(), *_gameSettings);
  window->SetUpgrade(item, true);
  // The tabs stay visible here, unlike in the other shops, since the presets are what the player
  // switches between.
  window->Open();
  if (_cameraService) _cameraService->SetPlayerUpgradesZoom();
  TurnToCamera(hero, _gameSettings.Get());
  if (const engine::Transform* point = _playerMovePoint.Get()) PlayerExtensions::MoveTo(hero, point->position());
}

// Undoes what opening the shop set up. The zoom is reset first and does not depend on a hero being
// present.
void PlayerUpgradeBuildingTrigger::OnClose() {
  if (_cameraService) _cameraService->SetDefaultZoom();
  if (HeroUnit* hero = PlayerUnit()) hero->WeaponAttack().DisposeWeapon();
}

}  // namespace Scripts::Buildings::Shops
