#pragma once
// The hero's experience toward the next temporary upgrade: no modifiers.
#include "Scripts/Abilities/Ability.h"
#include "Scripts/Abilities/AbilitySettings.h"

namespace Scripts::Abilities {

class Experience : public Ability {
 public:
  Experience(float value, float maxValue) : Ability(value, maxValue) {}
  explicit Experience(const AbilitySettings& settings) : Ability(settings) {}
};

}  // namespace Scripts::Abilities
