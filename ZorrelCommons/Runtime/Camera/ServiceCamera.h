#pragma once
// ServiceCamera: the framework's camera, on the camera object, registered in the locator under its
// own type. It keeps a stack of rigs (CameraState); each frame after the updates the rig on top pulls
// the camera toward the point behind its pivot and eases the rig's zoom by the zoom areas around the
// pivot. With no rig the camera stays where it is.
//
//   if (auto* camera = Locator::Resolve<ServiceCamera>()) camera->Focus(rig);
//
// The stack keeps rigs by handle. A rig may be focused more than once; each Forget takes off one
// occurrence, the newest first. A destroyed rig leaves the stack with all its occurrences.
#include <list>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Camera.h"

namespace ZorrelCommons::Runtime::Camera {

class CameraState;

class ServiceCamera : public engine::Behaviour {
 public:
  // The engine camera on the same object, looked up on first use.
  engine::Camera* Camera();
  // The head is the active rig.
  const std::list<engine::Ref<CameraState>>& States() const { return _states; }
  CameraState* Active() const;

  void Focus(CameraState* rig);
  void Forget(CameraState* rig);
  // Every occurrence of the rig.
  void ForgetAll(CameraState* rig);
  // True when the point's viewport x or y lies outside 0..1, or the point is behind the camera.
  bool CantSee(const engine::Vector3& point);

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Camera> _camera;
  std::list<engine::Ref<CameraState>> _states;
};

}  // namespace ZorrelCommons::Runtime::Camera
