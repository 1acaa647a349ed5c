#pragma once
// Rotations, in the engine's left-handed space (x right, y up, z forward). A positive angle
// about an axis turns clockwise seen from the tip of the axis: positive y turns forward to
// the right, positive x pitches forward down, positive z rolls up towards the left.
//
// Euler angles are degrees applied Z first, then X, then Y:
//   Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward)
// and eulerAngles() reads each axis back in [0, 360). At a pitch of +-90 degrees the yaw
// takes the whole turn and the roll reads 0.
//
// == is approximate: true when Dot(a, b) > 1 - 1e-6, i.e. the two differ by less than
// about 0.16 degrees. q and -q are the same rotation but compare unequal; use Angle for
// "same rotation" checks.
#include <cmath>
#include <stdexcept>

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static const Quaternion identity;

  float& operator[](int i) {
    switch (i) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Quaternion index must be 0 to 3");
    }
  }
  float operator[](int i) const {
    switch (i) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Quaternion index must be 0 to 3");
    }
  }

  // Degrees, each axis in [0, 360).
  Vector3 eulerAngles() const;
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  // angle in degrees [0, 360]; the axis is (1, 0, 0) for the identity.
  void ToAngleAxis(float& angle, Vector3& axis) const;

  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  // The axis need not be unit length; a zero axis gives the identity.
  static Quaternion AngleAxis(float angle, const Vector3& axis);
  // Rotation whose forward is `forward` and whose up lies towards `upwards`. A zero forward
  // gives the identity; a forward parallel to upwards gives FromToRotation(forward axis, forward).
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
  // Shortest rotation taking the direction of `from` to that of `to`; identity for zero input.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  // Spherical interpolation along the shorter arc; t clamped to [0, 1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear interpolation along the shorter arc; t clamped to [0, 1].
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Steps from towards to by at most maxDegreesDelta, never past it.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
  static Quaternion Inverse(const Quaternion& q);
  // Degrees in [0, 180]; 0 within the tolerance of ==.
  static float Angle(const Quaternion& a, const Quaternion& b);
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Identity for a (nearly) zero quaternion.
  static Quaternion Normalize(const Quaternion& q);
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

// a * b applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
  Vector3 u{q.x, q.y, q.z};
  Vector3 t = 2.0f * Vector3::Cross(u, v);
  return v + q.w * t + Vector3::Cross(u, t);
}

inline bool operator==(const Quaternion& a, const Quaternion& b) { return Quaternion::Dot(a, b) > 1.0f - 1e-6f; }
inline bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

}  // namespace engine
