#pragma once
// Damage of a weapon, a tower or an enemy's contact; the modifiers fold the current value.
#include "Scripts/Abilities/ModifiedAbility.h"

namespace Scripts::Abilities {

class Damage : public ModifiedAbility<DamageSettings> {
 public:
  using ModifiedAbility::ModifiedAbility;

  Modifiers::ModifierList& DamageModifiers() { return List(); }
  const Modifiers::ModifierList& DamageModifiers() const { return List(); }
};

}  // namespace Scripts::Abilities
