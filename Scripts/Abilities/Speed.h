#pragma once
// Movement speed of the hero, enemies and workers; the modifiers fold the current value.
#include "Scripts/Abilities/ModifiedAbility.h"

namespace Scripts::Abilities {

class Speed : public ModifiedAbility<SpeedSettings> {
 public:
  using ModifiedAbility::ModifiedAbility;

  Modifiers::ModifierList& SpeedModifiers() { return List(); }
  const Modifiers::ModifierList& SpeedModifiers() const { return List(); }
};

}  // namespace Scripts::Abilities
