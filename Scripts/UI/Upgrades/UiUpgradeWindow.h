#pragma once
// The shared shop window of the armory, the tower and worker shops and the hero-upgrade shop.
#include "Engine/Core/Component.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"

namespace Scripts::UI::Upgrades {

class UiUpgradeWindow : public engine::Behaviour {
 public:
  void Construct(Core::Services::InputService::Interfaces::IInputService& inputService,
                 Core::Services::CameraService::CameraService& cameraService);

  // Input on, 0.3 s scale-out ending inactive, the default camera zoom back. The level states call it
  // when a fight begins, open or not.
  void Close();

 private:
  Core::Services::InputService::Interfaces::IInputService* _inputService = nullptr;
  Core::Services::CameraService::CameraService* _cameraService = nullptr;
};

}  // namespace Scripts::UI::Upgrades
