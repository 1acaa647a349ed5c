#pragma once
// ServiceLookCameraSystem: the billboards. Each update it schedules one LookCameraJob over its list of
// billboard transforms with the camera service's rotation of that moment; each late update it waits
// for the job and, when the list is dirty and the frame number is not a multiple of 16, rebuilds the
// list from the enabled LookCameraComponents. The list is first built when the system starts.
//
// IsDirty is shared by every system of the world. Without a registered ServiceCamera nothing is
// scheduled.
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Rendering/Jobs.h"

namespace ZorrelCommons::Runtime::Camera {

class ServiceLookCameraSystem : public engine::Behaviour {
 public:
  static bool IsDirty();
  static void SetIsDirty(bool value);

  // The transforms the job turns.
  const engine::TransformAccessArray* Native() const { return _native.get(); }

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Rebuild();

  engine::JobHandle _jobHandle;
  std::unique_ptr<engine::TransformAccessArray> _native;
};

}  // namespace ZorrelCommons::Runtime::Camera
