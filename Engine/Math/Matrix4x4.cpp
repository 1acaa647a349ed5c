/*
 * Implements the matrix algebra and the builders for object, view and projection transforms.
 * Access through (row, col) is range-checked, while the hot paths index m directly as col * 4 +
 * row, which puts the translation in m[12] to m[14]. determinant and inverse share Adjugate; TRS
 * and WorldToCamera start from Rotate and then fill in the last column, and LookAt goes through
 * TRS.
 */
#include "Engine/Math/Matrix4x4.h"

#include <cmath>

#include "Engine/Math/Mathf.h"

namespace engine {

Vector4 Matrix4x4::GetColumn(int col) const {
  return {(*this)(0, col), (*this)(1, col), (*this)(2, col), (*this)(3, col)};
}

Vector4 Matrix4x4::GetRow(int row) const {
  return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
}

void Matrix4x4::SetColumn(int col, const Vector4& v) {
  for (int r = 0; r < 4; ++r) (*this)(r, col) = v[r];
}

void Matrix4x4::SetRow(int row, const Vector4& v) {
  for (int c = 0; c < 4; ++c) (*this)(row, c) = v[c];
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 t;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) t.m[c * 4 + r] = m[r * 4 + c];
  return t;
}

namespace {

// Adjugate by cofactor expansion, so that inverse = adjugate / det. The formula is symmetric
// under transposition, so it holds for column-major storage too.
void Adjugate(const float* a, float* inv) {
  // inv must not overlap a, because the entries of a are read again for every later cofactor.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] -
           a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] +
           a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] -
           a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] +
            a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
            a[8] * a[2] * a[5];
}

}  // namespace

float Matrix4x4::determinant() const {
  float inv[16];
  Adjugate(m, inv);
  // The first column of m times the first row of the adjugate is the top-left entry of adjugate *
  // m, which equals the determinant.
  return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}

Matrix4x4 Matrix4x4::inverse() const {
  Matrix4x4 r;
  Adjugate(m, r.m);
  float det = m[0] * r.m[0] + m[1] * r.m[4] + m[2] * r.m[8] + m[3] * r.m[12];
  // Only an exact zero or a non-finite determinant counts as singular. A uniform scale of 0.001
  // has a determinant of about 1e-9 and still inverts correctly, which a tolerance test here would
  // reject. Callers can detect failure by comparing the result with zero.
  if (det == 0.0f || !std::isfinite(det)) return zero;
  float invDet = 1.0f / det;
  for (float& v : r.m) v *= invDet;
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  Vector3 r = MultiplyPoint3x4(p);
  // The bottom row gives w. With a Perspective matrix w is -p.z, so a point at z = -5 is divided
  // by 5.
  float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  return r / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out m[12] to m[14], since a direction must not shift when the object moves.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

// q must have unit length, because the 1 - (yy + zz) form of the diagonal holds only then. A
// quarter turn about y has y = w = 0.7071, so yy and wy are 1; m[8] becomes 1 and m[10] becomes 0,
// which takes forward (0, 0, 1) to right (1, 0, 0).
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Matrix4x4 r;
  r.m[0] = 1.0f - (yy + zz);
  r.m[1] = xy + wz;
  r.m[2] = xz - wy;
  r.m[4] = xy - wz;
  r.m[5] = 1.0f - (xx + zz);
  r.m[6] = yz + wx;
  r.m[8] = xz + wy;
  r.m[9] = yz - wx;
  r.m[10] = 1.0f - (xx + yy);
  r.m[15] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
  Matrix4x4 r = identity;
  r.m[12] = v.x;
  r.m[13] = v.y;
  r.m[14] = v.z;
  return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
  Matrix4x4 r;
  r.m[0] = v.x;
  r.m[5] = v.y;
  r.m[10] = v.z;
  // r starts as all zeros, so without this a transformed point would get w = 0.
  r.m[15] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  Matrix4x4 r = Rotate(rotation);
  // Scaling the three rotation columns gives the same result as Rotate * Scale without a full
  // matrix product. The translation is written afterwards and stays unscaled: position (10, 0, 0),
  // no rotation and scale 2 take (1, 0, 0) to (12, 0, 0).
  for (int i = 0; i < 3; ++i) {
    r.m[i] *= scale.x;
    r.m[4 + i] *= scale.y;
    r.m[8 + i] *= scale.z;
  }
  r.m[12] = position.x;
  r.m[13] = position.y;
  r.m[14] = position.z;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
  // Cotangent of half the vertical angle: at 90 degrees f is 1, so the visible half height equals
  // the distance.
  float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
  // Negative when zFar > zNear. With near 1 and far 3, depth is -2 and the third row becomes (0,
  // 0, -2, -3): z = -1 gives -1 / 1 = -1 and z = -3 gives 3 / 3 = 1.
  float depth = zNear - zFar;
  Matrix4x4 r;
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  r(2, 2) = (zFar + zNear) / depth;
  r(2, 3) = 2.0f * zFar * zNear / depth;
  // Copies -z into w, so the later divide is by the distance in front of the camera.
  r(3, 2) = -1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r = identity;
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = -2.0f / (zFar - zNear);
  // The offsets centre the box on the origin. Left 0 and right 10 give a scale of 0.2 and an
  // offset of -1, so x = 0 lands on -1 and x = 10 on 1. Opposite planes must differ, as their
  // difference is the divisor.
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 Matrix4x4::WorldToCamera(const Vector3& position, const Quaternion& rotation) {
  // The inverse of a rigid TRS is the inverse rotation after the opposite move.
  Quaternion inv = Quaternion::Inverse(rotation);
  Matrix4x4 r = Rotate(inv);
  // The last column takes effect after the rotation, so the opposite move has to be rotated first.
  // The camera's own position then maps to the origin, and a point 5 units ahead of it to z = -5
  // once z is flipped.
  Vector3 t = inv * -position;
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  // Flip z into the right-handed view space.
  for (int c = 0; c < 4; ++c) r.m[c * 4 + 2] = -r.m[c * 4 + 2];
  return r;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      // Column c of the result is a times column c of b, so a * b applies b first. Writing to a
      // separate r keeps a and b intact, even when both are the same matrix.
      r.m[c * 4 + row] = a.m[row] * b.m[c * 4] + a.m[4 + row] * b.m[c * 4 + 1] + a.m[8 + row] * b.m[c * 4 + 2] +
                         a.m[12 + row] * b.m[c * 4 + 3];
    }
  }
  return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
  return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
          a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
          a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
          a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

// Exact comparison, unlike the tolerant == of Quaternion: rounding differences make matrices
// unequal, and a NaN entry makes one unequal to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 16; ++i)
    if (a.m[i] != b.m[i]) return false;
  return true;
}

}  // namespace engine
