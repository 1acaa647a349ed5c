#pragma once
// How temporary upgrades turn their value and operation into a change of an ability.
#include <memory>

#include "Scripts/Abilities/Modifiers/Modifier.h"
#include "Scripts/Core/Enumerations/MathOperation.h"
#include "Scripts/Core/Enumerations/RoundType.h"

namespace Scripts::Abilities::Modifiers {

struct ModifierExtensions {
  // Throws std::out_of_range for an operation outside Plus .. Divide.
  static std::shared_ptr<Modifier> CreateModifier(float value, Core::Enumerations::MathOperation operation);
  // Throws std::out_of_range for an operation outside Plus .. Divide; dividing by 0 is not checked.
  static float ApplyOperation(float current, float value, Core::Enumerations::MathOperation operation);
  // Throws std::out_of_range naming "roundType" for a type other than Default or ToInt.
  static float Round(float value, Core::Enumerations::RoundType roundType);
};

}  // namespace Scripts::Abilities::Modifiers
