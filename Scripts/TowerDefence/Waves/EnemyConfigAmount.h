/*
 * Pairs an enemy config with a count; EnemiesPreset adds these counts up for its total.
 */
#pragma once
// How many enemies of one kind a preset sends.
#include "Engine/Core/Ref.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"

namespace Scripts::TowerDefence::Waves {

class EnemyConfigAmount {
 public:
  EnemyConfigAmount() = default;
  EnemyConfigAmount(Units::Base::Configs::EnemyConfig* enemyConfig, int count) : _enemyConfig(enemyConfig), _count(count) {}

  Units::Base::Configs::EnemyConfig* EnemyConfig() const { return _enemyConfig.Get(); }
  int Count() const { return _count; }

  template <class V>
  void Fields(V& v) {
    v("_enemyConfig", _enemyConfig);
    v("_count", _count);
  }

 private:
  engine::Ref<Units::Base::Configs::EnemyConfig> _enemyConfig;
  // An entry whose count is never set stands for one enemy, so three such entries add 3 to the
  // preset's total.
  int _count = 1;
};

}  // namespace Scripts::TowerDefence::Waves
