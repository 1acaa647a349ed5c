/*
 * Joins and leaves the set from which ServiceLookCameraSystem rebuilds its list; the dirty flag
 * raised on enable makes a later LateUpdate pick up the new object.
 */
#include "ZorrelCommons/Runtime/Camera/LookCameraComponent.h"

#include "ZorrelCommons/Runtime/Camera/ServiceLookCameraSystem.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Camera {

using ZorrelCore::DependencyManagement::Locator;

void LookCameraComponent::OnEnable() {
  ServiceLookCameraSystem::SetIsDirty(true);
  Locator::Filter<LookCameraComponent>().Add(this);
}

void LookCameraComponent::OnDisable() { Locator::Filter<LookCameraComponent>().Remove(this); }

}  // namespace ZorrelCommons::Runtime::Camera
