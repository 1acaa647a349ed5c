/*
 * Swaps the weapon in a unit's hands. ChangeWeapon first makes sure that there is a unit, a
 * template and a weapon point, then puts the old weapon away, makes the new one, sets it up and
 * announces it. The unit's animator controller follows along: the default comes back on disposal
 * and the new weapon's controller goes on top.
 */
#include "Scripts/Weapons/UnitWeaponAttack.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Animator.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Units/Base/UnitView.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Weapons/WeaponPoint.h"

namespace Scripts::Weapons {

UnitWeaponAttack::UnitWeaponAttack(engine::IObjectResolver* container, Units::Base::Unit& unit,
                                   engine::LayerMask layerMask)
    : _container(container), _unit(&unit), _layerMask(layerMask) {}

void UnitWeaponAttack::ChangeWeapon(Weapon* weaponTemplate) {
  Units::Base::Unit* unit = _unit.Get();
  if (unit == nullptr) return;
  if (weaponTemplate == nullptr) {
    engine::Debug::LogError("ChangeWeapon: no weapon template", unit);
    return;
  }
  const Units::Base::UnitViewManager* viewManager = unit->ViewManager();
  const Units::Base::UnitView* view = viewManager ? viewManager->CurrentView() : nullptr;
  WeaponPoint* point = view ? view->gameObject()->GetComponentInChildren<WeaponPoint>(true) : nullptr;
  if (point == nullptr) return;

  // Comes after the checks, so a failed change leaves the held weapon alone. Listeners get
  // WeaponDisposed before WeaponChanged, even when the unit held nothing before.
  DisposeWeapon();
  Weapon* weapon = _container ? _container->Instantiate(weaponTemplate, point->transform())
                              : engine::Instantiate(weaponTemplate, point->transform());
  _currentWeapon = weapon;
  if (weapon == nullptr) return;
  // The null attack point makes the weapon attack from the muzzle of its own view.
  weapon->Setup(_layerMask, unit, nullptr);
  if (const Data::WeaponConfig* config = weapon->Config())
    if (engine::Animator* animator = unit->Animator()) animator->SetRuntimeAnimatorController(config->AnimatorController());
  _hasWeapon = true;
  _aimingOffsetY = weapon->AimingOffsetY();
  // Raised last, so listeners already find HasWeapon true and the new aiming offset in place.
  WeaponChanged.Invoke(weapon);
}

void UnitWeaponAttack::DisposeWeapon() {
  if (Weapon* weapon = _currentWeapon.Get()) {
    engine::Object::Destroy(weapon->gameObject());
    _hasWeapon = false;
  }
  if (Units::Base::Unit* unit = _unit.Get())
    if (Units::Base::UnitViewManager* viewManager = unit->ViewManager()) viewManager->SetDefaultAnimatorController();
  WeaponDisposed.Invoke();
}

Weapon* UnitWeaponAttack::CurrentWeapon() const { return _currentWeapon.Get(); }
// The flag alone is not enough: a weapon destroyed elsewhere leaves it true, and then the
// reference reads as null.
bool UnitWeaponAttack::HasWeapon() const { return _hasWeapon && _currentWeapon.Get() != nullptr; }

}  // namespace Scripts::Weapons
