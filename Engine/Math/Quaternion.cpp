/*
 * Builds, converts and blends rotations held as quaternions. Slerp and RotateTowards pass through
 * SlerpUnclamped and Lerp through LerpUnclamped; both blends end in Normalize, which removes the
 * length error of the weighted sum. LookRotation builds an orthonormal basis and converts it, or
 * falls back to FromToRotation when upwards yields no side axis. Degenerate input is caught by
 * small thresholds before a division and mostly yields the identity.
 */
#include "Engine/Math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

float WrapDegrees(double degrees) {
  // fmod keeps the sign of its dividend, so -390 becomes -30 and then 330.
  double d = std::fmod(degrees, 360.0);
  if (d < 0.0) d += 360.0;
  auto f = static_cast<float>(d);
  // A tiny negative angle rounds up to exactly 360 in float.
  if (f >= 360.0f) f -= 360.0f;
  return f + 0.0f;  // no -0
}

// Quaternion of the rotation matrix whose columns are the unit basis r, u, f.
Quaternion QuaternionFromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Divide by the largest of the four candidates for accuracy.
  if (trace > 0.0f) {
    // The trace of a rotation matrix is 4w² - 1, so s is 4w, and differences such as m21 - m12 =
    // 4wx divide down to the other components. The identity has trace 3, s = 4 and w = 1. The
    // branches below do the same with x, y or z as the divisor.
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Quaternion::Normalize(q);
}

}  // namespace

Quaternion Quaternion::Normalize(const Quaternion& q) {
  float mag = std::sqrt(Dot(q, q));
  if (mag < 1e-20f) return identity;
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
  float mag = axis.magnitude();
  if (mag < 1e-20f) return identity;
  float half = angle * Mathf::Deg2Rad * 0.5f;
  // Dividing by the axis length here normalises the axis: 90 degrees about (0, 2, 0) gives y =
  // 0.3536 * 2 = 0.7071.
  float s = std::sin(half) / mag;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

Vector3 Quaternion::eulerAngles() const {
  // Read the rotation matrix of R = Ry * Rx * Rz in double: row 1 gives the pitch, column 2
  // the yaw, row 1's first two entries the roll.
  double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
  if (n < 1e-20) return Vector3{};
  double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
  double r02 = 2.0 * (qx * qz + qw * qy);
  double r12 = 2.0 * (qy * qz - qw * qx);
  double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  double r10 = 2.0 * (qx * qy + qw * qz);
  double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  double r20 = 2.0 * (qx * qz - qw * qy);
  double sinPitch = -r12;
  constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;
  double pitch, yaw, roll;
  // Close to straight up or down, within about 0.06 degrees, the entries used for yaw and roll all
  // shrink towards zero and their atan2 loses meaning.
  if (std::fabs(sinPitch) < 0.9999995) {
    pitch = std::asin(sinPitch);
    yaw = std::atan2(r02, r22);
    roll = std::atan2(r10, r11);
  } else {
    pitch = std::copysign(3.14159265358979323846 / 2.0, sinPitch);
    // Column 0 does not depend on pitch once roll is taken as 0, so it still gives a usable yaw.
    yaw = std::atan2(-r20, r00);
    roll = 0.0;
  }
  return {WrapDegrees(pitch * kRad2Deg), WrapDegrees(yaw * kRad2Deg), WrapDegrees(roll * kRad2Deg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  Quaternion q = normalized();
  // Rounding can leave w just above 1, where acos returns NaN.
  float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
  angle = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
  float s = std::sqrt(1.0f - cw * cw);
  // s is the sine of the half angle; near 0 or 360 degrees it is too small to recover an axis.
  if (s < 1e-6f) {
    axis = Vector3::right;
  } else {
    axis = Vector3{q.x / s, q.y / s, q.z / s};
  }
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
  Vector3 f = forward.normalized();
  if (f == Vector3::zero) return identity;
  // The operand order matters: up cross forward gives +x, and the swapped order would mirror the
  // basis.
  Vector3 r = Vector3::Cross(upwards, f);
  float rm = r.magnitude();
  if (rm < 1e-6f) return FromToRotation(Vector3::forward, f);
  r = r / rm;
  // Recomputed so that the basis is orthogonal even when upwards is not perpendicular to forward.
  Vector3 u = Vector3::Cross(f, r);
  return QuaternionFromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = from.normalized();
  Vector3 b = to.normalized();
  if (a == Vector3::zero || b == Vector3::zero) return identity;
  float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-7f) return identity;
  if (d <= -1.0f + 1e-6f) {
    // Half a turn about any axis perpendicular to a.
    Vector3 axis = Vector3::Cross(a, std::fabs(a.x) < 0.9f ? Vector3::right : Vector3::up).normalized();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  Vector3 c = Vector3::Cross(a, b);
  // For an angle θ this is (axis * sin θ, 1 + cos θ), which points the same way as the half-angle
  // quaternion, so normalising replaces the trigonometry. At 90 degrees both parts are 1 and
  // become 0.7071. Near 180 degrees both vanish, hence the separate branch above.
  return Normalize(Quaternion{c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
  Quaternion b = bIn;
  float d = Dot(a, b);
  // b and -b are the same rotation; flipping to a non-negative dot product picks the shorter arc.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  if (d > 0.9995f) {
    // Nearly the same rotation: sin(theta) is too small to divide by.
    wa = 1.0f - t;
    wb = t;
  } else {
    float theta = std::acos(d);
    float s = std::sin(theta);
    wa = std::sin((1.0f - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  return Normalize({a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                    a.w + (sign * b.w - a.w) * t});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // A 90 degree gap with a step of 30 gives t = 1/3. The cap at 1 stops overshoot, while a
  // negative step gives a negative t and turns away from the target.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  float n = Dot(q, q);
  if (n < 1e-30f) return identity;
  // Dividing by the squared length makes q * Inverse(q) the identity for non-unit q too.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value makes q and -q measure 0 apart, and the cap keeps acos in its domain.
  float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

}  // namespace engine
