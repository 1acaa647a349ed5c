/*
 * Runs a result window from filling in its rewards to paying them out. SetupRewards or
 * SetupLoseRewards puts amounts into the reward displays, ShowMessage scales the window in and
 * unlocks the button, and one click then runs ClaimRewards, CloseWindow and the callback of this
 * show. The amounts live only in the displays, so ClaimRewards pays whatever they hold at the
 * click. The input block taken by ShowMessage lasts until CloseWindow releases it under the same
 * InputBlocker value.
 */
#include "Scripts/UI/UiMessageWindow.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Money/EconomyLedger.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::UI {

using Animations::AnimationShortCuts;
using Core::Services::InputService::Interfaces::InputBlocker;

void UiMessageWindow::Construct(Core::Services::InputService::Interfaces::IInputService& inputService,
                                Units::Player::PlayerUnit& playerUnit,
                                Buildings::ResourceContainers& resourceContainers, Core::GameSettings& gameSettings,
                                Core::Services::Haptic::HapticService& hapticService) {
  _inputService = &inputService;
  _playerUnit = &playerUnit;
  _resourceContainers = &resourceContainers;
  _gameSettings = &gameSettings;
  _hapticService = &hapticService;
  // Taken before ShowMessage or CloseWindow animates the scale, because ShowMessage uses it as the
  // size to grow back to.
  _regularScale = transform()->localScale();
  if (engine::Button* button = _button.Get()) {
    button->SetInteractable(false);
    button->onClick().AddListener(this, &UiMessageWindow::ClaimRewards);
    button->onClick().AddListener(this, &UiMessageWindow::CloseWindow);
  }
}

const Core::HapticSettings* UiMessageWindow::HapticSettings() const {
  const Core::GameSettings* settings = _gameSettings.Get();
  return settings ? &settings->HapticSettings() : nullptr;
}

// Displays that are unset or gone are left out, so callers use the pointers without a null check.
std::vector<UiRewardDisplay*> UiMessageWindow::RewardDisplays() const {
  std::vector<UiRewardDisplay*> displays;
  for (const engine::Ref<UiRewardDisplay>& display : _uiRewardDisplays)
    if (UiRewardDisplay* d = display.Get()) displays.push_back(d);
  return displays;
}

void UiMessageWindow::SetupRewards(const std::vector<TowerDefence::Triggers::Data::ResourceData>& rewards) {
  // Amounts are added to what a display holds, so each must start from 0. Rows of 5 and 10
  // crystals then give 0 + 5 = 5 and 5 + 10 = 15.
  DisableAllRewardDisplays();
  for (const TowerDefence::Triggers::Data::ResourceData& reward : rewards)
    for (UiRewardDisplay* display : RewardDisplays()) {
      // A reward with no display of its type is neither shown nor paid, as ClaimRewards reads the
      // displays and not this list.
      if (display->ResourceType() != reward.ResourceType()) continue;
      display->gameObject()->SetActive(true);
      // Rows of one resource add up: each of them is paid.
      display->SetDisplay(display->Value() + reward.Amount());
    }
}

void UiMessageWindow::SetupLoseRewards() {
  DisableAllRewardDisplays();
  const Buildings::ResourceContainers* containers = _resourceContainers.Get();
  for (UiRewardDisplay* display : RewardDisplays()) {
    // Without the containers nothing can be asked about unlocking, so crystals alone count as
    // unlocked.
    const bool unlocked = containers ? containers->IsResourceUnlocked(display->ResourceType())
                                     : display->ResourceType() == Money::ResourceType::Crystals;
    if (!unlocked) continue;
    display->gameObject()->SetActive(true);
    display->SetDisplay(0);
  }
}

void UiMessageWindow::DisableAllRewardDisplays() {
  for (UiRewardDisplay* display : RewardDisplays()) {
    // Hiding is not enough: ClaimRewards does not look at the active state, so a value left here
    // would still be paid.
    display->Dispose();
    display->gameObject()->SetActive(false);
  }
}

void UiMessageWindow::ShowMessage(const Core::MessageData& message, ButtonCallback buttonCallback) {
  ShowMessage(message.Title(), message.ButtonText(), std::move(buttonCallback));
}

void UiMessageWindow::ShowMessage(const std::string& title, const std::string& buttonTitle,
                                  ButtonCallback buttonCallback) {
  if (_hapticService) _hapticService->PerformHaptic(GetHaptic());
  if (_inputService) _inputService->DisableInput(InputBlocker::MessageWindow);
  if (engine::TextLabel* label = _messageTitle.Get()) label->SetText(title);
  if (engine::TextLabel* label = _buttonTitle.Get()) label->SetText(buttonTitle);
  engine::Button* button = _button.Get();
  // Dropped even when the new callback is empty, or a click would still run the callback of the
  // previous show.
  _buttonCallback.Disconnect();
  if (button && buttonCallback) _buttonCallback = button->onClick().AddListener(std::move(buttonCallback));

  // The lambda runs when the scale-in ends and looks the button up again then, so a button gone by
  // that time is skipped.
  engine::Ref<engine::Button> unlock(button);
  AnimationShortCuts::EnableAnimation(transform(), _regularScale, 0.4f).OnComplete([unlock] {
    if (engine::Button* b = unlock.Get()) b->SetInteractable(true);
  });
}

void UiMessageWindow::ClaimRewards() {
  Units::Player::PlayerUnit* player = _playerUnit.Get();
  for (UiRewardDisplay* display : RewardDisplays()) {
    if (display->Value() <= 0) continue;
    if (player) {
      // Add gives back how much the wallet took. With a reward of 10 and room for 7, the ledger
      // notes 7 as created and 3 as lost.
      const int added = player->Resources().GetWallet(display->ResourceType()).Add(display->Value());
      Money::EconomyLedger::Note(Money::EconomyFlow::Created, display->ResourceType(), added, "reward", GetInstanceID());
      Money::EconomyLedger::Note(Money::EconomyFlow::Lost, display->ResourceType(), display->Value() - added,
                                 "reward over capacity", GetInstanceID());
    }
    // Emptied once handled, so another call to ClaimRewards finds 0 and pays nothing twice.
    display->Dispose();
  }
}

void UiMessageWindow::CloseWindow() {
  // Locked before the scale-out starts, so the shrinking window takes no second click; the next
  // ShowMessage unlocks it.
  if (engine::Button* button = _button.Get()) button->SetInteractable(false);
  if (_inputService) _inputService->EnableInput(InputBlocker::MessageWindow);
  AnimationShortCuts::DisableAnimation(transform(), 0.4f);
}

}  // namespace Scripts::UI
