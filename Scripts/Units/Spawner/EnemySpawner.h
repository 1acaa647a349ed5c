#pragma once
// Turns an enemy wave into enemies, preset after preset, and reports WaveCompleted once the whole
// wave has been spawned and every spawned enemy has died or escaped. The tower-defence state and the
// siege start waves; a siege forces one spawn point on every preset. Spawning pauses while no
// warehouse or mine holds stock.
#include <memory>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
// Construct's parameters are complete here: registering the spawner instantiates its injection.
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/TowerDefence/Waves/EnemyWave.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Spawner/EnemyFactory.h"
#include "Scripts/Units/Spawner/EnemySpawnPoints.h"
#include "Scripts/Units/Spawner/SpawnPointKey.h"

namespace Scripts::Buildings {
class ResourceContainers;
}
namespace Scripts::Units {
class EnemyUnit;
}
namespace Scripts::Units::Base::Configs {
class EnemyConfig;
}

namespace Scripts::Units::Spawner {

// The progress of one preset of the running wave.
struct EnemiesSpawnData {
  explicit EnemiesSpawnData(const TowerDefence::Waves::EnemiesPreset* preset) : EnemiesPreset(preset) {}

  const TowerDefence::Waves::EnemiesPreset* EnemiesPreset;
  float DelayToSpawnEnemy = 0;
  float DelayToNextEnemiesGroup = 0;
  int SpawnedEnemiesCount = 0;
  bool DelayToNextEnemiesGroupInUse = false;
};

class EnemySpawner : public engine::Behaviour {
 public:
  static constexpr float kDefaultDirectionArrowLifetime = 8;

  void Construct(EnemyFactory& enemyFactory, EnemySpawnPoints& enemySpawnPoints, Player::PlayerUnit& playerUnit,
                 Markers::MarkersManager& markersManager, engine::IObjectResolver& resolver);

  // After delay seconds of scaled time (none for 0 or less), the wave replaces whatever ran before:
  // counters and lists start again and spawning begins. A spawner destroyed during the delay starts
  // nothing. The wave is copied, so the caller's record may change afterwards. A wave of no enemies
  // completes in the spawner's next frame.
  virtual void StartWave(const TowerDefence::Waves::EnemyWave& wave, float delay);
  // Nothing more spawns, nor does a start still waiting for its delay; enemies already out stay, and
  // their end raises no WaveCompleted.
  virtual void Stop();

  void SetSpawnPoint(SpawnPointKey* spawnPoint) {
    _immediateSpawnPoint = spawnPoint;
    _spawnPointOverride = true;
  }
  void UnsetSpawnPoint() { _spawnPointOverride = false; }
  bool SpawnPointOverride() const { return _spawnPointOverride; }

  bool HasWave() const { return _hasWave; }
  const TowerDefence::Waves::EnemyWave* CurrentWave() const { return _currentWave.get(); }
  bool AllEnemiesWereSpawned() const { return _hasWave && _enemiesSpawned; }
  // Enemies spawned in the current wave so far.
  int SpawnedEnemiesCount() const { return _spawnedEnemiesCount; }
  // Enemies of the current wave still alive and not escaped.
  int AliveEnemiesCount() const { return static_cast<int>(_spawnedEnemies.size()); }
  float DirectionArrowLifetime() const { return _directionArrowLifetime; }

  // The last enemy of the wave has been spawned.
  engine::Event<> EnemiesSpawned;
  engine::Event<> WaveCompleted;

  void Start() override;
  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("_directionArrowLifetime", _directionArrowLifetime);
  }

 private:
  struct SpawnedEnemy {
    engine::Ref<EnemyUnit> enemy;
    engine::ScopedConnection deathPerformed;
    engine::ScopedConnection ranAway;
  };

  engine::Task<void> StartWaveAfter(std::shared_ptr<const TowerDefence::Waves::EnemyWave> wave, float delay,
                                    int stopCount, engine::CancellationToken token);
  void Begin(std::shared_ptr<const TowerDefence::Waves::EnemyWave> wave);

  void HandleSpawnDatas(float deltaTime);
  const SpawnPointKey* SpawnKeyOf(const TowerDefence::Waves::EnemiesPreset& preset) const;
  // The whole wave is out: EnemiesSpawned, and WaveCompleted when none of it is left.
  void FinishSpawning();
  void SpawnNextEnemy(EnemiesSpawnData& data, UnitSpawnPoint& spawnPoint);
  void SpawnEnemy(Base::Configs::EnemyConfig* config, UnitSpawnPoint& spawnPoint);
  void ShowSpawnPointArrow(UnitSpawnPoint& spawnPoint);
  void Watch(EnemyUnit& enemy);
  void OnEnemyDeath(engine::Ref<EnemyUnit> enemy);
  void OnEnemyRanAway(engine::Ref<EnemyUnit> enemy) { OnEnemyDeath(enemy); }

  float _directionArrowLifetime = kDefaultDirectionArrowLifetime;
  std::vector<SpawnedEnemy> _spawnedEnemies;
  std::vector<EnemiesSpawnData> _enemiesSpawnDatas;
  // The factory, the markers manager and the resolver belong to the game scope's container, which
  // outlives the scene's components.
  EnemyFactory* _enemyFactory = nullptr;
  engine::Ref<EnemySpawnPoints> _enemySpawnPoints;
  engine::Ref<Player::PlayerUnit> _playerUnit;
  Markers::MarkersManager* _markersManager = nullptr;
  engine::IObjectResolver* _resolver = nullptr;
  engine::Ref<SpawnPointKey> _immediateSpawnPoint;
  bool _spawnPointOverride = false;
  std::shared_ptr<const TowerDefence::Waves::EnemyWave> _currentWave;
  int _totalEnemiesCount = 0;
  int _spawnedEnemiesCount = 0;
  bool _enemiesSpawned = false;
  bool _hasWave = false;
  // Bumped by every start and stop, so a spawn step that started one can tell its lists were reset.
  int _waveVersion = 0;
  // Bumped by every stop, so that a delayed start asked for before it starts nothing.
  int _stopCount = 0;
  engine::Ref<Buildings::ResourceContainers> _resourceContainers;
};

}  // namespace Scripts::Units::Spawner
