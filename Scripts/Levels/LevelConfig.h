#pragma once
// One tower-defence level's settings; the game's level list holds them in play order. Every level
// has at least one wave and one temporary-upgrade level.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Levels/PlayerTemporaryUpgradeLevel.h"
#include "Scripts/TowerDefence/Triggers/Data/ResourceData.h"
#include "Scripts/TowerDefence/Waves/EnemyWave.h"
#include "Scripts/Upgrades/PlayerUpgradesPreset.h"

namespace Scripts::Levels {

class LevelConfig : public engine::Asset {
 public:
  // The temporary upgrades offered in this level.
  Upgrades::PlayerUpgradesPreset* PlayerUpgradesPreset() const { return _playerUpgradesPreset.Get(); }
  const std::vector<PlayerTemporaryUpgradeLevel>& PlayerUpgradeLevels() const { return _playerUpgradeLevels; }
  const std::vector<TowerDefence::Triggers::Data::ResourceData>& RewardDatas() const { return _rewardDatas; }
  float StartTimerDelay() const { return _startTimerDelay; }
  float ShowWaveMessageDelay() const { return _showWaveMessageDelay; }
  // Kept for content; the lose window waits ShowWaveMessageDelay like the other windows.
  float ShowLoseMessageDelay() const { return _showLoseMessageDelay; }
  int StartFirstWaveCooldown() const { return _startFirstWaveCooldown; }
  int StartWaveCooldown() const { return _startWaveCooldown; }
  bool HasBoss() const { return _hasBoss; }
  const std::vector<TowerDefence::Waves::TowerDefenceEnemyWave>& EnemyWaves() const { return _enemyWaves; }

  // The asset's name without " [Config]", for analytics texts.
  std::string GetLevelName() const {
    static constexpr std::string_view kSuffix = " [Config]";
    std::string levelName = name();
    for (size_t at = levelName.find(kSuffix); at != std::string::npos; at = levelName.find(kSuffix, at))
      levelName.erase(at, kSuffix.size());
    return levelName;
  }

  // A level without a wave could never be won.
  std::string Validate() const {
    return _enemyWaves.empty() ? "field '_enemyWaves': level '" + name() + "' has no wave" : std::string();
  }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_playerUpgradesPreset", _playerUpgradesPreset);
    v("_playerUpgradeLevels", _playerUpgradeLevels);
    v("_rewardDatas", _rewardDatas);
    v("_startTimerDelay", _startTimerDelay);
    v("_showWaveMessageDelay", _showWaveMessageDelay);
    v("_showLoseMessageDelay", _showLoseMessageDelay);
    v("_startFirstWaveCooldown", _startFirstWaveCooldown);
    v("_startWaveCooldown", _startWaveCooldown);
    v("_hasBoss", _hasBoss);
    v("_enemyWaves", _enemyWaves);
  }

 private:
  engine::Ref<Upgrades::PlayerUpgradesPreset> _playerUpgradesPreset;
  std::vector<PlayerTemporaryUpgradeLevel> _playerUpgradeLevels;
  std::vector<TowerDefence::Triggers::Data::ResourceData> _rewardDatas;
  float _startTimerDelay = 1;
  float _showWaveMessageDelay = 1;
  float _showLoseMessageDelay = 1;
  int _startFirstWaveCooldown = 5;
  int _startWaveCooldown = 3;
  bool _hasBoss = true;
  std::vector<TowerDefence::Waves::TowerDefenceEnemyWave> _enemyWaves;
};

}  // namespace Scripts::Levels
