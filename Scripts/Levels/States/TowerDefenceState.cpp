/*
 * Runs one tower-defence level from entry to the switch back to idle. OnEnter resets the counters,
 * picks the level and starts a loop: StartWave, an optional countdown, the spawner,
 * OnWaveCompleted, the wave window, and StartWave again. The loop ends once, through
 * OnLevelCompleted or RaiseLevelLose, and _levelEnded makes late callbacks do nothing. Waits are
 * coroutines bound to two linked cancellation sources, one for the level and one for its waves,
 * and callbacks given to the timer and windows go through Guarded so they cannot reach a destroyed
 * state.
 */
#include "Scripts/Levels/States/TowerDefenceState.h"

#include <algorithm>
#include <string>

#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Abilities/Experience.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Core/Extensions/DelayExtensions.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/AnalyticsService/Interfaces/IAnalyticsService.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Extensions/UnitExtensions.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Levels/States/IdleState.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Minions/MinionsContainer.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Scene/Fog/FogManager.h"
#include "Scripts/TowerDefence/UI/UiLevelProgression.h"
#include "Scripts/UI/UiLevelCompletedWindow.h"
#include "Scripts/UI/UiLevelLoseWindow.h"
#include "Scripts/UI/UiPlayerExperienceDisplay.h"
#include "Scripts/UI/UiTimerDisplay.h"
#include "Scripts/UI/UiWaveCompletedWindow.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Player/TemporaryUpgrades.h"
#include "Scripts/Units/Spawner/EnemySpawner.h"
#include "Scripts/Units/Tools/UnitTools.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Levels::States {

using Animations::AnimationShortCuts;
using Core::Extensions::DelayExtensions;
using Extensions::UnitExtensions;
using Progression::GameProgression;
using TowerDefence::Triggers::Data::ResourceData;

// Members initialise in declaration order, so _enemySpawner must be declared before
// _cancellationToken, whose value is read through it. That token ties the level's waits to the
// spawner's lifetime: destroying the spawner cancels them.
TowerDefenceState::TowerDefenceState(Game& game, engine::IObjectResolver& resolver,
                                     Buildings::BuildingsContainer& buildingsContainer)
    : _game(game),
      _enemySpawner(&resolver.Resolve<Units::Spawner::EnemySpawner>()),
      _uiTimerDisplay(&resolver.Resolve<UI::UiTimerDisplay>()),
      _gameSettings(&resolver.Resolve<Core::GameSettings>()),
      _playerUnit(&resolver.Resolve<Units::Player::PlayerUnit>()),
      _uiPlayerExperienceDisplay(&resolver.Resolve<UI::UiPlayerExperienceDisplay>()),
      _resourceContainers(&resolver.Resolve<Buildings::ResourceContainers>()),
      _minionsContainer(resolver.Resolve<Minions::MinionsContainer>()),
      _uiLevelProgression(&resolver.Resolve<TowerDefence::UI::UiLevelProgression>()),
      _uiLevelLoseWindow(&resolver.Resolve<UI::UiLevelLoseWindow>()),
      _uiWaveCompletedWindow(&resolver.Resolve<UI::UiWaveCompletedWindow>()),
      _uiLevelCompletedWindow(&resolver.Resolve<UI::UiLevelCompletedWindow>()),
      _fogManager(&resolver.Resolve<Scene::Fog::FogManager>()),
      _cancellationToken(_enemySpawner->destroyCancellationToken()),
      _markersManager(resolver.Resolve<Markers::MarkersManager>()),
      _analyticsService(resolver.Resolve<Core::Services::AnalyticsService::Interfaces::IAnalyticsService>()),
      _cameraService(resolver.Resolve<Core::Services::CameraService::CameraService>()),
      _buildingsContainer(&buildingsContainer) {}

// Covers destruction without a preceding OnExit. Clearing _alive turns the callbacks made by
// Guarded into no-ops, which matters because the timer or a window may still hold one.
TowerDefenceState::~TowerDefenceState() {
  // Waits still pending resume cancelled and end without touching this state.
  if (_levelSource) _levelSource->Cancel();
  *_alive = false;
  // Gone in the middle of a level (the scene unloading): nothing may call back into it.
  if (Units::Spawner::EnemySpawner* spawner = _enemySpawner.Get())
    spawner->WaveCompleted.Unsubscribe(this, &TowerDefenceState::OnWaveCompleted);
  if (Buildings::ResourceContainers* containers = _resourceContainers.Get())
    containers->ResourcesRanOut.Unsubscribe(this, &TowerDefenceState::RaiseLevelLose);
}

// Wraps a method as a callback that may outlive this object. The lambda holds only a weak
// reference to the flag, and touches `this` after the lock succeeds and the flag still reads true.
// It checks the state's lifetime, not the level's progress, which is why StartWave and
// StartTowerDefenceLevel test _levelEnded themselves.
std::function<void()> TowerDefenceState::Guarded(void (TowerDefenceState::*method)()) {
  std::weak_ptr<bool> alive = _alive;
  return [this, alive, method] {
    if (const std::shared_ptr<bool> lock = alive.lock(); lock && *lock) (this->*method)();
  };
}

void TowerDefenceState::OnEnter() {
  _game.UpdateState(this);

  if (Buildings::BuildingsContainer* buildings = _buildingsContainer.Get()) {
    buildings->DisableAllPurchaseTriggers();
    buildings->DisableAllBuildings();
  }
  _minionsContainer.DisableMinions();
  TowerDefence::UI::UiLevelProgression* progression = _uiLevelProgression.Get();
  if (progression) progression->Clear();
  if (Scene::Fog::FogManager* fog = _fogManager.Get()) fog->SetTowerDefenceFog();

  // The same state object is reused for later levels, so the previous run's progress must be wiped
  // before StartWave reads it. A _currentWave of -1 means no wave has been handed to the spawner
  // yet.
  _wasDefenceLose = false;
  _completedWavesCount = 0;
  _currentWave = -1;
  _levelEnded = false;
  _countdownPending = false;
  // Waits left from an earlier run must not resume into the new level, so their source is
  // cancelled before it is replaced.
  if (_levelSource) _levelSource->Cancel();
  _levelSource = std::make_unique<engine::CancellationTokenSource>(
      engine::CancellationTokenSource::CreateLinkedTokenSource({_cancellationToken}));
  // Cancellation flows one way: spawner destroyed, then level, then waves. EndLevel cancels only
  // this inner source, so the win or lose window can still wait on the level token.
  _waveSource = std::make_unique<engine::CancellationTokenSource>(
      engine::CancellationTokenSource::CreateLinkedTokenSource({_levelSource->Token()}));
  Core::GameSettings* settings = _gameSettings.Get();
  // The override flag decides, not the reference: with _overrideLevel set, an empty
  // _overridenLevel gives no level instead of falling back to the stored one.
  _currentLevel = _overrideLevel ? _overridenLevel.Get()
                                 : (settings ? GameProgression::GetCurrentLevel(settings->AllLevels()).Get() : nullptr);
  LevelConfig* level = _currentLevel.Get();
  // Entry continues after the log; StartTowerDefenceLevel tests for both cases again and gives the
  // spawner nothing.
  if (level == nullptr || level->EnemyWaves().empty())
    engine::Debug::LogError(level == nullptr ? "Tower defence: there is no level to play"
                                             : "Tower defence: level '" + level->name() + "' has no waves");

  // Needs the counters, both sources and _currentLevel set above, because it reads all of them.
  StartWave();

  Units::Player::PlayerUnit* player = _playerUnit.Get();
  UI::UiPlayerExperienceDisplay* experienceBar = _uiPlayerExperienceDisplay.Get();
  if (player) {
    // The first track step sets the first goal, for example 100 for a step left at its default.
    // front() on an empty list is undefined, hence the fallback of 1.
    const float threshold = level && !level->PlayerUpgradeLevels().empty()
                                ? level->PlayerUpgradeLevels().front().Experience()
                                : 1.0f;
    player->Experience().Setup(0, threshold);
    // Must follow Setup, so that the bar is drawn from the new values and not from those of the
    // last level.
    if (experienceBar) experienceBar->UpdateImmediate(player->Experience());
  }
  UnitExtensions::HideAllUnusedIdlerItems();
  if (experienceBar) AnimationShortCuts::EnableAnimation(experienceBar->transform(), experienceBar->RegularScale(), 0.4f);
  if (player) {
    player->UnitTools().DisposeTool();
    if (settings) player->WeaponAttack().ChangeWeapon(GameProgression::GetSelectedWeaponTemplate(settings->AllPlayerWeapons()).Get());
    player->TemporaryUpgrades().Setup(level);
    player->EnableTowerDefenceEquipment();
    if (Idler::IdlerInventoryPoint* stack = player->InventoryPoint())
      AnimationShortCuts::DisableAnimation(stack->transform(), 0.3f);
  }
  if (progression) {
    progression->Setup(level);
    progression->ShowDisplay();
  }

  // OnExit removes these two subscriptions. Left in place, they would let the events reach this
  // state while idle or siege is active.
  if (Buildings::ResourceContainers* containers = _resourceContainers.Get())
    containers->ResourcesRanOut.Subscribe(this, &TowerDefenceState::RaiseLevelLose);
  if (Units::Spawner::EnemySpawner* spawner = _enemySpawner.Get())
    spawner->WaveCompleted.Subscribe(this, &TowerDefenceState::OnWaveCompleted);

  // Counts from one: with 3 levels passed, the fourth is reported as started.
  _analyticsService.LevelStarted(GameProgression::PassedLevelsCount() + 1);
  _cameraService.SetTowerDefenceZoom();
  // Raised last, so subscribers find the hero, the progress bar and the camera already switched.
  LevelStarted.Invoke();
}

// Called by OnEnter for the first wave and by the wave window's callback for later ones.
void TowerDefenceState::StartWave() {
  // A wave window still up when the level ended starts nothing.
  if (_levelEnded) return;
  if (TowerDefence::UI::UiLevelProgression* progression = _uiLevelProgression.Get()) progression->SnakePopEffect();

  const Core::GameSettings* settings = _gameSettings.Get();
  const LevelConfig* level = _currentLevel.Get();
  const bool firstWave = _completedWavesCount == 0;
  const bool countdown = settings && (firstWave ? settings->UseFirstWaveCooldown() : settings->UseCooldownBetweenWaves());
  if (countdown && level) {
    // With LevelConfig's defaults the first wave gets 5 and later waves get 3.
    const int seconds = firstWave ? level->StartFirstWaveCooldown() : level->StartWaveCooldown();
    // Not awaited: the countdown runs on its own while this method goes on to raise its event.
    StartWaveByTimer(seconds, _waveSource->Token()).Forget();
  } else {
    StartTowerDefenceLevel();
  }
  // Raised whenever the level is still running, so the first wave raises it too, ahead of
  // LevelStarted.
  WaveWindowClosed.Invoke();
}

// Prepares the timer at once but starts it only after the level's StartTimerDelay. Without a timer
// display the wave begins immediately, so a missing display does not block the level.
engine::Task<void> TowerDefenceState::StartWaveByTimer(int seconds, engine::CancellationToken token) {
  UI::UiTimerDisplay* timer = _uiTimerDisplay.Get();
  if (timer == nullptr) {
    StartTowerDefenceLevel();
    co_return;
  }
  // Set before the wait, so a level that ends during the delay also stops the prepared timer.
  _countdownPending = true;
  timer->PrepareTimer(seconds, Guarded(&TowerDefenceState::OnCountdownFinished));
  const float startDelay = _currentLevel ? _currentLevel->StartTimerDelay() : 0.0f;
  if (co_await DelayExtensions::DelayCancelled(startDelay, token)) co_return;
  // The display is fetched again because it may have been destroyed during the wait, which would
  // leave `timer` dangling.
  if (UI::UiTimerDisplay* display = _uiTimerDisplay.Get()) display->StartTimer();
}

void TowerDefenceState::OnCountdownFinished() {
  // Cleared first, so that a later EndLevel or OnExit does not stop a timer that has already
  // finished.
  _countdownPending = false;
  StartTowerDefenceLevel();
}

void TowerDefenceState::StartTowerDefenceLevel() {
  if (_levelEnded) return;
  const LevelConfig* level = _currentLevel.Get();
  Units::Spawner::EnemySpawner* spawner = _enemySpawner.Get();
  if (level == nullptr || level->EnemyWaves().empty() || spawner == nullptr) return;
  const auto& waves = level->EnemyWaves();
  // The number of completed waves is the index of the next one: with 3 waves, counts 0, 1 and 2
  // pick the same indices, and a count of 3 would be held at 2. The empty test above is required,
  // since clamp with an upper bound of -1 is undefined.
  _currentWave = std::clamp(_completedWavesCount, 0, static_cast<int>(waves.size()) - 1);
  spawner->StartWave(waves[static_cast<size_t>(_currentWave)], 0);
}

void TowerDefenceState::OnWaveCompleted() {
  if (_levelEnded) return;
  const LevelConfig* level = _currentLevel.Get();
  _completedWavesCount += 1;
  // The count is raised before the test: with 3 waves, the third completion gives 3 >= 3 and wins
  // the level. That last wave skips the wave window and the WaveCompleted event; the win window
  // shows the level's own rewards instead. A missing level also counts as completed, which keeps
  // the code below free of null.
  if (level == nullptr || _completedWavesCount >= static_cast<int>(level->EnemyWaves().size())) {
    OnLevelCompleted();
    return;
  }

  std::vector<ResourceData> rewards;
  // Uses the index of the wave just played, not the new count: after the first wave _currentWave
  // is 0 while _completedWavesCount is already 1.
  if (_currentWave >= 0 && static_cast<size_t>(_currentWave) < level->EnemyWaves().size())
    rewards = level->EnemyWaves()[static_cast<size_t>(_currentWave)].RewardDatas();
  ShowWaveWindow(std::move(rewards), _waveSource->Token()).Forget();

  if (TowerDefence::UI::UiLevelProgression* progression = _uiLevelProgression.Get()) {
    progression->UpdateDisplay(_completedWavesCount);
    progression->SnakePopEffect();
  }
  _analyticsService.Push(engine::Format("Wave Completed: {0}, Wave {1}", level->GetLevelName(), _completedWavesCount),
                         true);
  WaveCompleted.Invoke();
}

// Takes its parameters by value because the coroutine outlives the caller's locals; references
// would dangle after the first wait. A cancelled wait ends it before the window is touched.
engine::Task<void> TowerDefenceState::ShowWaveWindow(std::vector<ResourceData> rewards,
                                                     engine::CancellationToken token) {
  const float delay = MessageDelay();
  if (co_await DelayExtensions::DelayCancelled(delay, token)) co_return;
  UI::UiWaveCompletedWindow* window = _uiWaveCompletedWindow.Get();
  const Core::GameSettings* settings = _gameSettings.Get();
  if (window == nullptr || settings == nullptr) co_return;
  window->SetupRewards(rewards);
  // The next wave depends on this callback: nothing else calls StartWave after the level's entry.
  window->ShowMessage(settings->WaveCompletedMessage(), Guarded(&TowerDefenceState::StartWave));
}

void TowerDefenceState::OnLevelCompleted() {
  // Comes first so that resources running out from here on cannot turn the win into a loss.
  EndLevel();
  Core::GameSettings* settings = _gameSettings.Get();
  // Progress moves on before the window appears, so leaving during the delay still keeps the win.
  if (settings) GameProgression::SetNextLevel(settings->AllLevels());
  GameProgression::SetPassedLevelsCount(GameProgression::PassedLevelsCount() + 1);
  if (TowerDefence::UI::UiLevelProgression* progression = _uiLevelProgression.Get()) progression->SetLevelCompleted();
  if (Buildings::BuildingsContainer* buildings = _buildingsContainer.Get()) buildings->CheckBuildingNodes(false, true);
  _markersManager.HideAndDestroyAllMarkers();
  _analyticsService.LevelCompleted();
  // _currentLevel still refers to the level just won, although SetNextLevel has moved the stored
  // one, so the rewards shown belong to the finished level.
  const LevelConfig* level = _currentLevel.Get();
  // Waits on the level token, because EndLevel has just cancelled the wave token.
  ShowWinWindow(level ? level->RewardDatas() : std::vector<ResourceData>{}, _levelSource->Token()).Forget();
  LevelWin.Invoke();
}

engine::Task<void> TowerDefenceState::ShowWinWindow(std::vector<ResourceData> rewards,
                                                    engine::CancellationToken token) {
  const float delay = MessageDelay();
  if (co_await DelayExtensions::DelayCancelled(delay, token)) co_return;
  UI::UiLevelCompletedWindow* window = _uiLevelCompletedWindow.Get();
  const Core::GameSettings* settings = _gameSettings.Get();
  if (window == nullptr || settings == nullptr) co_return;
  window->SetupRewards(rewards);
  window->ShowMessage(settings->LevelCompletedMessage(), Guarded(&TowerDefenceState::SetIdleState));
}

// The switch comes before the event, so subscribers of LevelWinWindowClosed run after the change
// to idle was requested.
void TowerDefenceState::SetIdleState() {
  _game.StateMachine().SetState<IdleState>();
  LevelWinWindowClosed.Invoke();
}

// Handles ResourcesRanOut, which may fire more than once or after a win; the first line lets only
// the first outcome count.
void TowerDefenceState::RaiseLevelLose() {
  if (_levelEnded) return;
  EndLevel();
  _wasDefenceLose = true;
  if (Units::Spawner::EnemySpawner* spawner = _enemySpawner.Get()) spawner->Stop();
  _markersManager.HideAndDestroyAllMarkers();
  _analyticsService.LevelFailed("Resources ran out");
  // Runs with _levelEnded already set, so even if removing the enemies raised WaveCompleted,
  // OnWaveCompleted would ignore it.
  UnitExtensions::DestroyEnemies();
  ShowLoseWindow(_levelSource->Token()).Forget();
  LevelLose.Invoke();
}

// Follows the same pattern as the other two windows, and looks the window and settings up only
// after the wait, when they may have gone.
engine::Task<void> TowerDefenceState::ShowLoseWindow(engine::CancellationToken token) {
  const float delay = MessageDelay();
  if (co_await DelayExtensions::DelayCancelled(delay, token)) co_return;
  UI::UiLevelLoseWindow* window = _uiLevelLoseWindow.Get();
  const Core::GameSettings* settings = _gameSettings.Get();
  if (window == nullptr || settings == nullptr) co_return;
  window->SetupLoseRewards();
  window->ShowMessage(settings->LevelLoseMessage(), Guarded(&TowerDefenceState::OnLoseWindowClosed));
}

void TowerDefenceState::OnLoseWindowClosed() {
  _game.StateMachine().SetState<IdleState>();
  LevelLoseWindowClosed.Invoke();
}

// Shared by win and loss. The flag is set before anything is cancelled, so code that runs as a
// result already sees the level as over. _levelSource stays live for the closing window.
void TowerDefenceState::EndLevel() {
  _levelEnded = true;
  if (_waveSource) _waveSource->Cancel();
  StopPendingCountdown();
}

// Does nothing unless this state prepared a countdown that has not finished, so it can be called
// from both EndLevel and OnExit without stopping the timer twice.
void TowerDefenceState::StopPendingCountdown() {
  if (!_countdownPending) return;
  _countdownPending = false;
  if (UI::UiTimerDisplay* timer = _uiTimerDisplay.Get()) timer->StopTimer();
}

// One delay serves the wave, win and lose windows; without a level they appear with no wait.
float TowerDefenceState::MessageDelay() const {
  const LevelConfig* level = _currentLevel.Get();
  return level ? level->ShowWaveMessageDelay() : 0;
}

// Restores what OnEnter changed, except for the buildings and the weapon: IdleState::OnEnter
// enables the first and disposes the second, and both window callbacks switch to that state.
void TowerDefenceState::OnExit() {
  // Also cancels the linked wave source, which covers leaving in the middle of a wave, when
  // EndLevel has not run.
  if (_levelSource) _levelSource->Cancel();
  StopPendingCountdown();

  UnitExtensions::ShowAllUnusedIdlerItems();
  UnitExtensions::DestroyAllExperiencePickups();
  if (Scene::Fog::FogManager* fog = _fogManager.Get()) fog->SetDefaultFog();
  _minionsContainer.EnableMinions();
  if (Buildings::BuildingsContainer* buildings = _buildingsContainer.Get()) buildings->EnableAllPurchaseTriggers();
  Units::Player::PlayerUnit* player = _playerUnit.Get();
  if (player) player->TemporaryUpgrades().Cancel();
  if (UI::UiPlayerExperienceDisplay* experienceBar = _uiPlayerExperienceDisplay.Get())
    AnimationShortCuts::DisableAnimation(experienceBar->transform(), 0.3f);
  if (player) {
    player->DisableTowerDefenceEquipment();
    if (Idler::IdlerInventoryPoint* stack = player->InventoryPoint())
      AnimationShortCuts::EnableAnimation(stack->transform(), engine::Vector3::one, 0.4f);
  }
  if (TowerDefence::UI::UiLevelProgression* progression = _uiLevelProgression.Get()) {
    // The callback may run after the bar is destroyed, so it captures a Ref and tests it instead
    // of keeping the raw pointer. Clearing inside the callback leaves the bar's contents in place
    // until the hide reports back.
    engine::Ref<TowerDefence::UI::UiLevelProgression> bar(progression);
    progression->HideDisplay([bar] {
      if (TowerDefence::UI::UiLevelProgression* b = bar.Get()) b->Clear();
    });
  }
  if (Units::Spawner::EnemySpawner* spawner = _enemySpawner.Get())
    spawner->WaveCompleted.Unsubscribe(this, &TowerDefenceState::OnWaveCompleted);
  if (Buildings::ResourceContainers* containers = _resourceContainers.Get())
    containers->ResourcesRanOut.Unsubscribe(this, &TowerDefenceState::RaiseLevelLose);
  _cameraService.SetDefaultZoom();
}

}  // namespace Scripts::Levels::States
