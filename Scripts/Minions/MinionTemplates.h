#pragma once
// The worker template of each stored resource, from the game settings.
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Minions {

class MinionTemplates {
 public:
  Minion* WoodMinion() const { return _woodMinion.Get(); }
  Minion* GoldMinion() const { return _goldMinion.Get(); }
  Minion* BerryMinion() const { return _berryMinion.Get(); }

  // Crystals have no worker (engine::EngineError); a value outside the enumeration raises
  // ArgumentOutOfRangeException("resourceType").
  Minion* GetMinionTemplate(Money::ResourceType resourceType) const;

  template <class V>
  void Fields(V& v) {
    v("_woodMinion", _woodMinion);
    v("_goldMinion", _goldMinion);
    v("_berryMinion", _berryMinion);
  }

 private:
  engine::Ref<Minion> _woodMinion;
  engine::Ref<Minion> _goldMinion;
  engine::Ref<Minion> _berryMinion;
};

}  // namespace Scripts::Minions
