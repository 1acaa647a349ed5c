/*
 * Pure data that Weapon turns into a working weapon. Fields fills the members from content; Weapon
 * then reads the view template in ReplaceView, the ability values in SetupAbilities, and the
 * attack type with its settings in BuildAttack. The shot cost and the kind of cool-down are read
 * again at each shot. Nothing here checks the values.
 */
#pragma once
// One level of a weapon: its model, its attack and the values of its abilities.
#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Fwd.h"
#include "Scripts/Abilities/AbilitySettings.h"
#include "Scripts/Attacks/Base/AttackType.h"
#include "Scripts/Attacks/Fwd.h"
#include "Scripts/TowerDefence/Triggers/Data/PurchaseData.h"
#include "Scripts/Weapons/Data/FakeUpgradeWeaponValues.h"
#include "Scripts/Weapons/Fwd.h"

namespace Scripts::Weapons::Data {

class WeaponConfig : public engine::Asset {
 public:
  // Null leaves the weapon without a view, and so without a muzzle to attack from.
  WeaponView* ViewTemplate() const;
  // Put on the holder's animator while the weapon is held.
  engine::RuntimeAnimatorController* AnimatorController() const;
  // Decides which one of the three attack settings below is used: BuildAttack passes on the one
  // that matches and ignores the others. Custom uses none of them.
  Attacks::Base::AttackType AttackType() const { return _attackType; }
  Attacks::Base::Melee::MeleeAttackSettings* MeleeAttackSettings() const;
  Attacks::Base::Raycast::RaycastAttackSettings* RaycastAttackSettings() const;
  Attacks::Base::Projectile::ProjectileAttackSettings* ProjectileAttackSettings() const;
  const Abilities::DamageSettings& DamageSettings() const { return _damageSettings; }
  const Abilities::DetectionRadiusSettings& DetectionRadiusSettings() const { return _detectionRadiusSettings; }
  // Ammunition spent per shot.
  int ShotCost() const { return _shotCost; }
  // Magazine size.
  int Ammo() const { return _ammo; }
  // Seconds.
  float ReloadingDuration() const { return _reloadingDuration; }
  // None reads as a constant cool-down of 0 s.
  WeaponCooldownSettings* CooldownSettings() const;
  // The price of reaching this level.
  const TowerDefence::Triggers::Data::PurchaseData& PurchaseData() const { return _purchaseData; }
  // The method has the same name as its type and hides it inside the class, hence the Data:: in
  // front of the type.
  const Data::FakeUpgradeWeaponValues& FakeUpgradeWeaponValues() const { return _fakeUpgradeWeaponValues; }

  // The strings are the keys under which content stores the values, so a member can be renamed
  // freely as long as its string stays the same.
  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_viewTemplate", _viewTemplate);
    v("_animatorController", _animatorController);
    v("_attackType", _attackType);
    v("_meleeAttackSettings", _meleeAttackSettings);
    v("_raycastAttackSettings", _raycastAttackSettings);
    v("_projectileAttackSettings", _projectileAttackSettings);
    v("_damageSettings", _damageSettings);
    v("_detectionRadiusSettings", _detectionRadiusSettings);
    v("_shotCost", _shotCost);
    v("_ammo", _ammo);
    v("_reloadingDuration", _reloadingDuration);
    v("_cooldownSettings", _cooldownSettings);
    v("_purchaseData", _purchaseData);
    v("_fakeUpgradeWeaponValues", _fakeUpgradeWeaponValues);
  }

 private:
  engine::Ref<WeaponView> _viewTemplate;
  engine::Ref<engine::RuntimeAnimatorController> _animatorController;
  // A level that leaves the type out becomes a melee weapon and takes its settings from
  // _meleeAttackSettings.
  Attacks::Base::AttackType _attackType = Attacks::Base::AttackType::Melee;
  engine::Ref<Attacks::Base::Melee::MeleeAttackSettings> _meleeAttackSettings;
  engine::Ref<Attacks::Base::Raycast::RaycastAttackSettings> _raycastAttackSettings;
  engine::Ref<Attacks::Base::Projectile::ProjectileAttackSettings> _projectileAttackSettings;
  Abilities::DamageSettings _damageSettings;
  Abilities::DetectionRadiusSettings _detectionRadiusSettings;
  // With the defaults, a magazine of 8 at a cost of 1 gives eight shots before a reload.
  int _shotCost = 1;
  int _ammo = 8;
  float _reloadingDuration = 0;
  engine::Ref<WeaponCooldownSettings> _cooldownSettings;
  TowerDefence::Triggers::Data::PurchaseData _purchaseData;
  Data::FakeUpgradeWeaponValues _fakeUpgradeWeaponValues;
};

}  // namespace Scripts::Weapons::Data
