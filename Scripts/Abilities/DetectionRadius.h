#pragma once
// Search radius of a weapon, range of a tower; the modifiers fold the current value.
#include "Scripts/Abilities/ModifiedAbility.h"

namespace Scripts::Abilities {

class DetectionRadius : public ModifiedAbility<DetectionRadiusSettings> {
 public:
  using ModifiedAbility::ModifiedAbility;

  Modifiers::ModifierList& RadiusModifiers() { return List(); }
  const Modifiers::ModifierList& RadiusModifiers() const { return List(); }
};

}  // namespace Scripts::Abilities
