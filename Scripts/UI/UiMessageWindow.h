#pragma once
// A result window: a title, the rewards and one button. The button claims the rewards into the hero's
// wallets, closes the window and then runs the callback of the current show. Input is off while the
// window is up.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/MessageData.h"
#include "Scripts/Core/Services/Haptic/Haptic.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"
#include "Scripts/TowerDefence/Triggers/Data/ResourceData.h"
#include "Scripts/UI/UiRewardDisplay.h"

namespace Scripts::Buildings {
class ResourceContainers;
}
namespace Scripts::Units::Player {
class PlayerUnit;
}

namespace Scripts::UI {

class UiMessageWindow : public engine::Behaviour, public engine::Injectable<UiMessageWindow> {
 public:
  using ButtonCallback = std::function<void()>;

  // Keeps the collaborators and the current local scale, locks the button and adds its two
  // permanent listeners: ClaimRewards, then CloseWindow.
  void Construct(Core::Services::InputService::Interfaces::IInputService& inputService,
                 Units::Player::PlayerUnit& playerUnit, Buildings::ResourceContainers& resourceContainers,
                 Core::GameSettings& gameSettings, Core::Services::Haptic::HapticService& hapticService);

  // Every display of a row's type shows the row's amount; a later row of the same type wins.
  void SetupRewards(const std::vector<TowerDefence::Triggers::Data::ResourceData>& rewards);
  // Every display of an unlocked resource shows 0.
  void SetupLoseRewards();
  void DisableAllRewardDisplays();

  void ShowMessage(const Core::MessageData& message, ButtonCallback buttonCallback);
  // Pulse, input off, labels set, this show's callback replaces the last one's, then a 0.4 s scale-in
  // at whose end the button unlocks.
  void ShowMessage(const std::string& title, const std::string& buttonTitle, ButtonCallback buttonCallback);
  // Pays every display above 0 into the hero's wallet of its type and empties it.
  void ClaimRewards();
  // Locks the button, input on, 0.4 s scale-out, then off.
  void CloseWindow();

  engine::Button* Button() const { return _button.Get(); }
  engine::TextLabel* MessageTitle() const { return _messageTitle.Get(); }
  engine::TextLabel* ButtonTitle() const { return _buttonTitle.Get(); }
  std::vector<UiRewardDisplay*> RewardDisplays() const;

  template <class V>
  void Fields(V& v) {
    v("_messageTitle", _messageTitle);
    v("_buttonTitle", _buttonTitle);
    v("_button", _button);
    v("_uiRewardDisplays", _uiRewardDisplays);
  }

 protected:
  virtual Core::Services::Haptic::Haptic GetHaptic() const { return Core::Services::Haptic::Haptic::Medium; }
  const Core::HapticSettings* HapticSettings() const;

 private:
  engine::Ref<engine::TextLabel> _messageTitle;
  engine::Ref<engine::TextLabel> _buttonTitle;
  engine::Ref<engine::Button> _button;
  std::vector<engine::Ref<UiRewardDisplay>> _uiRewardDisplays;

  Core::Services::InputService::Interfaces::IInputService* _inputService = nullptr;
  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  engine::Ref<Buildings::ResourceContainers> _resourceContainers;
  engine::Ref<Core::GameSettings> _gameSettings;
  Core::Services::Haptic::HapticService* _hapticService = nullptr;
  engine::Vector3 _regularScale = engine::Vector3::one;
  engine::Connection _buttonCallback;
};

}  // namespace Scripts::UI
