/*
 * Keeps the enabled area in the set that CameraState::TargetZoom searches, and finds the collider
 * whose bounds that search tests.
 */
#include "ZorrelCommons/Runtime/Camera/ComponentCameraZoomArea.h"

#include "Engine/Core/GameObject.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Camera {

using ZorrelCore::DependencyManagement::Locator;

// Searches again whenever the handle is empty. The result is null when no collider is found, and
// TargetZoom then skips the area.
engine::Collider* ComponentCameraZoomArea::Hitbox() {
  if (engine::Collider* hitbox = _hitbox.Get()) return hitbox;
  _hitbox = GetComponent<engine::Collider>();
  return _hitbox.Get();
}

void ComponentCameraZoomArea::OnEnable() { Locator::Filter<ComponentCameraZoomArea>().Add(this); }

void ComponentCameraZoomArea::OnDisable() { Locator::Filter<ComponentCameraZoomArea>().Remove(this); }

}  // namespace ZorrelCommons::Runtime::Camera
