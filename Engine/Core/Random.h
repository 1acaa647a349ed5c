#pragma once
// The world's one random source (seedable, deterministic across machines: the generator is a
// Mersenne twister and every conversion below is our own, not the library's distributions).
//   Range(int min, int max)     min inclusive, max exclusive (min when max <= min)
//   Range(float min, float max) both ends inclusive
//   value()                     in [0, 1], both ends inclusive
#include <cstdint>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();
  static Vector3 insideUnitSphere();
  static Vector2 insideUnitCircle();
  static Vector3 onUnitSphere();
  static Quaternion rotation();
  static Quaternion rotationUniform() { return rotation(); }
  static uint32_t NextUInt();
};

}  // namespace engine
