#pragma once
// The hero's settings asset.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Physics/LayerMask.h"
#include "Scripts/Abilities/AbilitySettings.h"
#include "Scripts/Idler/IdlerInventoryConfig.h"
#include "Scripts/Progression/PlayerData.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/Units/Base/Configs/UnitConfig.h"
#include "Scripts/Units/Player/PlayerMovementSettings.h"
#include "Scripts/Weapons/Data/FakeUpgradePlayerValues.h"

namespace Scripts::Units::Base::Configs {

class PlayerConfig : public UnitConfig {
 public:
  // Key of the hero's saved record.
  Progression::SaveKey* SaveKey() const { return _saveKey.Get(); }
  // Layers of the resource sources, for the gathering tool.
  engine::LayerMask SourceMask() const { return _sourceMask; }
  float CheckForEnemiesCooldown() const { return _checkForEnemiesCooldown; }
  float MinLookAtEnemyPercentToAttack() const { return _minLookAtEnemyPercentToAttack; }
  float TimeToApplyAimingAnimation() const { return _timeToApplyAimingAnimation; }
  const Player::PlayerMovementSettings& MovementSettings() const { return _movementSettings; }
  // Carried-stack layout per hero stack level (level 1 first).
  const std::vector<engine::Ref<Idler::IdlerInventoryConfig>>& IdlerInventoryLevels() const { return _idlerInventoryLevels; }
  // Speed per hero speed level (level 1 first).
  const std::vector<Abilities::SpeedSettings>& SpeedLevels() const { return _speedLevels; }
  // Display values of the upgrade windows per hero level.
  const std::vector<Weapons::Data::FakeUpgradePlayerValues>& FakeUpgradePlayerValuesList() const {
    return _fakeUpgradePlayerValues;
  }

  // The entries of the record's current levels. The record keeps its levels within the lists; a
  // config without levels gives the default speed and no stack layout.
  const Abilities::SpeedSettings& GetCurrentSpeedSettings(const Progression::PlayerData& data) const;
  Idler::IdlerInventoryConfig* GetCurrentInventoryConfig(const Progression::PlayerData& data) const;

  template <class V>
  void Fields(V& v) {
    UnitConfig::Fields(v);
    v("_saveKey", _saveKey);
    v("_sourceMask", _sourceMask);
    v("_checkForEnemiesCooldown", _checkForEnemiesCooldown);
    v("_minLookAtEnemyPercentToAttack", _minLookAtEnemyPercentToAttack);
    v("_timeToApplyAimingAnimation", _timeToApplyAimingAnimation);
    v("_movementSettings", _movementSettings);
    v("_idlerInventoryLevels", _idlerInventoryLevels);
    v("_speedLevels", _speedLevels);
    v("_fakeUpgradePlayerValues", _fakeUpgradePlayerValues);
  }

 private:
  engine::Ref<Progression::SaveKey> _saveKey;
  engine::LayerMask _sourceMask;
  float _checkForEnemiesCooldown = 0.2f;
  float _minLookAtEnemyPercentToAttack = 0.8f;
  float _timeToApplyAimingAnimation = 0.25f;
  Player::PlayerMovementSettings _movementSettings;
  std::vector<engine::Ref<Idler::IdlerInventoryConfig>> _idlerInventoryLevels;
  std::vector<Abilities::SpeedSettings> _speedLevels;
  std::vector<Weapons::Data::FakeUpgradePlayerValues> _fakeUpgradePlayerValues;
};

}  // namespace Scripts::Units::Base::Configs
