#pragma once
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Scripts::Core::Extensions {

class VectorExtensions {
 public:
  // to - from, normalised only when longer than 1: a short difference comes back as it is, so a
  // target close by gives a gentler direction.
  static engine::Vector3 Direction(const engine::Vector3& from, const engine::Vector3& to);
  static engine::Vector2 Direction(const engine::Vector2& from, const engine::Vector2& to);
};

}  // namespace Scripts::Core::Extensions
