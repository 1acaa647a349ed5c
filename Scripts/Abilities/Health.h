#pragma once
#include "Scripts/Abilities/Ability.h"

namespace Scripts::Abilities {

class Health : public Ability {
 public:
  using Ability::Ability;
  bool IsAlive() const { return CurrentValue() > 0; }
};

}  // namespace Scripts::Abilities
