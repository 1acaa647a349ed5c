#pragma once
#include <memory>
#include <vector>

#include "Scripts/Abilities/Modifiers/Modifier.h"

namespace Scripts::Abilities::Modifiers {

struct ModifiedValuesExt {
  // Folds value through the modifiers in list order (index 0 first); no clamp, no rounding.
  static float Modified(float value, const std::vector<std::shared_ptr<Modifier>>& modifiers);
};

}  // namespace Scripts::Abilities::Modifiers
