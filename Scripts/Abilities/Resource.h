#pragma once
// The stock of a warehouse or mine: between 0 and the capacity, with no modifiers.
#include "Scripts/Abilities/Ability.h"
#include "Scripts/Abilities/AbilitySettings.h"

namespace Scripts::Abilities {

class Resource : public Ability {
 public:
  Resource(float value, float maxValue) : Ability(value, maxValue) {}
  explicit Resource(const AbilitySettings& settings) : Ability(settings) {}
};

}  // namespace Scripts::Abilities
