/*
 * Turns the billboards with a parallel job that spans part of a frame: Update schedules it and
 * LateUpdate waits for it. LookCameraComponent raises the world's dirty flag, and LateUpdate
 * answers by rebuilding the transform array. The array must outlive a job that works on it, so
 * LateUpdate and OnDestroy complete the handle before the array is disposed.
 */
#include "ZorrelCommons/Runtime/Camera/ServiceLookCameraSystem.h"

#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "ZorrelCommons/Runtime/Camera/LookCameraComponent.h"
#include "ZorrelCommons/Runtime/Camera/LookCameraJob.h"
#include "ZorrelCommons/Runtime/Camera/ServiceCamera.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Camera {

using ZorrelCore::DependencyManagement::Locator;

namespace {
// The world's dirty flag, shared by all systems.
struct LookCameraDirty : engine::WorldService {
  explicit LookCameraDirty(engine::World&) {}
  bool value = false;
};
}  // namespace

bool ServiceLookCameraSystem::IsDirty() { return engine::World::Current().Service<LookCameraDirty>().value; }

void ServiceLookCameraSystem::SetIsDirty(bool value) {
  engine::World::Current().Service<LookCameraDirty>().value = value;
}

// Callers must have completed the job first, since the old array is disposed before the new one is
// made.
void ServiceLookCameraSystem::Rebuild() {
  if (_native) _native->Dispose();
  std::vector<engine::Transform*> transforms;
  for (LookCameraComponent* billboard : Locator::Filter<LookCameraComponent>().Snapshot())
    transforms.push_back(billboard->transform());
  _native = std::make_unique<engine::TransformAccessArray>(transforms);
}

void ServiceLookCameraSystem::Start() { Rebuild(); }

void ServiceLookCameraSystem::Update() {
  ServiceCamera* camera = Locator::Resolve<ServiceCamera>();
  if (!camera || !_native) return;
  // Captured by value below, because the job may still run after Update has returned and this
  // local is gone.
  const LookCameraJob job{camera->transform()->rotation()};
  _jobHandle = engine::ScheduleParallelForTransforms(
      *_native, [job](int index, engine::TransformAccess& transform) { job.Execute(index, transform); });
}

void ServiceLookCameraSystem::LateUpdate() {
  _jobHandle.Complete();
  // The flag stays raised through a skipped frame: set during frame 32, it is handled in frame 33.
  if (engine::Time::frameCount() % 16 != 0 && IsDirty()) {
    SetIsDirty(false);
    Rebuild();
  }
}

void ServiceLookCameraSystem::OnDestroy() {
  // A job scheduled in this frame's Update may still be using the array.
  _jobHandle.Complete();
  if (_native) _native->Dispose();
}

}  // namespace ZorrelCommons::Runtime::Camera
