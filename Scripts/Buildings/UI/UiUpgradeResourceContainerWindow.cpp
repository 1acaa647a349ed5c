#include "Scripts/Buildings/UI/UiUpgradeResourceContainerWindow.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"

namespace Scripts::Buildings::UI {

using Animations::AnimationShortCuts;
using Core::Services::InputService::Interfaces::InputBlocker;

void UiUpgradeResourceContainerWindow::Construct(Core::Services::InputService::Interfaces::IInputService& inputService) {
  _inputService = &inputService;
  _regularScale = transform()->localScale();
  gameObject()->SetActive(false);
}

void UiUpgradeResourceContainerWindow::Open() {
  if (_isOpened) return;
  _isOpened = true;
  if (_inputService) _inputService->DisableInput(InputBlocker::StoragePopup);
  engine::Tween::Kill(transform());
  AnimationShortCuts::EnableAnimation(transform(), _regularScale, 0.4f);
}

void UiUpgradeResourceContainerWindow::Close() {
  if (!_isOpened) return;
  _isOpened = false;
  if (_inputService) _inputService->EnableInput(InputBlocker::StoragePopup);
  engine::Tween::Kill(transform());
  AnimationShortCuts::DisableAnimation(transform(), 0.3f);
  std::function<void()> callback = std::move(_closeCallback);
  _closeCallback = nullptr;
  if (callback) callback();
}

}  // namespace Scripts::Buildings::UI
