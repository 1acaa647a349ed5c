#pragma once
// Feeds a siege preset's waves to the enemy spawner one after another, all at the preset's spawn
// point, and raises SiegeCompleted when the last wave is over. One per game scope.
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/TowerDefence/Waves/EnemyWave.h"
#include "Scripts/Units/Spawner/EnemySpawner.h"

namespace Scripts::Sieges {

class EnemySiegePreset;

class EnemySiege {
 public:
  using Inject = void(Units::Spawner::EnemySpawner&);
  explicit EnemySiege(Units::Spawner::EnemySpawner& enemySpawner);
  EnemySiege(const EnemySiege&) = delete;
  EnemySiege& operator=(const EnemySiege&) = delete;

  Units::Spawner::EnemySpawner* EnemySpawner() const { return _enemySpawner.Get(); }
  // The waves still to play, the running one first.
  const std::vector<TowerDefence::Waves::SiegeEnemyWave>& Waves() const { return _waves; }
  bool IsRunning() const { return !_waves.empty(); }

  // After delay seconds of scaled time (none for 0 or less), and only when no siege runs: the
  // preset's first wave starts at once (its own start delay is not used), each later one after its
  // own. No preset, or one without waves, starts nothing. A spawner destroyed during the delay starts
  // nothing.
  void StartSiege(EnemySiegePreset* preset, float delay);
  // The spawner stops, the waves are dropped; no SiegeCompleted follows.
  void Stop();

  engine::Event<> SiegeCompleted;

 private:
  engine::Task<void> StartSiegeAfter(engine::Ref<EnemySiegePreset> preset, float delay);
  void Begin(const EnemySiegePreset& preset);
  void StartNextWaveOrComplete();

  engine::Ref<Units::Spawner::EnemySpawner> _enemySpawner;
  engine::CancellationToken _cancellationToken;
  std::vector<TowerDefence::Waves::SiegeEnemyWave> _waves;
  engine::ScopedConnection _waveCompleted;
};

}  // namespace Scripts::Sieges
