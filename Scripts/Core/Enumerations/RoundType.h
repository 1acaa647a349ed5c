#pragma once
// How an upgraded value is rounded. Content stores the numbers.
namespace Scripts::Core::Enumerations {

enum class RoundType : int {
  // Nearest whole number, ties to even, in single precision.
  Default = 0,
  // Nearest whole number, ties to even, through a 32-bit integer.
  ToInt = 1,
};

}  // namespace Scripts::Core::Enumerations
