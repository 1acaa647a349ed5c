/*
 * Builds the modifier that an upgrade adds to an ability, from the value and operation in its
 * content fields.
 */
#include "Scripts/Upgrades/PlayerUpgrade.h"

#include "Scripts/Abilities/Modifiers/ModifierExtensions.h"

namespace Scripts::Upgrades {

std::shared_ptr<Abilities::Modifiers::Modifier> PlayerUpgrade::CreateModifier() const {
  return Abilities::Modifiers::ModifierExtensions::CreateModifier(_value, _mathOperation);
}

}  // namespace Scripts::Upgrades
