#pragma once
// The hero's target search: the nearest living enemy within his current weapon's radius.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/UnitFinders/IUnitFinder.h"
#include "Scripts/Weapons/Interfaces/IWeaponHolder.h"

namespace Scripts::Units::UnitFinders {

class EnemyFinder : public IUnitFinder<EnemyUnit> {
 public:
  // point: where distances are measured from (the hero's transform).
  EnemyFinder(engine::Transform* point, Weapons::Interfaces::IWeaponHolder* weaponHolder);

  // Ties keep the enemy listed first; a holder without a live weapon finds nothing.
  bool TryFindUnit(EnemyUnit*& unit) override;

 private:
  engine::Ref<engine::Transform> _point;
  engine::Ref<Weapons::Interfaces::IWeaponHolder> _weaponHolder;
};

}  // namespace Scripts::Units::UnitFinders
