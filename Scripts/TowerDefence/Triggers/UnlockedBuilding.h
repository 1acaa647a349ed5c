#pragma once
// Marks what of a building an unlock opened; scene bindings may read it.
#include "Engine/Core/Component.h"
#include "Scripts/Buildings/Nodes/UnlockBuildingType.h"

namespace Scripts::TowerDefence::Triggers {

class UnlockedBuilding : public engine::Behaviour {
 public:
  Buildings::Nodes::UnlockBuildingType Type() const { return _unlockType; }

  template <class V>
  void Fields(V& v) {
    v("_unlockType", _unlockType);
  }

 private:
  Buildings::Nodes::UnlockBuildingType _unlockType = Buildings::Nodes::UnlockBuildingType::Trigger;
};

}  // namespace Scripts::TowerDefence::Triggers
