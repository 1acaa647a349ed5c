#pragma once
// A weapon's ammunition: no modifiers (upgrades change its maximum directly).
#include "Scripts/Abilities/Ability.h"
#include "Scripts/Abilities/AbilitySettings.h"

namespace Scripts::Abilities {

class Ammo : public Ability {
 public:
  Ammo(float value, float maxValue) : Ability(value, maxValue) {}
  explicit Ammo(const AbilitySettings& settings) : Ability(settings) {}
};

}  // namespace Scripts::Abilities
