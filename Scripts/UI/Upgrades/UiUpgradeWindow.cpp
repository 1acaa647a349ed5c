#include "Scripts/UI/Upgrades/UiUpgradeWindow.h"

#include "Engine/CameraRig/VirtualCamera.h"
#include "Scripts/Animations/AnimationShortCuts.h"

namespace Scripts::UI::Upgrades {

using Core::Services::InputService::Interfaces::InputBlocker;

void UiUpgradeWindow::Construct(Core::Services::InputService::Interfaces::IInputService& inputService,
                                Core::Services::CameraService::CameraService& cameraService) {
  _inputService = &inputService;
  _cameraService = &cameraService;
}

void UiUpgradeWindow::Close() {
  if (_inputService) _inputService->EnableInput(InputBlocker::UpgradeShop);
  Animations::AnimationShortCuts::DisableAnimation(transform(), 0.3f);
  if (_cameraService) _cameraService->SetDefaultZoom();
}

}  // namespace Scripts::UI::Upgrades
