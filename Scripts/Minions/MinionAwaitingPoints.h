#pragma once
// Where each bought worker waits while it has nothing to gather.
#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Minions {

class MinionAwaitingPoints : public engine::Behaviour {
 public:
  // Crystals have no worker (engine::EngineError); a value outside the enumeration raises
  // ArgumentOutOfRangeException("resourceType").
  engine::Transform* GetMinionAwaitingPoint(Money::ResourceType resourceType) const;

  template <class V>
  void Fields(V& v) {
    v("_woodMinionAwaitingPoint", _woodMinionAwaitingPoint);
    v("_goldMinionAwaitingPoint", _goldMinionAwaitingPoint);
    v("_berryMinionAwaitingPoint", _berryMinionAwaitingPoint);
  }

 private:
  engine::Ref<engine::Transform> _woodMinionAwaitingPoint;
  engine::Ref<engine::Transform> _goldMinionAwaitingPoint;
  engine::Ref<engine::Transform> _berryMinionAwaitingPoint;
};

}  // namespace Scripts::Minions
