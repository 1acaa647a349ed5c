/*
 * Holds an enemy kind's tuning values as data without behaviour. A visitor passed to Fields reads
 * or fills the private members by key, and the getters expose them read-only. Nothing here checks
 * or clamps a value, so ranges and signs are up to the data. To add a setting, give it a member
 * with an initial value, a getter and a line in Fields.
 */
#pragma once
// The settings of one kind of enemy; a wave names the kinds it sends.
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Abilities/AbilitySettings.h"
#include "Scripts/Idler/IdlerInventoryConfig.h"
#include "Scripts/Pickups/Pickup.h"
#include "Scripts/Units/Base/Configs/UnitConfig.h"

namespace Scripts::Units::Base::Configs {

class EnemyConfig : public UnitConfig {
 public:
  // Damage dealt to the hero on contact.
  const Abilities::DamageSettings& PlayerCollisionDamageSettings() const { return _playerCollisionDamageSettings; }
  const Abilities::SpeedSettings& SpeedSettings() const { return _speedSettings; }
  // Navigation stopping distance, also the arrival test.
  float DistanceToStopAgent() const { return _distanceToStopAgent; }
  // Distance to its arrival point at which stealing starts.
  float DistanceToStealing() const { return _distanceToStealing; }
  float LookAtPlayerYOffset() const { return _lookAtPlayerYOffset; }
  float UpdateDestinationCooldown() const { return _updateDestinationCooldown; }
  // The initial values make this check more frequent than the destination update: 0.15 against
  // 0.25, so five checks take as long as three updates.
  float CheckDistanceCooldown() const { return _checkDistanceCooldown; }
  // (min, max) experience of the experience pickup it drops.
  const engine::Vector2& RandomExperience() const { return _randomExperience; }
  // Layout and capacity of the stolen stack.
  Idler::IdlerInventoryConfig* InventoryConfig() const { return _inventoryConfig.Get(); }
  // (min, max) scatter distance of stolen items on death.
  const engine::Vector2& StolenItemSpreadRadius() const { return _stolenItemSpreadRadius; }
  float StolenItemDropDuration() const { return _stolenItemDropDuration; }
  float StolenItemFlyToPlayerDuration() const { return _stolenItemFlyToPlayerDuration; }
  float StolenItemFlyToPlayerDelay() const { return _stolenItemFlyToPlayerDelay; }
  float StolenItemJumpPower() const { return _stolenItemJumpPower; }
  // Null until a template is assigned, so callers must test it before making a pickup; the same
  // holds for InventoryConfig().
  Pickups::Pickup* PickupOnDeathTemplate() const { return _pickupOnDeathTemplate.Get(); }
  const engine::Vector3& PickupSpawnOffset() const { return _pickupSpawnOffset; }
  // (min, max) scatter radius of dropped pickups.
  const engine::Vector2& PickupSpawnRadius() const { return _pickupSpawnRadius; }
  int PickupSpawnCount() const { return _pickupSpawnCount; }

  // The keys are plain strings, separate from the member names: renaming a member alone leaves its
  // key as it was, while changing a key breaks the match with data stored under the old one.
  template <class V>
  void Fields(V& v) {
    // Visits the base settings first; without this call the visitor would not reach them through
    // this class.
    UnitConfig::Fields(v);
    v("_playerCollisionDamageSettings", _playerCollisionDamageSettings);
    v("_speedSettings", _speedSettings);
    v("_distanceToStopAgent", _distanceToStopAgent);
    v("_distanceToStealing", _distanceToStealing);
    v("_lookAtPlayerYOffset", _lookAtPlayerYOffset);
    v("_updateDestinationCooldown", _updateDestinationCooldown);
    v("_checkDistanceCooldown", _checkDistanceCooldown);
    v("_randomExperience", _randomExperience);
    v("_inventoryConfig", _inventoryConfig);
    v("_stolenItemSpreadRadius", _stolenItemSpreadRadius);
    v("_stolenItemDropDuration", _stolenItemDropDuration);
    v("_stolenItemFlyToPlayerDuration", _stolenItemFlyToPlayerDuration);
    v("_stolenItemFlyToPlayerDelay", _stolenItemFlyToPlayerDelay);
    v("_stolenItemJumpPower", _stolenItemJumpPower);
    v("_pickupOnDeathTemplate", _pickupOnDeathTemplate);
    v("_pickupSpawnOffset", _pickupSpawnOffset);
    v("_pickupSpawnRadius", _pickupSpawnRadius);
    v("_pickupSpawnCount", _pickupSpawnCount);
  }

 private:
  Abilities::DamageSettings _playerCollisionDamageSettings;
  Abilities::SpeedSettings _speedSettings;
  // These initial values stay in force for a setting that no visitor writes. Here the stopping
  // distance of 0.1 lies inside the stealing distance of 0.5, so an enemy 0.4 away is within
  // stealing range but has not yet reached its stop.
  float _distanceToStopAgent = 0.1f;
  float _distanceToStealing = 0.5f;
  float _lookAtPlayerYOffset = 0;
  float _updateDestinationCooldown = 0.25f;
  float _checkDistanceCooldown = 0.15f;
  // In the (min, max) pairs x is the minimum and y the maximum, and the data must keep them in
  // that order. Left at {0, 0}, the range holds only zero experience.
  engine::Vector2 _randomExperience{0, 0};
  engine::Ref<Idler::IdlerInventoryConfig> _inventoryConfig;
  engine::Vector2 _stolenItemSpreadRadius{1, 4};
  float _stolenItemDropDuration = 0.4f;
  float _stolenItemFlyToPlayerDuration = 0.4f;
  float _stolenItemFlyToPlayerDelay = 0.1f;
  float _stolenItemJumpPower = 1;
  engine::Ref<Pickups::Pickup> _pickupOnDeathTemplate;
  engine::Vector3 _pickupSpawnOffset{0, 0, 0};
  engine::Vector2 _pickupSpawnRadius{2, 5};
  int _pickupSpawnCount = 1;
};

}  // namespace Scripts::Units::Base::Configs
