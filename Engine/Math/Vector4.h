/*
 * Supplies a four-component float vector that carries a Vector3 plus w, for use with 4x4
 * transforms. Values go in through the Vector3 constructor and come back out through xyz(), and
 * arithmetic in between treats w like the other components.
 */
#pragma once
// Homogeneous coordinates and matrix rows/columns. == and != compare exactly.
#include <cmath>
#include <stdexcept>

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector3.h"

namespace engine {

struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  // In homogeneous coordinates w = 0 marks a direction, which translation does not move, and w = 1
  // a point. The default is therefore not the origin as a point; that needs w set to 1.
  float w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4(const Vector3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

  static const Vector4 zero;
  static const Vector4 one;

  // Follows the order x, y, z, w, so an index can run along a matrix row or column; any other
  // value throws.
  float& operator[](int i) {
    switch (i) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Vector4 index must be 0 to 3");
    }
  }
  float operator[](int i) const {
    switch (i) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Vector4 index must be 0 to 3");
    }
  }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Zero when the length is 1e-5 or less.
  Vector4 normalized() const {
    // The length includes w, so this is not the way to give the xyz part unit length.
    float m = magnitude();
    return m > 1e-5f ? Vector4{x / m, y / m, z / m, w / m} : Vector4{};
  }
  // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), whereas the point it stands for
  // after the perspective divide is (1, 2, 3).
  constexpr Vector3 xyz() const { return {x, y, z}; }

  // One row times one column, the building block of a matrix product.
  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Blends w as well; t is not limited, so values outside [0, 1] extrapolate.
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
};

inline constexpr Vector4 Vector4::zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::one{1, 1, 1, 1};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(const Vector4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator*(float s, const Vector4& a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
// Dividing by the vector's own w performs the perspective divide and leaves w at 1; w must not be
// zero.
constexpr Vector4 operator/(const Vector4& a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
constexpr bool operator==(const Vector4& a, const Vector4& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

}  // namespace engine
