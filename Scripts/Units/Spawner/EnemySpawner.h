#pragma once
// Turns an enemy wave into enemies, preset after preset, and reports WaveCompleted once the whole
// wave has been spawned and every spawned enemy has died or escaped. The tower-defence state and the
// siege start waves; a siege forces one spawn point on every preset.
#include <memory>

#include "Engine/Async/Task.h"
#include "Engine/Content/References.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/TowerDefence/Waves/EnemyWave.h"
#include "Scripts/Units/Spawner/SpawnPointKey.h"

namespace Scripts::Units::Spawner {

class EnemySpawner : public engine::Behaviour {
 public:
  // After delay seconds of scaled time (none for 0 or less), the wave replaces whatever ran before:
  // counters and lists start again and spawning begins. A spawner destroyed during the delay starts
  // nothing. The wave is copied, so the caller's record may change afterwards.
  virtual void StartWave(const TowerDefence::Waves::EnemyWave& wave, float delay);
  // Nothing more spawns; enemies already out stay, and their end raises no WaveCompleted.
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

  // The last enemy of the wave has been spawned.
  engine::Event<> EnemiesSpawned;
  engine::Event<> WaveCompleted;

  template <class V>
  void Fields(V& v) {
    v("_directionArrowLifetime", _directionArrowLifetime);
  }

 private:
  engine::Task<void> StartWaveAfter(std::shared_ptr<const TowerDefence::Waves::EnemyWave> wave, float delay,
                                    engine::CancellationToken token);
  void Begin(std::shared_ptr<const TowerDefence::Waves::EnemyWave> wave);

  float _directionArrowLifetime = 8;
  engine::Ref<SpawnPointKey> _immediateSpawnPoint;
  bool _spawnPointOverride = false;
  std::shared_ptr<const TowerDefence::Waves::EnemyWave> _currentWave;
  int _spawnedEnemiesCount = 0;
  bool _enemiesSpawned = false;
  bool _hasWave = false;
};

}  // namespace Scripts::Units::Spawner
