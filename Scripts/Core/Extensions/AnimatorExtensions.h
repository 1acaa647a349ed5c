#pragma once
#include <string>
#include <vector>

namespace Scripts::Core::Extensions {

class AnimatorExtensions {
 public:
  // The animator parameter hash of each name, in order; empty for no names.
  static std::vector<int> ConvertToHashArray(const std::vector<std::string>& names);
};

}  // namespace Scripts::Core::Extensions
