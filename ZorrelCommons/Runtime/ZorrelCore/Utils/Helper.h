#pragma once
// Helper: small shared operations of the framework. Distances are horizontal (y is ignored).
//
// Random sources: GetRandomItem, GetRandomEnum and the noise offset of GetPerlinSequence draw from
// the helper's own generator (HelperRandom, one per world, seeded from the world's random source
// when first used; SeedRandom for tests), so they do not shift the engine's stream. Chance, Spread
// and the bounds and collider samples use the engine's random source.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Vector3.h"

namespace engine {
class Collider;
}

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {

// The helper's generator. Its uniform draws are our own arithmetic over the raw 32-bit output, so a
// seed gives the same picks everywhere.
class HelperRandom : public engine::WorldService {
 public:
  explicit HelperRandom(engine::World& world);
  void Seed(uint32_t seed) { _rng.seed(seed); }
  // Uniform in 0..count-1; 0 when count <= 0.
  int Index(int count);
  // Uniform in 0..2^31-2.
  int NextInt();

 private:
  std::mt19937 _rng;
};

// The declared values of an enumeration, for GetRandomEnum. Specialise it next to the enumeration:
//   template <> struct EnumValues<Kind> { static constexpr std::array values{Kind::A, Kind::B}; };
template <class E>
struct EnumValues;

class Helper {
 public:
  static void SeedRandom(uint32_t seed);

  // Null when the object is null.
  template <class T>
  static T* GetOrAddComponent(engine::GameObject* gameObject) {
    return gameObject ? gameObject->GetOrAddComponent<T>() : nullptr;
  }

  // The element at a uniformly random index; the element type's default (null) when empty.
  template <std::ranges::random_access_range C>
  static std::ranges::range_value_t<C> GetRandomItem(const C& items) {
    const int count = static_cast<int>(std::ranges::size(items));
    if (count == 0) return {};
    return std::ranges::begin(items)[Random().Index(count)];
  }

  template <class E>
    requires std::is_enum_v<E>
  static E GetRandomEnum() {
    return GetRandomItem(EnumValues<E>::values);
  }

  // The element at |hash(seed) mod count| (the remainder keeps the hash's sign, as C-family % does,
  // and its magnitude is the index); the default when empty.
  template <std::ranges::random_access_range C, class S>
  static std::ranges::range_value_t<C> GetHashedItem(const C& items, const S& seed) {
    const int64_t count = static_cast<int64_t>(std::ranges::size(items));
    if (count == 0) return {};
    const int64_t index = std::llabs(static_cast<int64_t>(HashOf(seed)) % count);
    return std::ranges::begin(items)[index];
  }

  // Integers hash to themselves (64-bit ones folded to 32 bits), engine objects to their instance id,
  // anything else through std::hash.
  template <class S>
  static int32_t HashOf(const S& seed) {
    if constexpr (std::is_integral_v<S> && sizeof(S) <= 4) {
      return static_cast<int32_t>(seed);
    } else if constexpr (std::is_integral_v<S>) {
      const auto bits = static_cast<uint64_t>(seed);
      return static_cast<int32_t>(static_cast<uint32_t>(bits ^ (bits >> 32)));
    } else if constexpr (std::is_pointer_v<S> && std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<S>>>) {
      return seed ? seed->GetInstanceID() : 0;
    } else {
      return static_cast<int32_t>(static_cast<uint32_t>(std::hash<S>{}(seed)));
    }
  }

  // True when the engine's random value (0..1) is below p.
  static bool Chance(float p);

  // Each call gives the engine's 2-D Perlin noise at (k, real time since start-up * speed), with k an
  // integer drawn once for the sequence.
  static std::function<float()> GetPerlinSequence(float speed);

  template <class... A>
  static std::string Format(std::string_view text, const A&... args) {
    return engine::Format(text, args...);
  }

  // The straight line from `from` to `to` at clamp01(t), raised by 4 * height * t * (1 - t): an arc
  // that peaks at height above the line at t = 0.5 and, with t outside 0..1, dips below it.
  static engine::Vector3 LerpParabolic(const engine::Vector3& from, const engine::Vector3& to, float t, float height);

  // A random horizontal offset: the (x, 0, z) part of a random point on the unit sphere, times radius.
  static engine::Vector3 Spread(float radius);

  static float SqrDistance(const engine::Vector3& a, const engine::Vector3& b);
  static float SqrDistance(const engine::Transform& a, const engine::Transform& b);
  // Strictly inside: a point exactly on the radius is not within it.
  static bool WithinRadius(const engine::Vector3& a, const engine::Vector3& b, float radius);
  static bool WithinRadius(const engine::Transform& a, const engine::Transform& b, float radius);

  // The component horizontally nearest to point; among equal distances the last one; null for none.
  template <std::ranges::input_range C>
  static auto FindClosest(const engine::Vector3& point, const C& components) {
    using Item = std::remove_cvref_t<std::ranges::range_reference_t<C>>;
    Item best{};
    float bestDistance = 0;
    bool any = false;
    for (const Item& item : components) {
      auto* component = ToPointer(item);
      if (!component) continue;
      const float distance = SqrDistance(point, component->transform()->position());
      if (!any || distance <= bestDistance) {
        best = item;
        bestDistance = distance;
        any = true;
      }
    }
    return best;
  }

  // (uniform x in centre.x ± extents.x, 0, uniform z in centre.z ± extents.z).
  static engine::Vector3 RandomPointInBounds(const engine::Bounds& bounds);
  // Samples RandomPointInBounds of the collider's bounds until one lies inside the collider (its
  // closest point within 0.00001). After kPointInColliderAttempts misses it logs a warning and
  // returns the last sample; a disabled collider gets the warning and its object's position.
  static constexpr int kPointInColliderAttempts = 100;
  static engine::Vector3 RandomPointInCollider(const engine::Collider& collider);

 private:
  static HelperRandom& Random();

  template <class P>
  static P* ToPointer(P* pointer) {
    return pointer;
  }
  template <class P>
  static P* ToPointer(const engine::Ref<P>& ref) {
    return ref.Get();
  }
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
