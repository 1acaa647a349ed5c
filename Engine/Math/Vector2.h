/*
 * Supplies the float vector and the integer grid vector for work in a plane. Nearly everything is
 * inline, while the spring behind SmoothDamp lives in Vector.cpp. Instances hold plain values with
 * no shared state, so operators and static helpers return new vectors, and only the compound
 * operators, Normalize, Set and the writable index change one in place. Lengths are compared in
 * squared form where possible, with a root taken only when the length itself is needed. Grid
 * vectors turn into float vectors implicitly, but going back requires choosing a rounding.
 */
#pragma once
// 2-D vectors: x right, y up. == and != compare exactly; use Approximately-style checks
// (or Distance) when values come out of arithmetic.
#include <cmath>
#include <stdexcept>

#include "Engine/Math/Mathf.h"

namespace engine {

struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  // These can only be declared here because the struct is still incomplete inside its own body;
  // the values follow below it.
  static const Vector2 zero;
  static const Vector2 one;
  static const Vector2 up;
  static const Vector2 down;
  static const Vector2 left;
  static const Vector2 right;

  // Returns a reference, so v[1] = 3 writes y. Any index other than 0 or 1 throws instead of
  // reading past the members.
  float& operator[](int i) {
    switch (i) {
      case 0: return x;
      case 1: return y;
      default: throw std::out_of_range("Vector2 index must be 0 or 1");
    }
  }
  float operator[](int i) const {
    switch (i) {
      case 0: return x;
      case 1: return y;
      default: throw std::out_of_range("Vector2 index must be 0 or 1");
    }
  }

  // Not constexpr because of std::sqrt, whereas the squared length below can be used in constant
  // expressions.
  float magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // Zero when the length is 1e-5 or less.
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }
  void Set(float x_, float y_) {
    x = x_;
    y = y_;
  }

  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // A zero s raises no exception: under IEEE float rules the components become infinite or NaN.
  constexpr Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
  }
  // A t outside [0, 1] extrapolates: from x = 2 to x = 6 with t = 1.5 gives 8. Rounding can leave
  // the result at t = 1 a hair away from b.
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  // Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
  static float Angle(Vector2 from, Vector2 to);
  // Positive when turning counter-clockwise (x towards y), in [-180, 180].
  static float SignedAngle(Vector2 from, Vector2 to);
  // The vector turned 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  static Vector2 Reflect(Vector2 direction, Vector2 normal);
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  // Works on each axis alone, so the result may equal neither input: Min of (1, 5) and (3, 2) is
  // (1, 2).
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  static Vector2 Normalize(Vector2 v) { return v.normalized(); }
  // currentVelocity is both read and written, so the caller keeps one per moving value and passes
  // it back on each call. The distance pulled on is capped at maxSpeed * smoothTime: going from 0
  // to 10 with maxSpeed 4 and smoothTime 0.5, the spring aims only 2 ahead. A deltaTime that is
  // not above 0 returns current and leaves the velocity alone.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
};

// Being inline lets many source files include these definitions, and being constexpr makes them
// ready before any dynamic initialization runs.
inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
// Under IEEE rules 0 equals -0, and a vector holding a NaN is unequal even to itself.
constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

// The threshold prevents division by zero or by a tiny length. A NaN length fails the comparison
// too and gives zero.
inline Vector2 Vector2::normalized() const {
  float m = magnitude();
  return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
}

// Steps along the straight line without passing the target. From (0, 0) to (3, 4), a delta of 2
// gives (1.2, 1.6), and a delta of 5 or more gives the target.
inline Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  Vector2 d = target - current;
  float sqr = d.sqrMagnitude();
  // Returning target itself makes arrival testable with ==. The sqr == 0 test avoids dividing by
  // zero below. The sign of the delta must be checked before squaring hides it, since a negative
  // delta moves away from the target.
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + d / std::sqrt(sqr) * maxDistanceDelta;
}

inline float Vector2::Angle(Vector2 from, Vector2 to) {
  float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the quotient slightly past 1, where acos would return NaN.
  float c = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(c) * Mathf::Rad2Deg;
}

// The sign comes from the 2-D cross product: (1, 0) to (0, 1) gives 1 and so +90, and swapping the
// two gives -90.
inline float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

// Expects a unit normal, which is not checked. (1, -1) off (0, 1) has a dot of -1 and becomes (1,
// 1); a normal of length 2 would make the correction four times as large.
inline Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
  return direction - 2.0f * Dot(normal, direction) * normal;
}

// Keeps the direction and shortens only what is too long: (3, 4) with a limit of 2.5 becomes (1.5,
// 2). A zero vector never reaches the division.
inline Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  float sqr = v.sqrMagnitude();
  if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
  return v;
}

// Integer grid coordinates.
struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

  static const Vector2Int zero;
  static const Vector2Int one;
  static const Vector2Int up;
  static const Vector2Int down;
  static const Vector2Int left;
  static const Vector2Int right;

  int& operator[](int i) {
    switch (i) {
      case 0: return x;
      case 1: return y;
      default: throw std::out_of_range("Vector2Int index must be 0 or 1");
    }
  }
  int operator[](int i) const {
    switch (i) {
      case 0: return x;
      case 1: return y;
      default: throw std::out_of_range("Vector2Int index must be 0 or 1");
    }
  }

  // Computed in int, so the sum has to fit: with a 32-bit int both components can go up to 32767
  // in size. magnitude() goes through this and has the same limit.
  constexpr int sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
  // Implicit, so grid coordinates can be passed wherever a Vector2 is taken. Floats hold integers
  // exactly only up to 16777216; larger ones may be rounded.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
  // Flooring differs from an int cast below zero: -0.5 floors to -1 while a cast gives 0, which
  // matters when finding the cell a point is in.
  static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
  static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
// There is no integer division operator; dividing a grid vector converts it first, so (3, 1) / 2
// is the Vector2 (1.5, 0.5).
constexpr Vector2Int operator*(Vector2Int a, int s) { return {a.x * s, a.y * s}; }
constexpr Vector2Int operator*(int s, Vector2Int a) { return {a.x * s, a.y * s}; }
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

}  // namespace engine
