/*
 * A rebuild needs both a spent countdown and a raised dirty flag. Start builds the first mesh
 * whole with BuildNavMesh; later requests go through UpdateNavMesh on the same surface.
 */
#include "ZorrelCommons/Runtime/Navigation/ServiceNMSurfaceWrapper.h"

#include "Engine/Core/Time.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Navigation {

using ZorrelCore::DependencyManagement::Locator;

engine::NavMeshSurface* ServiceNMSurfaceWrapper::Surface() {
  if (!_surface) _surface = GetComponent<engine::NavMeshSurface>();
  return _surface.Get();
}

void ServiceNMSurfaceWrapper::Awake() { Locator::Single<INMSurfaceWrapper>().Attach(this); }

void ServiceNMSurfaceWrapper::OnDestroy() { Locator::Single<INMSurfaceWrapper>().Detach(this); }

void ServiceNMSurfaceWrapper::Start() {
  if (engine::NavMeshSurface* surface = Surface()) surface->BuildNavMesh();
}

void ServiceNMSurfaceWrapper::Update() {
  _timeout -= engine::Time::deltaTime();
  // After a rebuild at 0 s, a request at 0.3 s waits until the countdown of 1 ends.
  if (_timeout > 0 || !_dirty) return;
  _timeout = RebuildGap;
  if (engine::NavMeshSurface* surface = Surface()) surface->UpdateNavMesh();
  _dirty = false;
}

}  // namespace ZorrelCommons::Runtime::Navigation
