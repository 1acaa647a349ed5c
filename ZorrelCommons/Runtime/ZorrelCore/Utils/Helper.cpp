/*
 * Stateless helpers for random picks, noise, arcs and horizontal geometry. The only state they
 * keep is the HelperRandom service, reached through the current world, so that world must exist
 * first. Transform overloads forward to the vector ones.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Physics/Collider.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {

using engine::Vector3;

// Takes one value from the engine's stream, even when SeedRandom is the first call and replaces
// the seed at once.
HelperRandom::HelperRandom(engine::World&) : _rng(engine::Random::NextUInt()) {}

int HelperRandom::Index(int count) {
  if (count <= 0) return 0;
  // Scales the raw 32-bit draw by count and keeps the upper half: a draw of 2^31 with count 10
  // gives 5. The product needs 64 bits.
  return static_cast<int>((static_cast<uint64_t>(_rng()) * static_cast<uint64_t>(count)) >> 32);
}

int HelperRandom::NextInt() { return Index(0x7fffffff); }

HelperRandom& Helper::Random() { return engine::World::Current().Service<HelperRandom>(); }

void Helper::SeedRandom(uint32_t seed) { Random().Seed(seed); }

bool Helper::Chance(float p) { return engine::Random::value() < p; }

std::function<float()> Helper::GetPerlinSequence(float speed) {
  const auto k = static_cast<float>(Random().NextInt());
  // Both values are captured by copy, and the noise advances with real time, not with the number
  // of calls.
  return [k, speed] {
    return engine::Mathf::PerlinNoise(k, static_cast<float>(engine::Time::realtimeSinceStartup() * static_cast<double>(speed)));
  };
}

Vector3 Helper::LerpParabolic(const Vector3& from, const Vector3& to, float t, float height) {
  const float s = engine::Mathf::Clamp01(t);
  Vector3 result = from + (to - from) * s;
  // Uses the raw t, not s: with height 2, t = 0.25 adds 1.5, while t = 1.5 adds -6 to the end
  // point.
  result.y += 4.0f * height * t * (1.0f - t);
  return result;
}

Vector3 Helper::Spread(float radius) {
  const Vector3 onSphere = engine::Random::onUnitSphere();
  // Dropping y makes the length vary from 0 to radius: (0.6, 0.8, 0) with radius 5 gives (3, 0,
  // 0).
  return Vector3{onSphere.x, 0.0f, onSphere.z} * radius;
}

float Helper::SqrDistance(const Vector3& a, const Vector3& b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return dx * dx + dz * dz;
}

float Helper::SqrDistance(const engine::Transform& a, const engine::Transform& b) {
  return SqrDistance(a.position(), b.position());
}

// Comparing squares avoids a root; a negative radius acts like its positive value.
bool Helper::WithinRadius(const Vector3& a, const Vector3& b, float radius) { return SqrDistance(a, b) < radius * radius; }

bool Helper::WithinRadius(const engine::Transform& a, const engine::Transform& b, float radius) {
  return WithinRadius(a.position(), b.position(), radius);
}

Vector3 Helper::RandomPointInBounds(const engine::Bounds& bounds) {
  const Vector3& c = bounds.center;
  const Vector3& e = bounds.extents;
  const float x = engine::Random::Range(c.x - e.x, c.x + e.x);
  const float z = engine::Random::Range(c.z - e.z, c.z + e.z);
  return {x, 0.0f, z};
}

Vector3 Helper::RandomPointInCollider(const engine::Collider& collider) {
  if (!collider.isActiveAndEnabled()) {
    engine::Debug::LogWarning("RandomPointInCollider: the collider is disabled; using its position", &collider);
    return collider.transform()->position();
  }
  const engine::Bounds bounds = collider.bounds();
  Vector3 point;
  for (int attempt = 0; attempt < kPointInColliderAttempts; ++attempt) {
    point = RandomPointInBounds(bounds);
    // Samples have y = 0, so a collider lying wholly above or below that height uses up every
    // attempt.
    if ((collider.ClosestPoint(point) - point).sqrMagnitude() < 0.00001f * 0.00001f) return point;
  }
  engine::Debug::LogWarning("RandomPointInCollider: no point at height 0 found inside the collider", &collider);
  return point;
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
