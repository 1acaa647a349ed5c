#pragma once
// The hero's temporary-upgrade track of one tower-defence level or siege: which experience threshold
// he is working toward. Upgrades taken on the way last until Cancel.
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Components/ParticleSystemExtended.h"
#include "Scripts/Levels/Fwd.h"

namespace Scripts::Units::Player {

class PlayerUnit;

class TemporaryUpgrades {
 public:
  // effect: played on the hero each time he reaches the next level of the track.
  explicit TemporaryUpgrades(PlayerUnit& player, Core::Components::ParticleSystemExtended effect = {});
  TemporaryUpgrades(const TemporaryUpgrades&) = delete;
  TemporaryUpgrades& operator=(const TemporaryUpgrades&) = delete;

  Levels::LevelConfig* LevelConfig() const;
  int CurrentLevelId() const { return _currentLevelId; }
  const Core::Components::ParticleSystemExtended& Effect() const { return _particleSystemExtended; }

  // Starts the track at the level's first threshold: the hero's experience becomes 0 of it. A level
  // without thresholds (a content error, logged) gives a threshold of 1.
  void Setup(Levels::LevelConfig* levelConfig);
  // On to the next threshold (the last repeats), experience back to 0, and the effect on the hero.
  void UpLevel();
  // Ends the track and undoes every upgrade taken on it: the hero's speed and health modifiers go,
  // and the held weapon's modifiers go and its configuration is applied again (a weapon already
  // destroyed is skipped).
  void Cancel();

 private:
  float Threshold() const;

  engine::Ref<PlayerUnit> _player;
  Core::Components::ParticleSystemExtended _particleSystemExtended;
  engine::Ref<Levels::LevelConfig> _levelConfig;
  int _currentLevelId = 0;
};

}  // namespace Scripts::Units::Player
