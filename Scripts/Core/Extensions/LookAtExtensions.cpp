/*
 * Turns a transform part of the way toward a target on each call, with frame time times speed as
 * the Slerp fraction. LookAtWithLerp blends the world forward, while LerpToTarget works in the
 * parent's space on yaw and pitch.
 */
#include "Scripts/Core/Extensions/LookAtExtensions.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Scripts/Core/Extensions/VectorExtensions.h"

namespace Scripts::Core::Extensions {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void LookAtExtensions::LookAtWithLerp(engine::Transform* from, const Vector3& to, float lerpSpeed, float offsetY,
                                      bool ignoreY, float minY, float maxY) {
  if (from == nullptr) return;
  const Vector3 d = VectorExtensions::Direction(from->position(), to);
  const float y = ignoreY ? 0.0f : Mathf::Clamp(d.y, minY, maxY);
  // At speed 5 a frame of 0.02 s gives a fraction of 0.1.
  const Vector3 forward =
      Vector3::Slerp(from->forward(), Vector3(d.x, y, d.z), engine::Time::deltaTime() * lerpSpeed);
  // A zero forward has no orientation; keep the current one.
  if (forward.sqrMagnitude() > 1e-10f) from->SetForward(forward);
  if (offsetY != 0.0f) {
    Vector3 euler = from->localEulerAngles();
    euler.y += offsetY;
    from->SetLocalEulerAngles(euler);
  }
}

void LookAtExtensions::LookAtWithLerp(engine::Transform* from, const engine::Transform* to, float lerpSpeed,
                                      float offsetY, bool ignoreY, float minY, float maxY) {
  if (to == nullptr) return;
  LookAtWithLerp(from, to->position(), lerpSpeed, offsetY, ignoreY, minY, maxY);
}

void LookAtExtensions::LerpToTarget(engine::Transform* from, const Vector3& to, float speed,
                                    const engine::Vector2& clampPitch) {
  if (from == nullptr) return;
  const engine::Transform* parent = from->parent();
  // localPosition is relative to the parent, so the target must be too before they are subtracted.
  const Vector3 local = parent ? parent->InverseTransformPoint(to) : to;
  Vector3 direction = local - from->localPosition();
  // A target at the pivot would divide by zero; the zero direction gives yaw 0 and pitch 0
  // instead.
  direction = direction.magnitude() < 0.00001f ? Vector3::zero : direction / direction.magnitude();
  const float yaw = std::atan2(direction.x, direction.z) * Mathf::Rad2Deg;
  // Rounding can push y just past 1, where asin gives NaN. A y of 0.5 is 30 degrees; limits of -10
  // and 20 make it 20, which enters Euler as -20.
  float pitch = std::asin(Mathf::Clamp(direction.y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  pitch = Mathf::Clamp(pitch, clampPitch.x, clampPitch.y);
  from->SetLocalRotation(
      Quaternion::Slerp(from->localRotation(), Quaternion::Euler(-pitch, yaw, 0), engine::Time::deltaTime() * speed));
}

}  // namespace Scripts::Core::Extensions
