#pragma once
// Watches a unit's health and turns the first value at or below zero into one death.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Units/Fwd.h"

namespace Scripts::Units::Deaths {

class UnitDeath {
 public:
  // Watches the health the unit holds now: a unit that swaps its config does so before this.
  explicit UnitDeath(Base::Unit& unit);
  virtual ~UnitDeath() = default;
  UnitDeath(const UnitDeath&) = delete;
  UnitDeath& operator=(const UnitDeath&) = delete;

  Base::Unit* Unit() const;
  bool IsDead() const { return _deathPerformed; }

  void TryPerformDeath(float value);
  // Once only: OnDeath, then the flag, then DeathPerformed.
  void PerformDeath();

  engine::Event<UnitDeath*> DeathPerformed;

 protected:
  virtual void OnDeath() = 0;

 private:
  engine::Ref<Base::Unit> _unit;
  bool _deathPerformed = false;
  engine::ScopedConnection _healthChanged;
};

}  // namespace Scripts::Units::Deaths
