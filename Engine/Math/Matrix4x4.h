#pragma once
// 4x4 matrices, column-major storage (m[col * 4 + row]), acting on column vectors: M * v.
// TRS(p, r, s) maps an object's local space to its parent's: scale, then rotate, then move.
// A default-constructed matrix is all zeros; start from identity.
//
// Camera conventions: view (camera) space is right-handed with the camera looking down -z,
// so WorldToCamera(p, r) = Scale(1, 1, -1) * inverse(TRS(p, r, one)). Perspective and Ortho
// map view space to clip space with depth -near -> -1 and -far -> +1 after the divide.
#include <stdexcept>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

namespace engine {

struct Matrix4x4 {
  float m[16] = {};

  static const Matrix4x4 identity;
  static const Matrix4x4 zero;

  float& operator()(int row, int col) { return m[Index(row, col)]; }
  float operator()(int row, int col) const { return m[Index(row, col)]; }

  Vector4 GetColumn(int col) const;
  Vector4 GetRow(int row) const;
  void SetColumn(int col, const Vector4& v);
  void SetRow(int row, const Vector4& v);

  float determinant() const;
  // The zero matrix when this one is singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;

  // Full transform with the projective divide by w.
  Vector3 MultiplyPoint(const Vector3& p) const;
  // Affine transform: ignores the bottom row (w stays 1).
  Vector3 MultiplyPoint3x4(const Vector3& p) const;
  // Rotation and scale only.
  Vector3 MultiplyVector(const Vector3& v) const;

  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& v);
  static Matrix4x4 Rotate(const Quaternion& q);
  static Matrix4x4 Scale(const Vector3& v);
  // Vertical field of view in degrees.
  static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // Object-to-world matrix of something at `from` facing `to` (forward = +z), not a view
  // matrix; a zero direction keeps the identity rotation.
  static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
  // The view matrix of a camera placed at position with rotation (see the header comment).
  static Matrix4x4 WorldToCamera(const Vector3& position, const Quaternion& rotation);

 private:
  static int Index(int row, int col) {
    if (row < 0 || row > 3 || col < 0 || col > 3) throw std::out_of_range("Matrix4x4 row and column must be 0 to 3");
    return col * 4 + row;
  }
};

inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace engine
