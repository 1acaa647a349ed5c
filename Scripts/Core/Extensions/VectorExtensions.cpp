/*
 * Caps a difference at length 1, comparing squares so that a short one needs no root.
 */
#include "Scripts/Core/Extensions/VectorExtensions.h"

#include <cmath>

namespace Scripts::Core::Extensions {

engine::Vector3 VectorExtensions::Direction(const engine::Vector3& from, const engine::Vector3& to) {
  engine::Vector3 d = to - from;
  const float sqr = d.sqrMagnitude();
  // (0, 3, 4) has square 25 and becomes (0, 0.6, 0.8); zero never divides.
  if (sqr > 1.0f) d /= std::sqrt(sqr);
  return d;
}

engine::Vector2 VectorExtensions::Direction(const engine::Vector2& from, const engine::Vector2& to) {
  engine::Vector2 d = to - from;
  const float sqr = d.x * d.x + d.y * d.y;
  if (sqr > 1.0f) d = d / std::sqrt(sqr);
  return d;
}

}  // namespace Scripts::Core::Extensions
