#pragma once
// LookCameraComponent: marks an object that the billboard system keeps turned to the camera's
// rotation. Enabling it marks the system's list dirty; disabling only takes it out of the set, so its
// transform stays in the list until the next rebuild.
#include "Engine/Core/Component.h"

namespace ZorrelCommons::Runtime::Camera {

class LookCameraComponent : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ZorrelCommons::Runtime::Camera
