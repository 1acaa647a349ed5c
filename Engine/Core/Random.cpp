/*
 * Turns raw 32-bit draws from the current world's generator into numbers, points and rotations.
 * All of them draw through NextUInt and share one sequence, so an extra call anywhere shifts every
 * later result. InitState reseeds that sequence.
 */
#include "Engine/Core/Random.h"

#include <cmath>

#include "Engine/Core/World.h"
#include "Engine/Math/Mathf.h"

namespace engine {

uint32_t Random::NextUInt() { return static_cast<uint32_t>(World::Current().rng()()); }

void Random::InitState(uint32_t seed) { World::Current().Seed(seed); }

float Random::value() {
  // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, as INT_MIN to INT_MAX spans 4294967295. A 64-bit draw keeps the
  // modulo bias tiny.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  uint64_t draw = (static_cast<uint64_t>(NextUInt()) << 32) | NextUInt();
  return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector3 Random::onUnitSphere() {
  // Slices of equal height have equal area on a sphere, so a uniform z spreads points evenly.
  float z = Range(-1.0f, 1.0f);
  float a = Range(0.0f, 2.0f * Mathf::PI);
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return Vector3(r * std::cos(a), r * std::sin(a), z);
}

Vector3 Random::insideUnitSphere() {
  // Volume grows with the cube of r: a draw of 0.125 gives radius 0.5.
  float r = std::cbrt(value());
  return onUnitSphere() * r;
}

Vector2 Random::insideUnitCircle() {
  float a = Range(0.0f, 2.0f * Mathf::PI);
  // Area grows with the square of r: a draw of 0.25 gives radius 0.5.
  float r = std::sqrt(value());
  return Vector2(r * std::cos(a), r * std::sin(a));
}

Quaternion Random::rotation() {
  // Uniform over rotations (Shoemake).
  float u1 = value(), u2 = Range(0.0f, 2.0f * Mathf::PI), u3 = Range(0.0f, 2.0f * Mathf::PI);
  float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
  Quaternion q;
  q.x = a * std::sin(u2);
  q.y = a * std::cos(u2);
  q.z = b * std::sin(u3);
  q.w = b * std::cos(u3);
  return q;
}

}  // namespace engine
