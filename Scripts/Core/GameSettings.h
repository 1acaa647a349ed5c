#pragma once
// GameSettings: the game's main settings asset (one for the whole game, read-only at run time).
// Each field reads through a property of the same name without the underscore.
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Rendering/Fwd.h"
#include "Scripts/Buildings/Nodes/UnlockBuildingType.h"
#include "Scripts/Core/FakeUpgradeMaxValues.h"
#include "Scripts/Core/HapticSettings.h"
#include "Scripts/Core/MessageData.h"
#include "Scripts/Core/ZoomPreset.h"
#include "Scripts/Levels/Fwd.h"
#include "Scripts/Markers/Data/MarkerTemplates.h"
#include "Scripts/Minions/MinionTemplates.h"
#include "Scripts/Sieges/EnemySieges.h"
#include "Scripts/TowerDefence/Triggers/Data/ResourceTemplates.h"
#include "Scripts/Weapons/Fwd.h"

namespace Scripts::Core {

class GameSettings : public engine::Asset {
 public:
  int TargetFrameRate() const { return _targetFrameRate; }
  // The switch is kept for content, but every analytics event is sent.
  bool SendAnalytics() const { return true; }
  bool LogAnalytics() const { return _logAnalytics; }
  // Passed with the average-frame-rate analytics message.
  bool LogAverageFPS() const { return _logAverageFPS; }
  // The tower-defence levels in play order; "Current_Level" indexes it.
  const std::vector<engine::Ref<Levels::LevelConfig>>& AllLevels() const { return _allLevels; }
  // The hero turns toward the camera in the shop zones.
  const engine::Vector3& RotationInUpgradeShop() const { return _rotationInUpgradeShop; }
  float RotationInUpgradeShopDuration() const { return _rotationInUpgradeShopDuration; }
  // Unlocked, purchased and selected at the first start.
  Weapons::Weapon* DefaultWeaponTemplate() const;
  engine::RuntimeAnimatorController* PlayerIdleAnimatorController() const;
  // An enemy's speed is multiplied by this after its first theft.
  float SpeedMultiplierOnStealing() const { return _speedMultiplierOnStealing; }
  float LookAtTargetSpeed() const { return _lookAtTargetSpeed; }
  int MaxEnemyMarkersCount() const { return _maxEnemyMarkersCount; }
  // Siege presets by passed level, lowest minimum first.
  const std::vector<Sieges::EnemySieges>& EnemySiegesList() const { return _enemySieges; }
  // Degrees on the ground plane between a tower's aim and its target within which it fires.
  float TowerAngleToAttack() const { return _towerAngleToAttack; }
  const Minions::MinionTemplates& MinionTemplates() const { return _minionTemplates; }
  // Camera shows of a newly unlocked building and of a newly unlocked pay-in zone.
  float BuildingDemonstrationTime() const { return _buildingDemonstrationTime; }
  float BuildingDemonstrationBlendTime() const { return _buildingDemonstrationBlendTime; }
  float BuildingDemonstrationDelay() const { return _buildingDemonstrationDelay; }
  float TriggerDemonstrationTime() const { return _triggerDemonstrationTime; }
  float TriggerDemonstrationBlendTime() const { return _triggerDemonstrationBlendTime; }
  float TriggerDemonstrationDelay() const { return _triggerDemonstrationDelay; }
  // Every weapon template; the selected one is looked up here by save key.
  const std::vector<engine::Ref<Weapons::Weapon>>& AllPlayerWeapons() const { return _allPlayerWeapons; }
  engine::LayerMask EnemiesMask() const { return _enemiesMask; }
  // Count down before the first wave of a level, and before each later wave.
  bool UseFirstWaveCooldown() const { return _useFirstWaveCooldown; }
  bool UseCooldownBetweenWaves() const { return _useCooldownBetweenWaves; }
  // Downward acceleration of the hero's movement.
  float Gravity() const { return _gravity; }
  // The camera zoom eases toward its target; off, only an immediate zoom moves it.
  bool LerpZoom() const { return _lerpZoom; }
  float ZoomSpeed() const { return _zoomSpeed; }
  const ::Scripts::Core::ZoomPreset& DefaultZoom() const { return _defaultZoom; }
  const ::Scripts::Core::ZoomPreset& TowerDefenceZoom() const { return _towerDefenceZoom; }
  const ::Scripts::Core::ZoomPreset& WeaponShopZoom() const { return _weaponShopZoom; }
  const ::Scripts::Core::ZoomPreset& PlayerUpgradesZoom() const { return _playerUpgradesZoom; }
  const ::Scripts::Core::HapticSettings& HapticSettings() const { return _hapticSettings; }
  const Markers::Data::MarkerTemplates& MarkerTemplates() const { return _markerTemplates; }
  const ::Scripts::Core::MessageData& WaveCompletedMessage() const { return _waveCompletedMessage; }
  const ::Scripts::Core::MessageData& LevelCompletedMessage() const { return _levelCompletedMessage; }
  const ::Scripts::Core::MessageData& LevelLoseMessage() const { return _levelLoseMessage; }
  const ::Scripts::Core::MessageData& SiegeCompletedMessage() const { return _siegeCompletedMessage; }
  const TowerDefence::Triggers::Data::ResourceTemplates& ResourceTemplates() const { return _resourceTemplates; }
  // What buying a tower upgrade unlocks.
  Buildings::Nodes::UnlockBuildingType TowerUnlockType() const { return _towerUnlockType; }
  const ::Scripts::Core::FakeUpgradeMaxValues& FakeUpgradeMaxValues() const { return _fakeUpgradeMaxValues; }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_targetFrameRate", _targetFrameRate);
    v("_sendAnalytics", _sendAnalytics);
    v("_logAnalytics", _logAnalytics);
    v("_logAverageFPS", _logAverageFPS);
    v("_allLevels", _allLevels);
    v("_rotationInUpgradeShop", _rotationInUpgradeShop);
    v("_rotationInUpgradeShopDuration", _rotationInUpgradeShopDuration);
    v("_defaultWeaponTemplate", _defaultWeaponTemplate);
    v("_playerIdleAnimatorController", _playerIdleAnimatorController);
    v("_speedMultiplierOnStealing", _speedMultiplierOnStealing);
    v("_lookAtTargetSpeed", _lookAtTargetSpeed);
    v("_maxEnemyMarkersCount", _maxEnemyMarkersCount);
    v("_enemySieges", _enemySieges);
    v("_towerAngleToAttack", _towerAngleToAttack);
    v("_minionTemplates", _minionTemplates);
    v("_buildingDemonstrationTime", _buildingDemonstrationTime);
    v("_buildingDemonstrationBlendTime", _buildingDemonstrationBlendTime);
    v("_buildingDemonstrationDelay", _buildingDemonstrationDelay);
    v("_triggerDemonstrationTime", _triggerDemonstrationTime);
    v("_triggerDemonstrationBlendTime", _triggerDemonstrationBlendTime);
    v("_triggerDemonstrationDelay", _triggerDemonstrationDelay);
    v("_allPlayerWeapons", _allPlayerWeapons);
    v("_enemiesMask", _enemiesMask);
    v("_useFirstWaveCooldown", _useFirstWaveCooldown);
    v("_useCooldownBetweenWaves", _useCooldownBetweenWaves);
    v("_gravity", _gravity);
    v("_lerpZoom", _lerpZoom);
    v("_zoomSpeed", _zoomSpeed);
    v("_defaultZoom", _defaultZoom);
    v("_towerDefenceZoom", _towerDefenceZoom);
    v("_weaponShopZoom", _weaponShopZoom);
    v("_playerUpgradesZoom", _playerUpgradesZoom);
    v("_hapticSettings", _hapticSettings);
    v("_markerTemplates", _markerTemplates);
    v("_waveCompletedMessage", _waveCompletedMessage);
    v("_levelCompletedMessage", _levelCompletedMessage);
    v("_levelLoseMessage", _levelLoseMessage);
    v("_siegeCompletedMessage", _siegeCompletedMessage);
    v("_resourceTemplates", _resourceTemplates);
    v("_towerUnlockType", _towerUnlockType);
    v("_fakeUpgradeMaxValues", _fakeUpgradeMaxValues);
  }

 private:
  int _targetFrameRate = 300;
  bool _sendAnalytics = true;
  bool _logAnalytics = true;
  bool _logAverageFPS = true;
  std::vector<engine::Ref<Levels::LevelConfig>> _allLevels;
  engine::Vector3 _rotationInUpgradeShop{0, 180, 0};
  float _rotationInUpgradeShopDuration = 0.5f;
  engine::Ref<Weapons::Weapon> _defaultWeaponTemplate;
  engine::Ref<engine::RuntimeAnimatorController> _playerIdleAnimatorController;
  float _speedMultiplierOnStealing = 0.75f;
  float _lookAtTargetSpeed = 5;
  int _maxEnemyMarkersCount = 3;
  std::vector<Sieges::EnemySieges> _enemySieges;
  float _towerAngleToAttack = 20;
  Minions::MinionTemplates _minionTemplates;
  float _buildingDemonstrationTime = 2;
  float _buildingDemonstrationBlendTime = 1;
  float _buildingDemonstrationDelay = 1;
  float _triggerDemonstrationTime = 2;
  float _triggerDemonstrationBlendTime = 1;
  float _triggerDemonstrationDelay = 1;
  std::vector<engine::Ref<Weapons::Weapon>> _allPlayerWeapons;
  engine::LayerMask _enemiesMask;
  bool _useFirstWaveCooldown = false;
  bool _useCooldownBetweenWaves = false;
  float _gravity = 10;
  bool _lerpZoom = true;
  float _zoomSpeed = 1;
  ::Scripts::Core::ZoomPreset _defaultZoom;
  ::Scripts::Core::ZoomPreset _towerDefenceZoom;
  ::Scripts::Core::ZoomPreset _weaponShopZoom;
  ::Scripts::Core::ZoomPreset _playerUpgradesZoom;
  ::Scripts::Core::HapticSettings _hapticSettings;
  Markers::Data::MarkerTemplates _markerTemplates;
  ::Scripts::Core::MessageData _waveCompletedMessage;
  ::Scripts::Core::MessageData _levelCompletedMessage;
  ::Scripts::Core::MessageData _levelLoseMessage;
  ::Scripts::Core::MessageData _siegeCompletedMessage;
  TowerDefence::Triggers::Data::ResourceTemplates _resourceTemplates;
  Buildings::Nodes::UnlockBuildingType _towerUnlockType = Buildings::Nodes::UnlockBuildingType::Trigger;
  ::Scripts::Core::FakeUpgradeMaxValues _fakeUpgradeMaxValues;
};

}  // namespace Scripts::Core
