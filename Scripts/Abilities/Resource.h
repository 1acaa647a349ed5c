#pragma once
// The stock of a warehouse or mine: between 0 and the capacity, with no modifiers.
#include "Scripts/Abilities/Ability.h"

namespace Scripts::Abilities {

class Resource : public Ability {
 public:
  using Ability::Ability;
};

}  // namespace Scripts::Abilities
