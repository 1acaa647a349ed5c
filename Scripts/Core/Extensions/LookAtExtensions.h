#pragma once
// Frame-rate-aware turning steps: each call turns part of the way, by frame time x speed.
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Scripts::Core::Extensions {

class LookAtExtensions {
 public:
  // Turns from's forward toward the target: the height of the direction is dropped when ignoreY,
  // else clamped into [minY, maxY]; then offsetY degrees (when not 0) are added to the local yaw.
  static void LookAtWithLerp(engine::Transform* from, const engine::Vector3& to, float lerpSpeed, float offsetY,
                             bool ignoreY, float minY, float maxY);
  static void LookAtWithLerp(engine::Transform* from, const engine::Transform* to, float lerpSpeed, float offsetY,
                             bool ignoreY, float minY, float maxY);
  // Turns from's local rotation toward the target, seen from its parent: yaw free, pitch clamped
  // into [clampPitch.x, clampPitch.y] degrees.
  static void LerpToTarget(engine::Transform* from, const engine::Vector3& to, float speed,
                           const engine::Vector2& clampPitch);
};

}  // namespace Scripts::Core::Extensions
