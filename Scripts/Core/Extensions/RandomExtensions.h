#pragma once
#include "Engine/Math/Vector2.h"

namespace Scripts::Core::Extensions {

class RandomExtensions {
 public:
  // Uniform between range.x and range.y, both inclusive, from the world's seeded source.
  static float Random(const engine::Vector2& range);
};

}  // namespace Scripts::Core::Extensions
