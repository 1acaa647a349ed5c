#pragma once
// Scalar helpers. Everything is float32, as gameplay code expects its arithmetic to be.
// Rounding rules: Round/RoundToInt round halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Conversions to int saturate at the int range and give 0 for NaN, so bad input never
// reaches an undefined cast.
#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine {

struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // Smallest positive float (a denormal): the tolerance floor of Approximately.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static float Sqrt(float f) { return std::sqrt(f); }
  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Tan(float f) { return std::tan(f); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float f) { return std::exp(f); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float base) { return std::log(f) / std::log(base); }
  static float Log10(float f) { return std::log10(f); }

  static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
  static constexpr int Abs(int v) { return v < 0 ? -v : v; }
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  // An empty list gives 0.
  static constexpr float Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float r = *values.begin();
    for (float v : values) r = v < r ? v : r;
    return r;
  }
  static constexpr float Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float r = *values.begin();
    for (float v : values) r = v > r ? v : r;
    return r;
  }
  static constexpr int Min(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int r = *values.begin();
    for (int v : values) r = v < r ? v : r;
    return r;
  }
  static constexpr int Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int r = *values.begin();
    for (int v : values) r = v > r ? v : r;
    return r;
  }

  // 1 for zero and positive values, -1 for negative ones.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  static constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  static float LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
  }
  static constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
  }
  static constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  // Critically damped spring towards target. A deltaTime of 0 leaves current and the
  // velocity unchanged, so a paused game freezes the motion.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                          float deltaTime);

  // Shortest signed difference from current to target, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }
  static bool Approximately(float a, float b) { return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f); }
  // t wrapped into [0, length].
  static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
  // Goes 0 -> length -> 0 as t grows, for negative t too.
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
  }

  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  static float Round(float f) { return RoundHalfEven(f); }
  static double Round(double f) { return RoundHalfEven(f); }
  static int FloorToInt(float f) { return SaturateToInt(std::floor(static_cast<double>(f))); }
  static int CeilToInt(float f) { return SaturateToInt(std::ceil(static_cast<double>(f))); }
  static int RoundToInt(float f) { return SaturateToInt(static_cast<double>(RoundHalfEven(f))); }
  static int RoundToInt(double f) { return SaturateToInt(RoundHalfEven(f)); }

  static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
  // Smallest power of two >= value; 0 for value <= 0, saturating at 2^30.
  static constexpr int NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    int p = 1;
    while (p < value && p < (1 << 30)) p <<= 1;
    return p;
  }

  // Classic 2-D gradient noise in [0, 1], 0.5 on every lattice point. Deterministic: the
  // permutation table is fixed at build time, not seeded.
  static float PerlinNoise(float x, float y);

 private:
  template <class F>
  static F RoundHalfEven(F f) {
    F floor = std::floor(f);
    // Exact for every finite value: below 2^mantissa the fraction is representable, above it
    // f is already whole.
    F diff = f - floor;
    if (diff > F(0.5)) return floor + F(1);
    if (diff < F(0.5)) return floor;
    return std::fmod(floor, F(2)) == F(0) ? floor : floor + F(1);
  }
  static int SaturateToInt(double f) {
    if (std::isnan(f)) return 0;
    if (f <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (f >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(f);
  }
};

}  // namespace engine
