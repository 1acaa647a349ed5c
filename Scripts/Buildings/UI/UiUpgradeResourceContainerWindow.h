#pragma once
// The storage-upgrade popup of warehouses and mines, one open at a time.
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"

namespace Scripts::Buildings::UI {

class UiUpgradeResourceContainerWindow : public engine::Behaviour {
 public:
  // Keeps the input service and its scale, and starts hidden.
  void Construct(Core::Services::InputService::Interfaces::IInputService& inputService);

  bool IsOpened() const { return _isOpened; }
  // Input off, 0.4 s scale-in; nothing when already open.
  void Open();
  // Input on, 0.3 s scale-out, then the close callback once; nothing when already closed.
  void Close();
  void SetCallbackOnClose(std::function<void()> callback) { _closeCallback = std::move(callback); }
  void UnsetCallbackOnClose() { _closeCallback = nullptr; }

 private:
  Core::Services::InputService::Interfaces::IInputService* _inputService = nullptr;
  engine::Vector3 _regularScale = engine::Vector3::one;
  std::function<void()> _closeCallback;
  bool _isOpened = false;
};

}  // namespace Scripts::Buildings::UI
