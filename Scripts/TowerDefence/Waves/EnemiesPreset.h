#pragma once
// A group of enemies spawned one by one (or all at once with no cool-down), followed by a pause
// before the next preset of its wave may start.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/TowerDefence/Waves/EnemyConfigAmount.h"
#include "Scripts/Units/Spawner/SpawnPointKey.h"

namespace Scripts::TowerDefence::Waves {

class EnemiesPreset {
 public:
  virtual ~EnemiesPreset() = default;

  float SpawnCooldown() const { return _spawnCooldown; }
  float DelayToStartNextEnemiesPreset() const { return _delayToStartNextEnemiesPreset; }
  const std::vector<EnemyConfigAmount>& EnemyGroup() const { return _enemyGroup; }

  int GetEnemiesCount() const {
    int count = 0;
    for (const EnemyConfigAmount& amount : _enemyGroup) count += amount.Count();
    return count;
  }

  template <class V>
  void Fields(V& v) {
    v("_spawnCooldown", _spawnCooldown);
    v("_delayToStartNextEnemiesPreset", _delayToStartNextEnemiesPreset);
    v("_enemyGroup", _enemyGroup);
  }

 protected:
  EnemiesPreset() = default;
  EnemiesPreset(const EnemiesPreset&) = default;
  EnemiesPreset& operator=(const EnemiesPreset&) = default;

 private:
  float _spawnCooldown = 0.5f;
  float _delayToStartNextEnemiesPreset = 0;
  std::vector<EnemyConfigAmount> _enemyGroup;
};

class TowerDefenceEnemiesPreset : public EnemiesPreset {
 public:
  Units::Spawner::SpawnPointKey* SpawnPoint() const { return _spawnPoint.Get(); }

  template <class V>
  void Fields(V& v) {
    EnemiesPreset::Fields(v);
    v("_spawnPoint", _spawnPoint);
  }

 private:
  engine::Ref<Units::Spawner::SpawnPointKey> _spawnPoint;
};

// A siege forces one spawn point on all its presets.
class SiegeEnemiesPreset : public EnemiesPreset {};

}  // namespace Scripts::TowerDefence::Waves
