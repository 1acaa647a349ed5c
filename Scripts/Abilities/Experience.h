#pragma once
// The hero's experience toward the next temporary upgrade: no modifiers.
#include "Scripts/Abilities/Ability.h"

namespace Scripts::Abilities {

class Experience : public Ability {
 public:
  using Ability::Ability;
};

}  // namespace Scripts::Abilities
