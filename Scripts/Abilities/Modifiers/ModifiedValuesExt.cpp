/*
 * Hands each modifier the previous one's result, so order counts: 10 through plus 5, times 2 gives
 * 30, reversed 25.
 */
#include "Scripts/Abilities/Modifiers/ModifiedValuesExt.h"

namespace Scripts::Abilities::Modifiers {

float ModifiedValuesExt::Modified(float value, const std::vector<std::shared_ptr<Modifier>>& modifiers) {
  for (const std::shared_ptr<Modifier>& modifier : modifiers) value = modifier->GetModifiedValue(value);
  return value;
}

}  // namespace Scripts::Abilities::Modifiers
