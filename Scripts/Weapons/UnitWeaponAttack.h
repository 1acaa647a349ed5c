#pragma once
// The weapon holder of an armed unit: makes the held weapon from a template under the weapon point
// of the unit's current view, and puts it away.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Physics/LayerMask.h"
#include "Scripts/Units/Fwd.h"
#include "Scripts/Weapons/Fwd.h"

namespace Scripts::Weapons {

class UnitWeaponAttack {
 public:
  // container: what injects the weapons it makes; null makes them without injection (they then keep
  // their default abilities and build no attack). layerMask: what the weapons' attacks hit.
  UnitWeaponAttack(engine::IObjectResolver* container, Units::Base::Unit& unit, engine::LayerMask layerMask = {});
  UnitWeaponAttack(const UnitWeaponAttack&) = delete;
  UnitWeaponAttack& operator=(const UnitWeaponAttack&) = delete;

  void SetContainer(engine::IObjectResolver* container) { _container = container; }
  engine::LayerMask LayerMask() const { return _layerMask; }
  void SetLayerMask(engine::LayerMask layerMask) { _layerMask = layerMask; }

  // Keeps pointing at the last weapon made, also once it is destroyed (then null); test HasWeapon.
  Weapon* CurrentWeapon() const;
  bool HasWeapon() const;
  // The held weapon's aiming yaw, kept from the last weapon equipped.
  float AimingOffsetY() const { return _aimingOffsetY; }

  // Disposes the held weapon and makes the template's copy under the first WeaponPoint of the unit's
  // current view, sets it up with the holder's mask and the unit's animator controller, then raises
  // WeaponChanged. Without a weapon point, or without a template (logged), nothing changes.
  void ChangeWeapon(Weapon* weaponTemplate);
  // Destroys the held weapon if there is one; in every case puts the unit's default animator
  // controller back and raises WeaponDisposed.
  void DisposeWeapon();

  engine::Event<Weapon*> WeaponChanged;
  engine::Event<> WeaponDisposed;

 private:
  engine::IObjectResolver* _container;
  engine::Ref<Units::Base::Unit> _unit;
  engine::LayerMask _layerMask;
  engine::Ref<Weapon> _currentWeapon;
  bool _hasWeapon = false;
  float _aimingOffsetY = 0;
};

}  // namespace Scripts::Weapons
