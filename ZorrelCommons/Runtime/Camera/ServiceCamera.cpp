/*
 * Holds a stack of rigs and eases the camera object toward the newest live one. CameraState
 * changes the stack through Focus, Forget and ForgetAll; LateUpdate asks Active for the rig to
 * follow, then reads its zoom, angle and distance. Rigs find the camera through the locator, where
 * it is registered from Awake to OnDestroy.
 */
#include "ZorrelCommons/Runtime/Camera/ServiceCamera.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "ZorrelCommons/Runtime/Camera/CameraState.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Camera {

using ZorrelCore::DependencyManagement::Locator;

engine::Camera* ServiceCamera::Camera() {
  if (engine::Camera* camera = _camera.Get()) return camera;
  _camera = GetComponent<engine::Camera>();
  return _camera.Get();
}

// Passes over handles whose rig is gone, without taking them off the stack.
CameraState* ServiceCamera::Active() const {
  for (const engine::Ref<CameraState>& rig : _states)
    if (CameraState* alive = rig.Get()) return alive;
  return nullptr;
}

void ServiceCamera::Focus(CameraState* rig) {
  if (rig) _states.emplace_front(rig);
}

void ServiceCamera::Forget(CameraState* rig) {
  if (!rig) return;
  const engine::Ref<CameraState> ref(rig);
  // Searches from the head: with A, B, A on the stack, forgetting A leaves B, A and makes B
  // active, while ForgetAll would leave only B.
  auto it = std::find(_states.begin(), _states.end(), ref);
  if (it != _states.end()) _states.erase(it);
}

void ServiceCamera::ForgetAll(CameraState* rig) {
  if (!rig) return;
  const engine::Ref<CameraState> ref(rig);
  _states.remove(ref);
}

bool ServiceCamera::CantSee(const engine::Vector3& point) {
  engine::Camera* camera = Camera();
  if (!camera) return false;
  const engine::Vector3 viewport = camera->WorldToViewportPoint(point);
  // Depth is tested as well, since a point behind the camera can still project inside 0..1.
  return viewport.z < 0 || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1;
}

void ServiceCamera::Awake() { Locator::Single<ServiceCamera>().Attach(this); }

void ServiceCamera::OnDestroy() { Locator::Single<ServiceCamera>().Detach(this); }

void ServiceCamera::LateUpdate() {
  CameraState* rig = Active();
  if (!rig) return;
  const float s = rig->speed * engine::Time::deltaTime();
  // Speed 3 and a 0.02 s frame give 0.06, so a gap of 10 units closes by 0.6; a 0.5 s frame gives
  // 1.5, clamped to 1, which lands on the target.
  const float t = engine::Mathf::Clamp01(s);

  // Comes before the position, because Distance below depends on the zoom.
  rig->SetZoom(rig->Zoom() + t * (rig->TargetZoom() - rig->Zoom()));

  const engine::Quaternion angle = rig->GetAngle();
  const engine::Vector3 target = rig->transform()->position() - angle * engine::Vector3::forward * rig->Distance();
  engine::Transform* self = transform();
  const engine::Vector3 position = self->position();
  self->SetPosition(position + (target - position) * t);
  // Clamped like the position: a long frame must not swing the camera past its target.
  self->SetRotation(engine::Quaternion::Lerp(self->rotation(), angle, t));
}

}  // namespace ZorrelCommons::Runtime::Camera
