/*
 * Offers two ways to apply an operation and its operand: CreateModifier wraps them in a modifier
 * object that can sit in an ability's list, while ApplyOperation computes the result at once and
 * keeps nothing. Both map the same four operations, so a new one must be added to both switches.
 * Round is separate and is not applied by either.
 */
#include "Scripts/Abilities/Modifiers/ModifierExtensions.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "Scripts/Abilities/Modifiers/DivideModifier.h"
#include "Scripts/Abilities/Modifiers/MinusModifier.h"
#include "Scripts/Abilities/Modifiers/MultiplierModifier.h"
#include "Scripts/Abilities/Modifiers/PlusModifier.h"

namespace Scripts::Abilities::Modifiers {

using Core::Enumerations::MathOperation;
using Core::Enumerations::RoundType;

namespace {
// Ties to even under the default rounding mode, which nothing in the game changes.
double RoundHalfEven(double value) { return std::nearbyint(value); }
float RoundHalfEven(float value) { return std::nearbyint(value); }

// Saturates instead of overflowing; NaN gives 0. Nothing in the game rounds such values.
int32_t ToInt32(double value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  // The cast truncates, which loses nothing here because Round passes a value already rounded to a
  // whole number.
  return static_cast<int32_t>(value);
}
}  // namespace

std::shared_ptr<Modifier> ModifierExtensions::CreateModifier(float value, MathOperation operation) {
  switch (operation) {
    case MathOperation::Plus: return std::make_shared<PlusModifier>(value);
    case MathOperation::Minus: return std::make_shared<MinusModifier>(value);
    case MathOperation::Multiply: return std::make_shared<MultiplierModifier>(value);
    case MathOperation::Divide: return std::make_shared<DivideModifier>(value);
  }
  // Reached only by a value outside the four enumerators, such as an integer cast to the enum.
  throw std::out_of_range("math operation out of range");
}

float ModifierExtensions::ApplyOperation(float current, float value, MathOperation operation) {
  switch (operation) {
    case MathOperation::Plus: return current + value;
    case MathOperation::Minus: return current - value;
    case MathOperation::Multiply: return current * value;
    case MathOperation::Divide: return current / value;
  }
  throw std::out_of_range("math operation out of range");
}

float ModifierExtensions::Round(float value, RoundType roundType) {
  switch (roundType) {
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    case RoundType::Default: return RoundHalfEven(value);
    // Agrees with Default for ordinary values, but 3e9 is held at the int32 maximum, which as a
    // float becomes 2147483648.
    case RoundType::ToInt: return static_cast<float>(ToInt32(RoundHalfEven(static_cast<double>(value))));
  }
  throw std::out_of_range("roundType out of range: " + std::to_string(static_cast<int>(roundType)));
}

}  // namespace Scripts::Abilities::Modifiers
