#pragma once
// Runs the siege countdown and starts and ends sieges. The countdown counts in the idle state while
// a warehouse holds stock, stands still while the hero is in the start-wave zone, the zone is filled,
// a camera demonstration runs or is queued, or no container is built yet, and starts again from 0
// whenever stock is gone or a level runs. It is held entirely until the tutorial is completed. The
// start-wave zone switches this component off around a level start, which stops the countdown too.
#include <memory>

#include "Engine/Async/Task.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Sieges/EnemySiegePreset.h"

namespace Scripts::Buildings {
class BuildingsContainer;
class ResourceContainers;
}  // namespace Scripts::Buildings
namespace Scripts::Core {
class GameSettings;
}
namespace Scripts::Core::Services::CameraService {
class CameraService;
}
namespace Scripts::Core::Services::InputService::Interfaces {
class IInputService;
}
namespace Scripts::Levels {
class Game;
}
namespace Scripts::Markers {
class MarkersManager;
}
namespace Scripts::TowerDefence::Triggers {
class SetTowerDefenceTriggerActive;
}
namespace Scripts::UI {
class UiSiegeCompletedWindow;
}
namespace Scripts::Units::Spawner {
class EnemySpawner;
class EnemySpawnPoints;
}  // namespace Scripts::Units::Spawner

namespace Scripts::Sieges {

class EnemySiege;

class InvokeEnemySiege : public engine::Behaviour {
 public:
  void Construct(EnemySiege& enemySiege, Core::GameSettings& gameSettings, Levels::Game& game,
                 Buildings::ResourceContainers& resourceContainers, Buildings::BuildingsContainer& buildingsContainer,
                 Units::Spawner::EnemySpawner& enemySpawner, Core::Services::CameraService::CameraService& cameraService,
                 Units::Spawner::EnemySpawnPoints& enemySpawnPoints,
                 Core::Services::InputService::Interfaces::IInputService& inputService,
                 Markers::MarkersManager& markersManager,
                 TowerDefence::Triggers::SetTowerDefenceTriggerActive& setTowerDefenceTriggerActive,
                 UI::UiSiegeCompletedWindow& uiSiegeCompletedWindow);

  // The countdown step.
  void Update() override;
  void OnDestroy() override;

  void ResetCooldown() { _elapsedCooldownTime = 0; }

  EnemySiegePreset* CurrentPreset() const { return _currentPreset.Get(); }
  bool HandleCooldown() const { return _handleCooldown; }
  float Cooldown() const { return _cooldown; }
  float ElapsedCooldownTime() const { return _elapsedCooldownTime; }
  engine::Transform* DemonstrationPoint() const { return _demonstrationPoint.Get(); }

  // The countdown is frozen while this is not 0 (the tutorial holds it until it is completed).
  unsigned BlockSiegeCount = 0;

  template <class V>
  void Fields(V& v) {
    v("_demonstrationPoint", _demonstrationPoint);
  }

 private:
  // A new preset for the passed levels and a new countdown from 0. Without a settings entry for them
  // there is no preset and the countdown does not run.
  void SetPreset();
  EnemySiegePreset* ChoosePreset() const;
  bool AnyWarehouseStocked() const;
  void InvokeSiege();
  engine::Task<void> StartSiege(engine::CancellationToken token);
  void OnSiegeCompleted();
  engine::Task<void> ShowSiegeCompletedWindow(engine::CancellationToken token);
  void OnSiegeCompletedWindowClosed();
  void OnSiegeLose();
  void SwitchToIdle();

  engine::Ref<engine::Transform> _demonstrationPoint;

  // Plain objects of the game scope and its parent; they outlive the scene's components.
  EnemySiege* _enemySiege = nullptr;
  engine::Ref<EnemySiegePreset> _currentPreset;
  Levels::Game* _game = nullptr;
  engine::Ref<Core::GameSettings> _gameSettings;
  engine::Ref<Buildings::ResourceContainers> _resourceContainers;
  engine::Ref<Buildings::BuildingsContainer> _buildingsContainer;
  engine::Ref<Units::Spawner::EnemySpawner> _enemySpawner;
  Core::Services::CameraService::CameraService* _cameraService = nullptr;
  engine::Ref<Units::Spawner::EnemySpawnPoints> _enemySpawnPoints;
  Core::Services::InputService::Interfaces::IInputService* _inputService = nullptr;
  Markers::MarkersManager* _markersManager = nullptr;
  engine::CancellationToken _cancellationToken;
  bool _handleCooldown = false;
  float _cooldown = 0;
  float _elapsedCooldownTime = 0;
  engine::Ref<TowerDefence::Triggers::SetTowerDefenceTriggerActive> _setTowerDefenceTriggerActive;
  engine::Ref<UI::UiSiegeCompletedWindow> _uiSiegeCompletedWindow;

  engine::ConnectionBag _connections;
};

}  // namespace Scripts::Sieges
