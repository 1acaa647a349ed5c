/*
 * Supplies the float and integer vectors for 3-D space, plus conversions to and from Vector2. The
 * richer operations build on a few basic ones: Angle gives the size of a turn and Cross with an
 * axis its sign, ProjectOnPlane subtracts what Project finds, and the clamped interpolations limit
 * t and pass it to the unclamped ones. Slerp and SmoothDamp are implemented in Vector.cpp, the
 * rest inline here. Only the compound operators, Normalize, Set, the writable index and
 * SmoothDamp's velocity argument modify an existing vector.
 */
#pragma once
// 3-D vectors in the engine's left-handed space: x right, y up, z forward. Cross follows
// the standard component formula, so Cross(up, forward) == right and a positive SignedAngle
// about up turns forward towards right. == and != compare exactly.
#include <cmath>
#include <stdexcept>

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector2.h"

namespace engine {

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // Leaves z at its default of 0.
  constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}

  // Declared here and defined after the struct, once the type is complete. The directions encode
  // the axis convention, so code using them need not know which axis is up.
  static const Vector3 zero;
  static const Vector3 one;
  static const Vector3 up;
  static const Vector3 down;
  static const Vector3 left;
  static const Vector3 right;
  static const Vector3 forward;
  static const Vector3 back;

  // Gives access by axis number, for loops over the axes; the reference allows writing, and a bad
  // index throws.
  float& operator[](int i) {
    switch (i) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      default: throw std::out_of_range("Vector3 index must be 0, 1 or 2");
    }
  }
  float operator[](int i) const {
    switch (i) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      default: throw std::out_of_range("Vector3 index must be 0, 1 or 2");
    }
  }

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Cheaper than magnitude() and enough for comparing lengths, provided the other side is squared
  // as well.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // Zero when the length is 1e-5 or less.
  Vector3 normalized() const;
  // A vector of length 1e-5 or less turns into zero, so the result is not guaranteed to have unit
  // length.
  void Normalize() { *this = normalized(); }
  void Set(float x_, float y_, float z_) {
    x = x_;
    y = y_;
    z = z_;
  }

  constexpr Vector3& operator+=(const Vector3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3& operator-=(const Vector3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr Vector3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }

  // Positive when the two point less than 90 degrees apart, zero when perpendicular, negative
  // beyond; for unit vectors it is the cosine of the angle.
  static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The result is perpendicular to both inputs and is zero when they are parallel. Order matters:
  // swapping a and b negates it, which SignedAngle relies on for its sign.
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
  }
  // Moves along the straight chord, so directions shrink on the way: halfway from right to up is
  // (0.5, 0.5, 0), about 0.71 long. Slerp keeps the length at 1 there.
  static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
  // Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
  static float Angle(const Vector3& from, const Vector3& to);
  // Angle in [-180, 180], positive when the turn from -> to is clockwise seen from the tip of
  // axis (left-handed), so SignedAngle(forward, right, up) == 90.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
  // Turns the direction of a towards b and lerps the length; t clamped to [0, 1].
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
  // Beyond [0, 1] both the turn and the length carry on: for lengths 1 and 3 set 90 degrees apart,
  // t = 1.5 gives a turn of 135 degrees and a length of 4. If either input is shorter than 1e-6 it
  // has no usable direction and a plain lerp is returned. Opposite directions have no unique
  // plane, so one containing up is preferred: forward to back passes through up at t = 0.5.
  static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
  static Vector3 Project(const Vector3& v, const Vector3& onNormal);
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
  static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal);
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
  // Together with Max this gives the corners of the axis-aligned box around two points, whichever
  // way round they are given.
  static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
  // Critically damped spring; the step is limited to maxSpeed and never overshoots. A deltaTime
  // of 0 leaves current and the velocity unchanged.
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
};

inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};
// Forward is +z; flipping it would change the handedness that Cross and SignedAngle are described
// by.
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(const Vector3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
// Lets the scalar stand on the left, as Reflect does below.
constexpr Vector3 operator*(float s, const Vector3& a) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator/(const Vector3& a, float s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr bool operator==(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

// Callers must allow for a zero result. Ray normalizes its direction through this, so a ray built
// with a zero direction returns its origin at every finite distance.
inline Vector3 Vector3::normalized() const {
  float m = magnitude();
  return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
}

// Moves by exactly maxDistanceDelta unless the target is that close or closer. A negative delta
// backs away: from zero towards (0, 3, 4), -5 gives (0, -3, -4).
inline Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  Vector3 d = target - current;
  float sqr = d.sqrMagnitude();
  // The target is returned unchanged, so no rounding remains on arrival. Coinciding points must
  // leave here, as the next line divides by the distance.
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + d / std::sqrt(sqr) * maxDistanceDelta;
}

// Neither input needs unit length, because the dot is divided by both lengths, taken with a single
// root.
inline float Vector3::Angle(const Vector3& from, const Vector3& to) {
  float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Keeps rounding from taking the cosine outside the domain of acos, which would give NaN for
  // parallel vectors.
  float c = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(c) * Mathf::Rad2Deg;
}

// Only the side of axis matters, not its length. For forward to right the cross is (0, 1, 0),
// whose dot with up is 1, giving +90. The size is the full angle between the vectors; they are not
// first flattened onto the plane across axis.
inline float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

// Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (0, 2, 0) has a
// dot of 8 over 4, giving (0, 4, 0). An onNormal too short to divide by yields zero.
inline Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  float sqr = Dot(onNormal, onNormal);
  if (sqr < 1e-30f) return Vector3{};
  return onNormal * (Dot(v, onNormal) / sqr);
}

// Removes the part along the normal: (3, 4, 0) with normal (0, 2, 0) leaves (3, 0, 0). With a zero
// normal v comes back unchanged.
inline Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  return v - Project(v, planeNormal);
}

// Unlike Project it does not divide by the normal's length, so the caller must pass a unit normal
// for the result to keep its length.
constexpr Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
  return direction - 2.0f * Dot(normal, direction) * normal;
}

// A vector within the limit is returned as is, without rounding. SmoothDamp uses this to cap how
// far ahead it aims.
inline Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  float sqr = v.sqrMagnitude();
  if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
  return v;
}

// Explicit conversions: a Vector2 becomes (x, y, z); a Vector3 drops its z.
constexpr Vector3 ToVector3(Vector2 v, float z = 0.0f) { return {v.x, v.y, z}; }
// Keeps x and y, the upright plane. Since y is up, a position on the ground loses its depth here.
constexpr Vector2 ToVector2(const Vector3& v) { return {v.x, v.y}; }

// Integer grid coordinates.
struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}

  static const Vector3Int zero;
  static const Vector3Int one;
  static const Vector3Int up;
  static const Vector3Int down;
  static const Vector3Int left;
  static const Vector3Int right;
  static const Vector3Int forward;
  static const Vector3Int back;

  int& operator[](int i) {
    switch (i) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      default: throw std::out_of_range("Vector3Int index must be 0, 1 or 2");
    }
  }
  int operator[](int i) const {
    switch (i) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      default: throw std::out_of_range("Vector3Int index must be 0, 1 or 2");
    }
  }

  // The sum must fit in int: with 32 bits, all three components can be up to 26754 in size.
  constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
  // Lets a grid position be used directly in float math; the opposite way loses fractions and so
  // goes through the named functions below.
  constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }

  static Vector3Int RoundToInt(const Vector3& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
  }
  // Floors each axis, so cells are of equal size on both sides of zero, where truncation would
  // merge -0.5 and 0.5 into cell 0.
  static Vector3Int FloorToInt(const Vector3& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
  }
  static Vector3Int CeilToInt(const Vector3& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
  }
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3Int operator-(const Vector3Int& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3Int operator*(const Vector3Int& a, int s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3Int operator*(int s, const Vector3Int& a) { return {a.x * s, a.y * s, a.z * s}; }
constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(const Vector3Int& a, const Vector3Int& b) { return !(a == b); }

}  // namespace engine
