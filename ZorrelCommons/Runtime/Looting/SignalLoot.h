#pragma once
// SignalLoot: one collection reported by a looter: the loot kind and how much was taken.
#include "Engine/Core/Ref.h"

namespace ZorrelCommons::Runtime::Looting {

class LootableDefinition;

struct SignalLoot {
  engine::Ref<LootableDefinition> Definition;
  int Amount = 0;
};

}  // namespace ZorrelCommons::Runtime::Looting
