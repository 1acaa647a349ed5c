#pragma once
// One standing slot beside a resource container, claimed by the thief walking to it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Units/Base/Unit.h"

namespace Scripts::Units::Enemies {

class UnitArrivalPoint : public engine::Behaviour {
 public:
  Base::Unit* CurrentUnit() const { return _currentUnit.Get(); }
  bool IsEmpty() const { return _isEmpty; }

  void SetUnit(Base::Unit* unit) {
    _currentUnit = unit;
    _isEmpty = false;
  }
  void Unset() {
    _currentUnit = nullptr;
    _isEmpty = true;
  }

 private:
  engine::Ref<Base::Unit> _currentUnit;
  bool _isEmpty = true;
};

}  // namespace Scripts::Units::Enemies
