#include "Scripts/Weapons/UnitWeaponAttack.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Weapons/WeaponPoint.h"

namespace Scripts::Weapons {

UnitWeaponAttack::UnitWeaponAttack(engine::IObjectResolver* container, Units::Base::Unit& unit)
    : _container(container), _unit(&unit) {}

void UnitWeaponAttack::ChangeWeapon(Weapon* weaponTemplate) {
  Units::Base::Unit* unit = _unit.Get();
  if (unit == nullptr) return;
  if (weaponTemplate == nullptr) {
    engine::Debug::LogError("ChangeWeapon: no weapon template", unit);
    return;
  }
  WeaponPoint* point = unit->gameObject()->GetComponentInChildren<WeaponPoint>(true);
  if (point == nullptr) return;
  DisposeWeapon();
  Weapon* weapon = _container ? _container->Instantiate(weaponTemplate, point->transform())
                              : engine::Instantiate(weaponTemplate, point->transform());
  _currentWeapon = weapon;
  _hasWeapon = weapon != nullptr;
  if (weapon != nullptr) WeaponChanged.Invoke(weapon);
}

void UnitWeaponAttack::DisposeWeapon() {
  if (Weapon* weapon = _currentWeapon.Get()) {
    engine::Object::Destroy(weapon->gameObject());
    _hasWeapon = false;
  }
  WeaponDisposed.Invoke();
}

}  // namespace Scripts::Weapons
