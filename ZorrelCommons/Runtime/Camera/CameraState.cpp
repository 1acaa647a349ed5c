/*
 * Works out where the camera should stand for one rig and hands the rig to the registered
 * ServiceCamera. Awake fixes the aspect ratio and reference angle that Distance and GetAngle use
 * later. ServiceCamera reads these and TargetZoom to ease toward the rig, while Warp moves the
 * camera in one step.
 */
#include "ZorrelCommons/Runtime/Camera/CameraState.h"

#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Screen.h"
#include "ZorrelCommons/Runtime/Camera/ComponentCameraZoomArea.h"
#include "ZorrelCommons/Runtime/Camera/ServiceCamera.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Camera {

using ZorrelCore::DependencyManagement::Locator;

void CameraState::Awake() {
  const engine::Display display = engine::Display::main();
  // Height over width: 1920 x 1080 gives 0.5625, so distance 20 becomes 11.25 at zoom 1. A width
  // of 0 falls back to 1 instead of dividing by it.
  _aspectRatio = display.renderingWidth > 0
                     ? static_cast<float>(display.renderingHeight) / static_cast<float>(display.renderingWidth)
                     : 1.0f;
  _referenceAngle = transform()->rotation();
}

// Every occurrence: one left behind would hold the camera on a rig that is gone.
void CameraState::OnDestroy() {
  if (ServiceCamera* camera = Locator::Resolve<ServiceCamera>()) camera->ForgetAll(this);
}

void CameraState::Focus() {
  if (ServiceCamera* camera = Locator::Resolve<ServiceCamera>()) camera->Focus(this);
}

void CameraState::Forget() {
  if (ServiceCamera* camera = Locator::Resolve<ServiceCamera>()) camera->Forget(this);
}

// Adds a stack entry just as Focus does, so it needs its own Forget. The distance uses the current
// zoom, not TargetZoom.
void CameraState::Warp() {
  ServiceCamera* camera = Locator::Resolve<ServiceCamera>();
  if (!camera) return;
  camera->Focus(this);
  const engine::Quaternion angle = GetAngle();
  engine::Transform* t = camera->transform();
  t->SetPosition(transform()->position() - angle * engine::Vector3::forward * Distance());
  t->SetRotation(angle);
}

engine::Quaternion CameraState::GetAngle() const { return fixedAngle ? _referenceAngle : transform()->rotation(); }

float CameraState::TargetZoom() const {
  const engine::Vector3 pivot = transform()->position();
  for (ComponentCameraZoomArea* area : Locator::Filter<ComponentCameraZoomArea>()) {
    engine::Collider* hitbox = area->Hitbox();
    // The first match ends the search, so overlapping areas do not combine their zooms.
    if (hitbox && hitbox->bounds().Contains(pivot)) return area->zoom;
  }
  return 1;
}

}  // namespace ZorrelCommons::Runtime::Camera
