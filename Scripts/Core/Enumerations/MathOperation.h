#pragma once
// How an upgrade's value combines with the value it changes. Content stores the numbers.
namespace Scripts::Core::Enumerations {

enum class MathOperation : int {
  Plus = 0,
  Minus = 1,
  Multiply = 2,
  Divide = 3,
};

}  // namespace Scripts::Core::Enumerations
