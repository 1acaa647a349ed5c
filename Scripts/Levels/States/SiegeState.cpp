/*
 * Switches the base into raid mode on entry and back on exit. OnEnter reports the kind to Game,
 * turns off buildings, purchase triggers and minions, closes the upgrade windows and then arms the
 * hero; OnExit reverses those switches, clears the markers and resets the zoom. Objects held
 * through Ref are fetched and tested before use, while the minions, markers and camera services
 * are plain references used directly.
 */
#include "Scripts/Levels/States/SiegeState.h"

#include "Engine/CameraRig/VirtualCamera.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerWindow.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Extensions/UnitExtensions.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Minions/MinionsContainer.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/UI/Upgrades/UiUpgradeWindow.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Player/TemporaryUpgrades.h"
#include "Scripts/Units/Tools/UnitTools.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Levels::States {

using Animations::AnimationShortCuts;
using Extensions::UnitExtensions;
using Progression::GameProgression;

// Game is still under construction when it passes itself here, so the constructor may store the
// reference but must not call into it.
SiegeState::SiegeState(Game& game, engine::IObjectResolver& resolver, Buildings::BuildingsContainer& buildingsContainer,
                       Units::Player::PlayerUnit& playerUnit)
    : _game(game),
      _buildingsContainer(&buildingsContainer),
      _playerUnit(&playerUnit),
      _uiUpgradeWindow(&resolver.Resolve<UI::Upgrades::UiUpgradeWindow>()),
      _minionsContainer(resolver.Resolve<Minions::MinionsContainer>()),
      _uiUpgradeResourceContainerWindow(&resolver.Resolve<Buildings::UI::UiUpgradeResourceContainerWindow>()),
      _markersManager(resolver.Resolve<Markers::MarkersManager>()),
      _cameraService(resolver.Resolve<Core::Services::CameraService::CameraService>()) {}

void SiegeState::OnEnter() {
  _game.UpdateState(this);
  UnitExtensions::HideAllUnusedIdlerItems();
  if (Buildings::BuildingsContainer* buildings = _buildingsContainer.Get()) {
    buildings->DisableAllPurchaseTriggers();
    buildings->DisableAllBuildings();
  }
  _minionsContainer.DisableMinions();
  const Core::GameSettings* settings = _game.GameSettings();
  // Read again on each entry, since a tower-defence win moves the stored level on. Without
  // settings it is null, and TemporaryUpgrades().Setup below receives that null.
  _currentLevel = settings ? GameProgression::GetCurrentLevel(settings->AllLevels()).Get() : nullptr;

  Units::Player::PlayerUnit* player = _playerUnit.Get();
  if (player) player->UnitTools().DisposeTool();
  if (UI::Upgrades::UiUpgradeWindow* shop = _uiUpgradeWindow.Get()) shop->Close();
  if (Buildings::UI::UiUpgradeResourceContainerWindow* popup = _uiUpgradeResourceContainerWindow.Get()) {
    // The building's upgrade button must not come back while the siege runs.
    popup->UnsetCallbackOnClose();
    popup->Close();
  }
  if (player) {
    // Without settings there is no weapon list to pick from, so the weapon is left as it is while
    // the rest of the hero's setup still runs.
    if (settings)
      player->WeaponAttack().ChangeWeapon(GameProgression::GetSelectedWeaponTemplate(settings->AllPlayerWeapons()).Get());
    player->TemporaryUpgrades().Setup(_currentLevel.Get());
    player->EnableTowerDefenceEquipment();
    if (Idler::IdlerInventoryPoint* stack = player->InventoryPoint())
      AnimationShortCuts::DisableAnimation(stack->transform(), 0.3f);
  }
}

// IdleState::OnEnter also enables the buildings and disposes the weapon. Repeating both here keeps
// the cleanup independent of which state comes next.
void SiegeState::OnExit() {
  UnitExtensions::ShowAllUnusedIdlerItems();
  if (Buildings::BuildingsContainer* buildings = _buildingsContainer.Get()) {
    buildings->EnableAllPurchaseTriggers();
    buildings->EnableAllBuildings();
  }
  _minionsContainer.EnableMinions();
  Units::Player::PlayerUnit* player = _playerUnit.Get();
  if (player) {
    player->UnitTools().DisposeTool();
    player->WeaponAttack().DisposeWeapon();
    player->TemporaryUpgrades().Cancel();
    player->DisableTowerDefenceEquipment();
  }
  _markersManager.HideAndDestroyAllMarkers();
  // Undoes the DisableAnimation that OnEnter started on this same transform.
  if (player)
    if (Idler::IdlerInventoryPoint* stack = player->InventoryPoint())
      AnimationShortCuts::EnableAnimation(stack->transform(), engine::Vector3::one, 0.4f);
  _cameraService.SetDefaultZoom();
}

}  // namespace Scripts::Levels::States
