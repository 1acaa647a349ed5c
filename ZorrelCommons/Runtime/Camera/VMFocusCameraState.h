#pragma once
// VMFocusCameraState: shows the rig on its own object while the bound flag is raised: true focuses
// it, false forgets it.
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Camera/CameraState.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelChannel.h"

namespace ZorrelCommons::Runtime::Camera {

class VMFocusCameraState : public ZorrelCore::MVVM::AViewModelChannel<bool> {
 protected:
  void OnValue(bool value) override;

 private:
  engine::Ref<CameraState> _state;
};

}  // namespace ZorrelCommons::Runtime::Camera
