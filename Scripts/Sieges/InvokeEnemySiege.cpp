/*
 * Drives a raid from its countdown to its payout. SetPreset picks a preset and draws a countdown,
 * Update adds frame time to it, and InvokeSiege hands over to the StartSiege task, which moves the
 * game to the siege state and shows the spawn point. The siege then ends in one of two ways:
 * OnSiegeCompleted leads through a reward window to OnSiegeCompletedWindowClosed, while
 * OnSiegeLose cleans up at once. Both endings go through SwitchToIdle and SetPreset, and the game
 * state decides whether a late callback still counts.
 */
#include "Scripts/Sieges/InvokeEnemySiege.h"

#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Core/Extensions/DelayExtensions.h"
#include "Scripts/Core/Extensions/ListExtensions.h"
#include "Scripts/Core/Extensions/RandomExtensions.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"
#include "Scripts/Extensions/UnitExtensions.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Levels/States/IdleState.h"
#include "Scripts/Levels/States/SiegeState.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Sieges/EnemySiege.h"
#include "Scripts/TowerDefence/Triggers/SetTowerDefenceTriggerActive.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"
#include "Scripts/UI/UiSiegeCompletedWindow.h"
#include "Scripts/Units/Spawner/EnemySpawnPoints.h"
#include "Scripts/Units/Spawner/EnemySpawner.h"

namespace Scripts::Sieges {

using Core::Extensions::DelayExtensions;
using Core::Services::InputService::Interfaces::InputBlocker;
using Levels::Game;
using Progression::GameProgression;

void InvokeEnemySiege::Construct(EnemySiege& enemySiege, Core::GameSettings& gameSettings, Levels::Game& game,
                                 Buildings::ResourceContainers& resourceContainers,
                                 Buildings::BuildingsContainer& buildingsContainer,
                                 Units::Spawner::EnemySpawner& enemySpawner,
                                 Core::Services::CameraService::CameraService& cameraService,
                                 Units::Spawner::EnemySpawnPoints& enemySpawnPoints,
                                 Core::Services::InputService::Interfaces::IInputService& inputService,
                                 Markers::MarkersManager& markersManager,
                                 TowerDefence::Triggers::SetTowerDefenceTriggerActive& setTowerDefenceTriggerActive,
                                 UI::UiSiegeCompletedWindow& uiSiegeCompletedWindow) {
  _enemySiege = &enemySiege;
  _gameSettings = &gameSettings;
  _game = &game;
  _resourceContainers = &resourceContainers;
  _buildingsContainer = &buildingsContainer;
  _enemySpawner = &enemySpawner;
  _cameraService = &cameraService;
  _enemySpawnPoints = &enemySpawnPoints;
  _inputService = &inputService;
  _markersManager = &markersManager;
  _setTowerDefenceTriggerActive = &setTowerDefenceTriggerActive;
  _uiSiegeCompletedWindow = &uiSiegeCompletedWindow;

  // Subscriptions are kept in _connections so that OnDestroy can drop them; the handlers,
  // including the tutorial lambda below, hold a bare this and must not be called after the
  // component is gone.
  _connections += enemySiege.SiegeCompleted.Subscribe(this, &InvokeEnemySiege::OnSiegeCompleted);
  _cancellationToken = destroyCancellationToken();
  _connections += resourceContainers.ResourcesRanOut.Subscribe(this, &InvokeEnemySiege::OnSiegeLose);
  if (!GameProgression::IsTutorialCompleted()) {
    // Adds one hold and later takes one away, rather than writing 0, so holds added by other code
    // stay in place. The count is unsigned: without the > 0 test a decrement at 0 would wrap to a
    // huge value and freeze the countdown.
    BlockSiegeCount += 1;
    _connections += GameProgression::TutorialCompleted().Subscribe([this] {
      if (BlockSiegeCount > 0) BlockSiegeCount -= 1;
    });
  }
  // Has to come after the fields are filled, because choosing a preset reads _gameSettings at
  // once.
  SetPreset();
}

void InvokeEnemySiege::OnDestroy() { _connections.Clear(); }

// The last entry in list order whose minimum is reached wins, so the settings list has to be
// sorted by rising minimum. With minimums 0, 5 and 10 and 7 passed levels, 0 and 5 match and 5 is
// kept; listed as 5, 0, 10 the entry for 0 would win.
EnemySiegePreset* InvokeEnemySiege::ChoosePreset() const {
  const Core::GameSettings* settings = _gameSettings.Get();
  if (!settings) return nullptr;
  const int passedLevels = GameProgression::PassedLevelsCount();
  const EnemySieges* chosen = nullptr;
  for (const EnemySieges& entry : settings->EnemySiegesList())
    if (entry.MinPassedLevel() <= passedLevels) chosen = &entry;
  // Tested before the draw, so that an item is never drawn from an empty list. The null returned
  // here ends in the warning of SetPreset.
  if (!chosen || chosen->RandomSieges().empty()) return nullptr;
  return Core::Extensions::ListExtensions::GetRandomItem(chosen->RandomSieges()).Get();
}

void InvokeEnemySiege::SetPreset() {
  _currentPreset = ChoosePreset();
  _elapsedCooldownTime = 0;
  const EnemySiegePreset* preset = _currentPreset.Get();
  if (!preset) {
    engine::Debug::LogWarning("InvokeEnemySiege: no siege preset for " +
                                  std::to_string(GameProgression::PassedLevelsCount()) +
                                  " passed levels; no siege will start",
                              this);
    _handleCooldown = false;
    return;
  }
  // Drawn once per preset. With the default bounds of 60 and 120 the siege may come due after,
  // say, 90 counted seconds, and that length stays until the next SetPreset.
  _cooldown = Core::Extensions::RandomExtensions::Random(preset->StartSiegeCooldown());
  _handleCooldown = true;
}

bool InvokeEnemySiege::AnyWarehouseStocked() const {
  const Buildings::BuildingsContainer* buildings = _buildingsContainer.Get();
  if (!buildings) return false;
  // A warehouse without a resource is passed over, and a stock of exactly 0 counts as empty.
  for (const Buildings::Warehouses::Warehouse* warehouse : buildings->AllWarehouses())
    if (const Abilities::Resource* stock = warehouse->Resource(); stock && stock->CurrentValue() > 0) return true;
  return false;
}

void InvokeEnemySiege::Update() {
  if (!_handleCooldown || BlockSiegeCount != 0) return;
  const Buildings::ResourceContainers* containers = _resourceContainers.Get();
  const TowerDefence::Triggers::SetTowerDefenceTriggerActive* zoneSwitch = _setTowerDefenceTriggerActive.Get();
  const TowerDefence::Triggers::TowerDefenceTrigger* zone = zoneSwitch ? zoneSwitch->Trigger() : nullptr;
  // This return and the two after it leave the elapsed time as it is, so the countdown resumes
  // where it stood: 40 of 90 seconds stay 40. Reaching the last line of the method instead throws
  // those 40 away.
  if (zone && (zone->IsPlayerInTrigger() || zone->Filled())) return;
  if (!containers || !containers->HasAnyContainer()) return;
  if (_cameraService && (_cameraService->InDemonstration() || _cameraService->HasDelayedDemonstrations())) return;
  if (containers->CheckForResourcesInWarehouses() && _game && _game->CurrentState() == Game::State::Idle) {
    _elapsedCooldownTime += engine::Time::deltaTime();
    // If InvokeSiege declines, it sets the elapsed time back to 0 and the same _cooldown has to
    // run in full again.
    if (_elapsedCooldownTime >= _cooldown) InvokeSiege();
    return;
  }
  _elapsedCooldownTime = 0;
}

void InvokeEnemySiege::InvokeSiege() {
  // The null and state tests also serve StartSiege, which uses _game without a test of its own.
  if (_game && _game->CurrentState() == Game::State::Idle && AnyWarehouseStocked()) {
    StartSiege(_cancellationToken).Forget();
    return;
  }
  _elapsedCooldownTime = 0;
}

engine::Task<void> InvokeEnemySiege::StartSiege(engine::CancellationToken token) {
  _game->StateMachine().SetState<Levels::States::SiegeState>();
  EnemySiegePreset* preset = _currentPreset.Get();
  if (_enemySiege) _enemySiege->StartSiege(preset, 1.25f);
  // Stays off for the whole siege; SetPreset turns it on again after a win or a loss.
  _handleCooldown = false;
  // The same blocker key must be passed to EnableInput below, as this is the hold that the camera
  // tour releases.
  if (_inputService) _inputService->DisableInput(InputBlocker::CameraDemonstration);
  if (_markersManager) _markersManager->DisableAllMarkers();
  engine::Transform* point = _demonstrationPoint.Get();
  // A key without a point was reported at the scene's start; the camera then shows the point where it stands.
  if (point && preset)
    if (const Units::Spawner::EnemySpawnPoints* spawnPoints = _enemySpawnPoints.Get())
      if (const Units::Spawner::UnitSpawnPoint* spawn = spawnPoints->TryGetSpawnPoint(preset->EnemySpawnPoint()))
        point->SetPosition(spawn->transform()->position());
  if (!_cameraService) co_return;
  _cameraService->SetDefaultBlendTime();
  co_await _cameraService->ShowAsync(engine::Ref<engine::Transform>(point), token, 2);
  // The component may have been destroyed during the await, so the token is tested before another
  // member is touched. The same holds after the delay below.
  if (token.IsCancellationRequested()) co_return;
  _cameraService->SetTowerDefenceZoom();
  if (_inputService) _inputService->EnableInput(InputBlocker::CameraDemonstration);
  // Named locals: g++ 12 mishandles an await inside a condition.
  const bool cancelled = co_await DelayExtensions::DelayCancelled(_cameraService->GetBlendTime(), token);
  if (cancelled) co_return;
  if (_markersManager) _markersManager->EnableAllMarkers();
}

void InvokeEnemySiege::OnSiegeCompleted() { ShowSiegeCompletedWindow(_cancellationToken).Forget(); }

engine::Task<void> InvokeEnemySiege::ShowSiegeCompletedWindow(engine::CancellationToken token) {
  const bool cancelled = co_await DelayExtensions::DelayCancelled(1, token);
  if (cancelled) co_return;
  // A siege lost meanwhile (the last thief escaped with the last stock) pays nothing.
  if (!_game || _game->CurrentState() != Game::State::Siege) co_return;
  UI::UiSiegeCompletedWindow* window = _uiSiegeCompletedWindow.Get();
  const Core::GameSettings* settings = _gameSettings.Get();
  if (!window || !settings) co_return;
  // The rewards are read while _currentPreset is still the siege just won; closing the window
  // replaces it.
  if (const EnemySiegePreset* preset = _currentPreset.Get()) window->SetupRewards(preset->Reward());
  // The window may run the callback after this component is gone, so it captures a Ref and tests
  // it instead of capturing this.
  engine::Ref<InvokeEnemySiege> self(this);
  window->ShowMessage(settings->SiegeCompletedMessage(), [self] {
    if (InvokeEnemySiege* driver = self.Get()) driver->OnSiegeCompletedWindowClosed();
  });
}

void InvokeEnemySiege::SwitchToIdle() {
  if (TowerDefence::Triggers::SetTowerDefenceTriggerActive* zoneSwitch = _setTowerDefenceTriggerActive.Get())
    zoneSwitch->UpdateTriggersActive();
  if (_game) _game->StateMachine().SetState<Levels::States::IdleState>();
}

void InvokeEnemySiege::OnSiegeCompletedWindowClosed() {
  SwitchToIdle();
  SetPreset();
  if (Units::Spawner::EnemySpawner* spawner = _enemySpawner.Get()) spawner->UnsetSpawnPoint();
}

void InvokeEnemySiege::OnSiegeLose() {
  // Stock can also run out when no siege is on; that event must not destroy enemies or draw a new
  // countdown.
  if (!_game || _game->CurrentState() != Game::State::Siege) return;
  SwitchToIdle();
  if (_enemySiege) _enemySiege->Stop();
  Extensions::UnitExtensions::DestroyEnemies();
  SetPreset();
  if (Units::Spawner::EnemySpawner* spawner = _enemySpawner.Get()) spawner->UnsetSpawnPoint();
}

}  // namespace Scripts::Sieges
