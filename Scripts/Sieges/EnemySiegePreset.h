#pragma once
// One kind of raid: how long the countdown before it runs, where its enemies appear, its waves and
// the rewards of its window.
#include <string>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Scripts/TowerDefence/Triggers/Data/ResourceData.h"
#include "Scripts/TowerDefence/Waves/EnemyWave.h"
#include "Scripts/Units/Spawner/SpawnPointKey.h"

namespace Scripts::Sieges {

class EnemySiegePreset : public engine::Asset {
 public:
  // Bounds, in seconds, of the drawn countdown before the siege starts.
  const engine::Vector2& StartSiegeCooldown() const { return _randomStartSiegeCooldown; }
  // Kept for content: the choice of preset reads the EnemySieges entry's minimum instead.
  int MinPassedLevel() const { return _minPassedLevel; }
  Units::Spawner::SpawnPointKey* EnemySpawnPoint() const { return _enemySpawnPoint.Get(); }
  const std::vector<TowerDefence::Triggers::Data::ResourceData>& Reward() const { return _reward; }
  const std::vector<TowerDefence::Waves::SiegeEnemyWave>& EnemyWaves() const { return _enemyWaves; }

  // A siege without a wave would never end: the spawner is given nothing to complete.
  std::string Validate() const {
    return _enemyWaves.empty() ? "field '_enemyWaves': siege '" + name() + "' has no wave" : std::string();
  }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_randomStartSiegeCooldown", _randomStartSiegeCooldown);
    v("_minPassedLevel", _minPassedLevel);
    v("_enemySpawnPoint", _enemySpawnPoint);
    v("_reward", _reward);
    v("_enemyWaves", _enemyWaves);
  }

 private:
  engine::Vector2 _randomStartSiegeCooldown{60, 120};
  int _minPassedLevel = 0;
  engine::Ref<Units::Spawner::SpawnPointKey> _enemySpawnPoint;
  std::vector<TowerDefence::Triggers::Data::ResourceData> _reward;
  std::vector<TowerDefence::Waves::SiegeEnemyWave> _enemyWaves;
};

}  // namespace Scripts::Sieges
