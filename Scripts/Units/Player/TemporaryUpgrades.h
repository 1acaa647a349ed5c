#pragma once
// The hero's temporary-upgrade track of one tower-defence level or siege: which experience threshold
// he is working toward. Upgrades taken on the way last until Cancel.
#include "Engine/Core/Ref.h"
#include "Scripts/Levels/LevelConfig.h"

namespace Scripts::Units::Player {

class PlayerUnit;

class TemporaryUpgrades {
 public:
  explicit TemporaryUpgrades(PlayerUnit& player);
  TemporaryUpgrades(const TemporaryUpgrades&) = delete;
  TemporaryUpgrades& operator=(const TemporaryUpgrades&) = delete;

  Levels::LevelConfig* LevelConfig() const { return _levelConfig.Get(); }
  int CurrentLevelId() const { return _currentLevelId; }

  // Starts the track at the level's first threshold: the hero's experience becomes 0 of it. A level
  // without thresholds (a content error, logged) gives a threshold of 1.
  void Setup(Levels::LevelConfig* levelConfig);
  // On to the next threshold (the last repeats), experience back to 0.
  void UpLevel();
  // Ends the track and undoes every upgrade taken on it: the hero's speed and health modifiers and
  // the held weapon's modifiers go (a weapon already destroyed is skipped).
  void Cancel();

 private:
  float Threshold() const;

  engine::Ref<PlayerUnit> _player;
  engine::Ref<Levels::LevelConfig> _levelConfig;
  int _currentLevelId = 0;
};

}  // namespace Scripts::Units::Player
