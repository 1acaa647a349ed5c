/*
 * Projects the object's position into the camera's viewport at intervals and raises an event only
 * when the answer differs from the last one. Construct seeds that answer, so an object already on
 * screen by then raises nothing until it leaves.
 */
#include "Scripts/Core/Components/VisibleStatusCallbacks.h"

#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"

namespace Scripts::Core::Components {

void VisibleStatusCallbacks::Construct(Services::CameraService::CameraService& cameraService) {
  _camera = cameraService.Camera;
  _cancellationToken = cameraService.CancelltaionToken;
  _lastVisibleActive = GetVisibleStatus();
}

bool VisibleStatusCallbacks::GetVisibleStatus() const {
  if (_cancellationToken.IsCancellationRequested()) return false;
  const engine::Camera* camera = _camera.Get();
  if (camera == nullptr) return false;
  const engine::Vector3 viewport = camera->WorldToViewportPoint(transform()->position());
  return viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1 && viewport.z > 0;
}

void VisibleStatusCallbacks::Update() {
  if (_checkForVisibleCooldown != 0) {
    _elapsedTime += engine::Time::deltaTime();
    // Equality still waits: at 0.1 the check comes on the first frame that takes the sum past 0.1.
    if (_elapsedTime <= _checkForVisibleCooldown) return;
  }
  const bool visible = GetVisibleStatus();
  if (visible != _lastVisibleActive) {
    // Stored before the events run, so a handler that calls LastVisibleStatus gets the new status.
    _lastVisibleActive = visible;
    if (visible) BecameVisible.Invoke();
    else BecameInvisible.Invoke();
  }
  _elapsedTime = 0;
}

}  // namespace Scripts::Core::Components
