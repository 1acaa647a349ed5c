/*
 * Keeps each setting in a private field that const accessors hand out, so code that reads a config
 * cannot change it through them. The one way to write the fields from outside is the Fields
 * template, which passes each member to a visitor under a string key. Numbers, flags and enums
 * carry initialisers that stand until a visitor writes them, while references, offsets and nested
 * settings start as their own types make them. TowerAttack's cycle is described by the attack,
 * slow and chain values.
 */
#pragma once
// The settings of one tower kind at one level: its model, effects, attack kind, turning and numbers.
#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Tween/Ease.h"
#include "Scripts/Abilities/AbilitySettings.h"
#include "Scripts/Abilities/Cooldown/CooldownSettings.h"
#include "Scripts/TowerDefence/Towers/TowerAttackRadiusType.h"
#include "Scripts/TowerDefence/Towers/TowerAttackType.h"
#include "Scripts/TowerDefence/Towers/TowerProjectile.h"
#include "Scripts/TowerDefence/Towers/TowerView.h"
#include "Scripts/TowerDefence/Triggers/Data/PurchaseData.h"
#include "Scripts/Weapons/Data/FakeUpgradeWeaponValues.h"

namespace Scripts::TowerDefence::Towers {

class TowerConfig : public engine::Asset {
 public:
  // Like the other pointer accessors here, this resolves its Ref on each call and can give null
  // when nothing is assigned, so test the result before using it.
  TowerView* TowerViewTemplate() const { return _towerViewTemplate.Get(); }
  engine::ParticleSystem* MuzzleEffect() const { return _muzzleEffect.Get(); }
  engine::ParticleSystem* HitEffect() const { return _hitEffect.Get(); }
  // The accessors that return a reference point into this asset, so the reference is good only
  // while the config lives; copy the value to keep it longer.
  const engine::Vector3& HitEffectOffset() const { return _hitEffectOffset; }
  TowerAttackType AttackType() const { return _attackType; }
  TowerAttackRadiusType AttackRadiusType() const { return _attackRadiusType; }
  float OverlapRadius() const { return _overlapRadius; }
  TowerProjectile* ProjectileTemplate() const { return _projectileTemplate.Get(); }
  float ProjectileMoveDuration() const { return _projectileMoveDuration; }
  float ProjectileJumpPower() const { return _projectileJumpPower; }
  engine::Ease ProjectileJumpEase() const { return _projectileJumpEase; }
  bool SlowDown() const { return _slowDown; }
  float SlowDownDuration() const { return _slowDownDuration; }
  float SlowDownSpeedMultiplier() const { return _slowDownSpeedMultiplier; }
  engine::ParticleSystem* SlowDownEffect() const { return _slowDownEffect.Get(); }
  const engine::Vector3& SlowDownEffectOffset() const { return _slowDownEffectOffset; }
  bool ChainShot() const { return _chainShot; }
  float ChainShotFindEnemyRadius() const { return _chainShotFindEnemyRadius; }
  float ChainShotDurationBetween() const { return _chainShotDurationBetween; }
  int ChainShotCount() const { return _chainShotCount; }
  const engine::Vector2& SetRandomPointToLookAtCooldown() const { return _setRandomPointToLookAtCooldown; }
  float LookAtEnemySpeed() const { return _lookAtEnemySpeed; }
  const engine::Vector2& LookAtRandomPointSpeed() const { return _lookAtRandomPointSpeed; }
  float CheckForEnemiesCooldown() const { return _checkForEnemiesCooldown; }
  const Abilities::DetectionRadiusSettings& RadiusSettings() const { return _radiusSettings; }
  // Inside the class this method's name hides the type of the same name, so the type has to be
  // written with its namespace, here and at the field. PurchaseData below follows the same rule.
  const Abilities::DamageSettings& DamageSettings() const { return _damageSettings; }
  const Abilities::Cooldown::CooldownSettings& FireCooldownSettings() const { return _fireCooldownSettings; }
  const Triggers::Data::PurchaseData& PurchaseData() const { return _purchaseData; }
  const Weapons::Data::FakeUpgradeWeaponValues& FakeUpgradeTowerValues() const { return _fakeUpgradeTowerValues; }

  // A new setting needs a field, an accessor and a line here; without the line no visitor reaches
  // it and it keeps its initial value.
  template <class V>
  void Fields(V& v) {
    // The base goes first, so that the settings Asset holds itself are visited too.
    Asset::Fields(v);
    v("_towerViewTemplate", _towerViewTemplate);
    v("_muzzleEffect", _muzzleEffect);
    v("_hitEffect", _hitEffect);
    v("_hitEffectOffset", _hitEffectOffset);
    v("_attackType", _attackType);
    v("_attackRadiusType", _attackRadiusType);
    v("_overlapRadius", _overlapRadius);
    v("_projectileTemplate", _projectileTemplate);
    v("_projectileMoveDuration", _projectileMoveDuration);
    v("_projectileJumpPower", _projectileJumpPower);
    v("_projectileJumpEase", _projectileJumpEase);
    v("_slowDown", _slowDown);
    v("_slowDownDuration", _slowDownDuration);
    v("_slowDownSpeedMultiplier", _slowDownSpeedMultiplier);
    v("_slowDownEffect", _slowDownEffect);
    v("_slowDownEffectOffset", _slowDownEffectOffset);
    v("_chainShot", _chainShot);
    v("_chainShotFindEnemyRadius", _chainShotFindEnemyRadius);
    v("_chainShotDurationBetween", _chainShotDurationBetween);
    v("_chainShotCount", _chainShotCount);
    v("_setRandomPointToLookAtCooldown", _setRandomPointToLookAtCooldown);
    v("_lookAtEnemySpeed", _lookAtEnemySpeed);
    v("_lookAtRandomPointSpeed", _lookAtRandomPointSpeed);
    v("_checkForEnemiesCooldown", _checkForEnemiesCooldown);
    v("_radiusSettings", _radiusSettings);
    v("_damageSettings", _damageSettings);
    v("_fireCooldownSettings", _fireCooldownSettings);
    v("_purchaseData", _purchaseData);
    v("_fakeUpgradeTowerValues", _fakeUpgradeTowerValues);
  }

 private:
  engine::Ref<TowerView> _towerViewTemplate;
  engine::Ref<engine::ParticleSystem> _muzzleEffect;
  engine::Ref<engine::ParticleSystem> _hitEffect;
  engine::Vector3 _hitEffectOffset;
  // With this default and the next one, an untouched config describes an instant shot at a single
  // enemy; the flight values further down concern the Projectile kind.
  TowerAttackType _attackType = TowerAttackType::Raycast;
  TowerAttackRadiusType _attackRadiusType = TowerAttackRadiusType::OneTarget;
  // One overlap query counts at most TowerAttack::OverlapResultsCount colliders, 16, so a wide
  // radius over a dense crowd can leave some enemies out.
  float _overlapRadius = 1;
  engine::Ref<TowerProjectile> _projectileTemplate;
  // Flight time in seconds. The damage waits for the landing and the fire cool-down follows it, so
  // a longer flight also slows the rate of fire: 0.4 s of flight before a 1 s cool-down puts shots
  // at least 1.4 s apart.
  float _projectileMoveDuration = 0.4f;
  float _projectileJumpPower = 0.5f;
  engine::Ease _projectileJumpEase = engine::Ease::Linear;
  bool _slowDown = false;
  float _slowDownDuration = 2;
  // A factor, not an amount taken off: at 0.75 a speed of 4 becomes 3, 1 changes nothing, and
  // smaller values slow more.
  float _slowDownSpeedMultiplier = 0.75f;
  engine::Ref<engine::ParticleSystem> _slowDownEffect;
  engine::Vector3 _slowDownEffectOffset;
  // Chain jumps belong to the firing cycle and come before its cool-down, so more jumps or longer
  // pauses between them also delay the tower's next shot.
  bool _chainShot = false;
  float _chainShotFindEnemyRadius = 2;
  float _chainShotDurationBetween = 0.5f;
  int _chainShotCount = 2;
  // The Vector2 is a pair of numbers here, not a position; the same goes for
  // _lookAtRandomPointSpeed.
  engine::Vector2 _setRandomPointToLookAtCooldown{2.5f, 3.5f};
  float _lookAtEnemySpeed = 5;
  engine::Vector2 _lookAtRandomPointSpeed{0.5f, 2};
  // Seconds between looks for enemies: 0.15 allows between six and seven a second. A lower value
  // notices enemies sooner but costs more searches.
  float _checkForEnemiesCooldown = 0.15f;
  Abilities::DetectionRadiusSettings _radiusSettings;
  Abilities::DamageSettings _damageSettings;
  Abilities::Cooldown::CooldownSettings _fireCooldownSettings;
  Triggers::Data::PurchaseData _purchaseData;
  Weapons::Data::FakeUpgradeWeaponValues _fakeUpgradeTowerValues;
};

}  // namespace Scripts::TowerDefence::Towers
