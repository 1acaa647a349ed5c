#pragma once
// LookCameraJob: turns every listed transform to one world rotation; run in parallel over a
// transform array.
#include "Engine/Math/Quaternion.h"
#include "Engine/Rendering/Jobs.h"

namespace ZorrelCommons::Runtime::Camera {

struct LookCameraJob {
  engine::Quaternion Rotation = engine::Quaternion::identity;

  void Execute(int, engine::TransformAccess& transform) const { transform.SetRotation(Rotation); }
};

}  // namespace ZorrelCommons::Runtime::Camera
