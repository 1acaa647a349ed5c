#pragma once
// LootEntry: one line of a cost or a reward, a loot kind and an amount.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Looting/LootableDefinition.h"

namespace ZorrelCommons::Runtime::Looting {

struct LootEntry {
  engine::Ref<LootableDefinition> type;
  int amount = 0;

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("amount", amount);
  }

  // Shows the line's items flying from `from` to `to`; balances are not touched.
  void Animate(engine::Transform* from, engine::Transform* to) const {
    if (LootableDefinition* kind = type.Get()) kind->Animate(amount, from, to);
  }
};

}  // namespace ZorrelCommons::Runtime::Looting
