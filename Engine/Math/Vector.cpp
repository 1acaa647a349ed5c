#include <cmath>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace engine {

namespace {

// Shared by the 2-D and 3-D springs; see Mathf::SmoothDamp for the scalar form.
template <class V>
V SmoothDampImpl(const V& current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  V originalTarget = target;
  V change = V::ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;
  V temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  V output = target + (change + temp) * decay;
  if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    velocity = V{};
  }
  return output;
}

}  // namespace

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  return SmoothDampImpl(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  return SmoothDampImpl(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  float ma = a.magnitude();
  float mb = b.magnitude();
  if (ma < 1e-6f || mb < 1e-6f) return LerpUnclamped(a, b, t);
  Vector3 da = a / ma;
  Vector3 db = b / mb;
  float c = Mathf::Clamp(Dot(da, db), -1.0f, 1.0f);
  float length = ma + (mb - ma) * t;
  // The angle from atan2 of the perpendicular part stays exact for nearly parallel directions,
  // where acos of a dot product a hair below 1 would invent a turn out of rounding noise.
  Vector3 perp = db - da * c;
  float perpLength = perp.magnitude();
  float theta = std::atan2(perpLength, c);
  if (perpLength < 1e-5f) {
    if (c > 0) return LerpUnclamped(da, db, t).normalized() * length;
    // Opposite directions: any plane through da will do; prefer one containing up.
    perp = Cross(Cross(da, std::fabs(da.y) < 0.99f ? up : right), da);
    perpLength = perp.magnitude();
  }
  perp = perp / perpLength;
  float angle = theta * t;
  return (da * std::cos(angle) + perp * std::sin(angle)) * length;
}

}  // namespace engine
