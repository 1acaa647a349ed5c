#pragma once
// One tower-defence level: its waves one after another (each after a countdown when the settings ask
// for one), the wave window between them, the win window after the last, the lose window when the
// stock runs out; the stored level moves on after a win.
//
// A level ends once: after the win or the loss, a further loss or wave completion changes nothing,
// and the level's pending countdowns and wave windows are dropped. Leaving the state drops every
// wait of the level. All waits end silently when the spawner's object is destroyed.
#include <functional>
#include <memory>

#include "Engine/Async/Task.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/FSM/IState.h"
#include "Scripts/Levels/LevelConfig.h"

namespace Scripts::Buildings {
class BuildingsContainer;
class ResourceContainers;
}  // namespace Scripts::Buildings
namespace Scripts::Core {
class GameSettings;
}
namespace Scripts::Core::Services::AnalyticsService::Interfaces {
class IAnalyticsService;
}
namespace Scripts::Core::Services::CameraService {
class CameraService;
}
namespace Scripts::Markers {
class MarkersManager;
}
namespace Scripts::Minions {
class MinionsContainer;
}
namespace Scripts::Scene::Fog {
class FogManager;
}
namespace Scripts::TowerDefence::UI {
class UiLevelProgression;
}
namespace Scripts::UI {
class UiLevelCompletedWindow;
class UiLevelLoseWindow;
class UiPlayerExperienceDisplay;
class UiTimerDisplay;
class UiWaveCompletedWindow;
}  // namespace Scripts::UI
namespace Scripts::Units::Player {
class PlayerUnit;
}
namespace Scripts::Units::Spawner {
class EnemySpawner;
}

namespace Scripts::Levels {
class Game;
}

namespace Scripts::Levels::States {

class TowerDefenceState : public engine::IState<Game> {
 public:
  TowerDefenceState(Game& game, engine::IObjectResolver& resolver, Buildings::BuildingsContainer& buildingsContainer);
  ~TowerDefenceState() override;
  TowerDefenceState(const TowerDefenceState&) = delete;
  TowerDefenceState& operator=(const TowerDefenceState&) = delete;

  void OnEnter() override;
  void OnExit() override;
  Game& Initializer() const override { return _game; }

  // Starts the next wave, after a countdown when the settings ask for one, then raises
  // WaveWindowClosed. Also the wave window's button.
  void StartWave();

  // True from a loss until the next entry.
  bool WasDefenceLose() const { return _wasDefenceLose; }
  // True from the win or the loss until the next entry.
  bool LevelEnded() const { return _levelEnded; }
  // The first-wave tutorial plays a fixed level instead of the stored one.
  bool OverrideLevel() const { return _overrideLevel; }
  void SetOverrideLevel(bool value) { _overrideLevel = value; }
  LevelConfig* OverridenLevel() const { return _overridenLevel.Get(); }
  void SetOverridenLevel(LevelConfig* level) { _overridenLevel = level; }

  // The level being played; none outside a level, or when the level list is empty.
  LevelConfig* CurrentLevel() const { return _currentLevel.Get(); }
  int CompletedWavesCount() const { return _completedWavesCount; }

  engine::Event<> LevelStarted;
  engine::Event<> WaveCompleted;
  engine::Event<> LevelWin;
  engine::Event<> LevelLose;
  engine::Event<> LevelWinWindowClosed;
  engine::Event<> LevelLoseWindowClosed;
  engine::Event<> WaveWindowClosed;

 private:
  // Runs fn unless this state is gone; window buttons and the countdown hold these.
  std::function<void()> Guarded(void (TowerDefenceState::*method)());

  void StartTowerDefenceLevel();
  void OnCountdownFinished();
  void OnWaveCompleted();
  void OnLevelCompleted();
  void SetIdleState();
  void RaiseLevelLose();
  void OnLoseWindowClosed();
  // Marks the level over and drops its countdowns and wave windows.
  void EndLevel();
  void StopPendingCountdown();

  engine::Task<void> StartWaveByTimer(int seconds, engine::CancellationToken token);
  engine::Task<void> ShowWaveWindow(std::vector<TowerDefence::Triggers::Data::ResourceData> rewards,
                                    engine::CancellationToken token);
  engine::Task<void> ShowWinWindow(std::vector<TowerDefence::Triggers::Data::ResourceData> rewards,
                                   engine::CancellationToken token);
  engine::Task<void> ShowLoseWindow(engine::CancellationToken token);
  float MessageDelay() const;

  Game& _game;
  engine::Ref<Units::Spawner::EnemySpawner> _enemySpawner;
  engine::Ref<UI::UiTimerDisplay> _uiTimerDisplay;
  engine::Ref<Core::GameSettings> _gameSettings;
  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  engine::Ref<UI::UiPlayerExperienceDisplay> _uiPlayerExperienceDisplay;
  engine::Ref<Buildings::ResourceContainers> _resourceContainers;
  Minions::MinionsContainer& _minionsContainer;
  engine::Ref<TowerDefence::UI::UiLevelProgression> _uiLevelProgression;
  engine::Ref<UI::UiLevelLoseWindow> _uiLevelLoseWindow;
  engine::Ref<UI::UiWaveCompletedWindow> _uiWaveCompletedWindow;
  engine::Ref<UI::UiLevelCompletedWindow> _uiLevelCompletedWindow;
  engine::Ref<Scene::Fog::FogManager> _fogManager;
  engine::CancellationToken _cancellationToken;
  Markers::MarkersManager& _markersManager;
  Core::Services::AnalyticsService::Interfaces::IAnalyticsService& _analyticsService;
  Core::Services::CameraService::CameraService& _cameraService;
  engine::Ref<Buildings::BuildingsContainer> _buildingsContainer;

  engine::Ref<LevelConfig> _currentLevel;
  int _currentWave = -1;  // index into the level's waves
  int _completedWavesCount = 0;
  bool _wasDefenceLose = false;
  bool _overrideLevel = false;
  engine::Ref<LevelConfig> _overridenLevel;

  bool _levelEnded = false;
  bool _countdownPending = false;
  // Everything the level waits for (linked to the spawner's destroy token), and within it the
  // countdowns and wave windows that its outcome drops.
  std::unique_ptr<engine::CancellationTokenSource> _levelSource;
  std::unique_ptr<engine::CancellationTokenSource> _waveSource;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Scripts::Levels::States
