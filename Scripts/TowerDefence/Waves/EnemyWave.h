/*
 * Gives two kinds of wave one interface, through which a caller can list presets, count enemies
 * and copy a wave without knowing its kind. Each kind keeps its presets by value in a vector of
 * its own type, and a shared helper turns that vector into base pointers. The enemy total is built
 * on that same list, so a new kind only has to supply the list and the copy.
 */
#pragma once
// An enemy wave: the presets it sends, one after another. A tower-defence wave carries the rewards
// of its wave window; a siege wave the pause before it starts.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/TowerDefence/Triggers/Data/ResourceData.h"
#include "Scripts/TowerDefence/Waves/EnemiesPreset.h"

namespace Scripts::TowerDefence::Waves {

class EnemyWave {
 public:
  virtual ~EnemyWave() = default;

  // The pointers lead into the wave's own vector: they hold only while the wave lives and that
  // vector is unchanged. A clone has its own presets, so ask it for its own list.
  virtual std::vector<const EnemiesPreset*> GetEnemyPresets() const = 0;
  // A copy of the same kind, for a spawner that runs the wave after its asset moved on.
  virtual std::unique_ptr<EnemyWave> Clone() const = 0;
  // Sums over the presets: one with entries of 3 and 2 and another with 5 give 10; a wave without
  // presets gives 0.
  virtual int GetTotalEnemiesCount() const {
    int count = 0;
    for (const EnemiesPreset* preset : GetEnemyPresets()) count += preset->GetEnemiesCount();
    return count;
  }

  template <class V>
  void Fields(V& v) {
    v("_title", _title);
  }

 protected:
  // Copying is protected, so outside code copies through Clone and cannot assign one kind of wave
  // to another through the base.
  EnemyWave() = default;
  EnemyWave(const EnemyWave&) = default;
  EnemyWave& operator=(const EnemyWave&) = default;

 private:
  std::string _title;
};

namespace detail {
template <class P>
std::vector<const EnemiesPreset*> PresetPointers(const std::vector<P>& presets) {
  std::vector<const EnemiesPreset*> pointers;
  pointers.reserve(presets.size());
  // The reference matters: a by-value loop variable would leave pointers to a dead local.
  for (const P& preset : presets) pointers.push_back(&preset);
  return pointers;
}
}  // namespace detail

class TowerDefenceEnemyWave : public EnemyWave {
 public:
  const std::vector<Triggers::Data::ResourceData>& RewardDatas() const { return _reward; }
  const std::vector<TowerDefenceEnemiesPreset>& EnemiesArray() const { return _enemiesArray; }

  std::vector<const EnemiesPreset*> GetEnemyPresets() const override { return detail::PresetPointers(_enemiesArray); }
  std::unique_ptr<EnemyWave> Clone() const override { return std::make_unique<TowerDefenceEnemyWave>(*this); }

  template <class V>
  void Fields(V& v) {
    EnemyWave::Fields(v);
    v("_reward", _reward);
    v("_enemiesArray", _enemiesArray);
  }

 private:
  std::vector<Triggers::Data::ResourceData> _reward;
  std::vector<TowerDefenceEnemiesPreset> _enemiesArray;
};

class SiegeEnemyWave : public EnemyWave {
 public:
  float StartWaveDelay() const { return _startWaveDelay; }
  const std::vector<SiegeEnemiesPreset>& EnemiesArray() const { return _enemiesArray; }

  std::vector<const EnemiesPreset*> GetEnemyPresets() const override { return detail::PresetPointers(_enemiesArray); }
  std::unique_ptr<EnemyWave> Clone() const override { return std::make_unique<SiegeEnemyWave>(*this); }

  template <class V>
  void Fields(V& v) {
    EnemyWave::Fields(v);
    v("_startWaveDelay", _startWaveDelay);
    v("_enemiesArray", _enemiesArray);
  }

 private:
  float _startWaveDelay = 0;
  std::vector<SiegeEnemiesPreset> _enemiesArray;
};

}  // namespace Scripts::TowerDefence::Waves
