#pragma once
// The storage-upgrade popup of warehouses and mines, one open at a time: a title and the card of the
// building whose button opened it.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/Buildings/UI/ResourceContainerUpgradeInfo.h"
#include "Scripts/Buildings/UI/UiResourceContainerUpgradeInfoDisplay.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"

namespace Scripts::Buildings::UI {

class UiUpgradeResourceContainerWindow : public engine::Behaviour {
 public:
  using IInputService = Core::Services::InputService::Interfaces::IInputService;
  using IAnalyticsService = UiResourceContainerUpgradeInfoDisplay::IAnalyticsService;

  // Keeps its collaborators and its scale, wires the close button, and starts hidden.
  void Construct(IInputService& inputService, IAnalyticsService& analyticsService, Units::Player::PlayerUnit& playerUnit,
                 ResourceContainers& resourceContainers, Progression::SaveSystem& saveSystem);

  // The title, and the first card with the content; the other cards hidden.
  void Setup(const ResourceContainerUpgradeInfo& content, const std::string& title);
  // Card i with content i, as many as there are both.
  void Setup(const std::vector<ResourceContainerUpgradeInfo>& contents, const std::string& title);

  bool IsOpened() const { return _isOpened; }
  // Input off, 0.4 s scale-in; nothing when already open.
  void Open();
  // Input on, 0.3 s scale-out, then the close callback once; nothing when already closed.
  void Close();
  void SetCallbackOnClose(std::function<void()> callback) { _callbackOnClose = std::move(callback); }
  void UnsetCallbackOnClose() { _callbackOnClose = nullptr; }

  engine::TextLabel* Title() const { return _title.Get(); }
  engine::Button* CloseButton() const { return _closeButton.Get(); }
  std::vector<UiResourceContainerUpgradeInfoDisplay*> UpgradeInfoDisplays() const;

  template <class V>
  void Fields(V& v) {
    v("_title", _title);
    v("_closeButton", _closeButton);
    v("_upgradeInfoDisplays", _upgradeInfoDisplays);
  }

 private:
  void SetupCard(UiResourceContainerUpgradeInfoDisplay& card, const ResourceContainerUpgradeInfo& content);

  engine::Ref<engine::TextLabel> _title;
  engine::Ref<engine::Button> _closeButton;
  std::vector<engine::Ref<UiResourceContainerUpgradeInfoDisplay>> _upgradeInfoDisplays;

  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  engine::Ref<ResourceContainers> _resourceContainers;
  engine::Ref<Progression::SaveSystem> _saveSystem;
  // Plain objects of the game and application scopes, which outlive the scene's interface.
  IInputService* _inputService = nullptr;
  IAnalyticsService* _analyticsService = nullptr;
  engine::Vector3 _regularScale = engine::Vector3::one;
  std::function<void()> _callbackOnClose;
  bool _isOpened = false;
};

}  // namespace Scripts::Buildings::UI
