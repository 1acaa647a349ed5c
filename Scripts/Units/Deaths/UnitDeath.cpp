/*
 * Connects a unit's health to the death step that a derived class supplies in OnDeath.
 */
#include "Scripts/Units/Deaths/UnitDeath.h"

#include "Scripts/Abilities/Health.h"
#include "Scripts/Units/Base/Unit.h"

namespace Scripts::Units::Deaths {

UnitDeath::UnitDeath(Base::Unit& unit) : _unit(&unit) {
  _healthChanged = unit.Health().ValueChanged.Subscribe([this](float value) { TryPerformDeath(value); });
}

void UnitDeath::TryPerformDeath(float value) {
  if (value <= 0) PerformDeath();
}

void UnitDeath::PerformDeath() {
  // Health can change again at or below zero after the death; those later calls end here.
  if (_deathPerformed) return;
  OnDeath();
  _deathPerformed = true;
  DeathPerformed.Invoke(this);
}

Base::Unit* UnitDeath::Unit() const { return _unit.Get(); }

}  // namespace Scripts::Units::Deaths
