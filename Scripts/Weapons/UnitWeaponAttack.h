#pragma once
// The weapon holder of an armed unit: makes the held weapon from a template under the unit's weapon
// point, and puts it away.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Units::Base {
class Unit;
}

namespace Scripts::Weapons {

class UnitWeaponAttack {
 public:
  // container: what injects the weapons it makes; null makes them without injection.
  UnitWeaponAttack(engine::IObjectResolver* container, Units::Base::Unit& unit);
  UnitWeaponAttack(const UnitWeaponAttack&) = delete;
  UnitWeaponAttack& operator=(const UnitWeaponAttack&) = delete;

  void SetContainer(engine::IObjectResolver* container) { _container = container; }

  // Keeps pointing at the last weapon made, also once it is destroyed; test HasWeapon.
  Weapon* CurrentWeapon() const { return _currentWeapon.Get(); }
  bool HasWeapon() const { return _hasWeapon && _currentWeapon.Get() != nullptr; }

  // Disposes the held weapon and makes the template's copy under the unit's first WeaponPoint, then
  // raises WeaponChanged. Without a weapon point, or without a template (logged), nothing changes.
  void ChangeWeapon(Weapon* weaponTemplate);
  // Destroys the held weapon if there is one; raises WeaponDisposed in every case.
  void DisposeWeapon();

  engine::Event<Weapon*> WeaponChanged;
  engine::Event<> WeaponDisposed;

 private:
  engine::IObjectResolver* _container;
  engine::Ref<Units::Base::Unit> _unit;
  engine::Ref<Weapon> _currentWeapon;
  bool _hasWeapon = false;
};

}  // namespace Scripts::Weapons
