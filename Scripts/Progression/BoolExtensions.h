#pragma once
// Stored booleans are integers: true is 1, false 0, and anything but 1 reads as false.
namespace Scripts::Progression {

class BoolExtensions {
 public:
  static constexpr bool ToBool(int value) { return value == 1; }
  static constexpr int ToInt(bool value) { return value ? 1 : 0; }
};

}  // namespace Scripts::Progression
