#include "Scripts/Units/Spawner/EnemySpawner.h"

#include "Scripts/Core/Extensions/DelayExtensions.h"

namespace Scripts::Units::Spawner {

using Core::Extensions::DelayExtensions;

void EnemySpawner::StartWave(const TowerDefence::Waves::EnemyWave& wave, float delay) {
  std::shared_ptr<const TowerDefence::Waves::EnemyWave> copy = wave.Clone();
  if (delay > 0) {
    StartWaveAfter(std::move(copy), delay, destroyCancellationToken()).Forget();
    return;
  }
  Begin(std::move(copy));
}

engine::Task<void> EnemySpawner::StartWaveAfter(std::shared_ptr<const TowerDefence::Waves::EnemyWave> wave,
                                                float delay, engine::CancellationToken token) {
  if (co_await DelayExtensions::DelayCancelled(delay, token)) co_return;
  Begin(std::move(wave));
}

void EnemySpawner::Begin(std::shared_ptr<const TowerDefence::Waves::EnemyWave> wave) {
  _spawnedEnemiesCount = 0;
  _currentWave = std::move(wave);
  _enemiesSpawned = false;
  _hasWave = true;
}

void EnemySpawner::Stop() {
  _currentWave.reset();
  _enemiesSpawned = false;
  _hasWave = false;
}

}  // namespace Scripts::Units::Spawner
