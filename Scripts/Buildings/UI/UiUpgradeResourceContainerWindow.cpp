/*
 * Hosts upgrade cards in a popup that scales in and out and turns input off while it is open.
 * Construct stores what the cards need and leaves the object inactive; after that a caller fills
 * the popup with Setup, sets the close callback and calls Open. Setup does not look at the open
 * state, so cards can be refilled while the popup is on screen. Close uses the callback up, so
 * each opening needs it set anew.
 */
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerWindow.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Buildings::UI {

using Animations::AnimationShortCuts;
using Core::Services::InputService::Interfaces::InputBlocker;

void UiUpgradeResourceContainerWindow::Construct(IInputService& inputService, IAnalyticsService& analyticsService,
                                                 Units::Player::PlayerUnit& playerUnit,
                                                 ResourceContainers& resourceContainers,
                                                 Progression::SaveSystem& saveSystem) {
  _inputService = &inputService;
  _analyticsService = &analyticsService;
  _playerUnit = &playerUnit;
  _resourceContainers = &resourceContainers;
  _saveSystem = &saveSystem;
  // Read before the popup's own animations change the scale; Open grows back to this value.
  _regularScale = transform()->localScale();
  if (engine::Button* close = _closeButton.Get()) close->onClick().AddListener(this, &UiUpgradeResourceContainerWindow::Close);
  gameObject()->SetActive(false);
}

// Empty references are left out, so an index here can differ from the one in the stored list: from
// A, empty, B the result is A, B, with B at index 1.
std::vector<UiResourceContainerUpgradeInfoDisplay*> UiUpgradeResourceContainerWindow::UpgradeInfoDisplays() const {
  std::vector<UiResourceContainerUpgradeInfoDisplay*> cards;
  for (const engine::Ref<UiResourceContainerUpgradeInfoDisplay>& card : _upgradeInfoDisplays)
    if (UiResourceContainerUpgradeInfoDisplay* c = card.Get()) cards.push_back(c);
  return cards;
}

// The card becomes active only after it is filled. If a collaborator is missing the function
// returns early and leaves the card's active state as it was.
void UiUpgradeResourceContainerWindow::SetupCard(UiResourceContainerUpgradeInfoDisplay& card,
                                                 const ResourceContainerUpgradeInfo& content) {
  Units::Player::PlayerUnit* hero = _playerUnit.Get();
  ResourceContainers* containers = _resourceContainers.Get();
  Progression::SaveSystem* saveSystem = _saveSystem.Get();
  if (hero == nullptr || containers == nullptr || saveSystem == nullptr || _analyticsService == nullptr) return;
  card.Setup(content, *hero, *containers, *_analyticsService, *saveSystem);
  card.gameObject()->SetActive(true);
}

void UiUpgradeResourceContainerWindow::Setup(const ResourceContainerUpgradeInfo& content, const std::string& title) {
  if (engine::TextLabel* label = _title.Get()) label->SetText(title);
  const std::vector<UiResourceContainerUpgradeInfoDisplay*> cards = UpgradeInfoDisplays();
  // Hiding every card clears those that an earlier call with several contents may have shown;
  // SetupCard then switches the first one back on. When a press refreshes the popup, the pressed
  // card goes through this too, within its own click handler.
  for (UiResourceContainerUpgradeInfoDisplay* card : cards) card->gameObject()->SetActive(false);
  if (!cards.empty()) SetupCard(*cards.front(), content);
}

void UiUpgradeResourceContainerWindow::Setup(const std::vector<ResourceContainerUpgradeInfo>& contents,
                                             const std::string& title) {
  if (engine::TextLabel* label = _title.Get()) label->SetText(title);
  const std::vector<UiResourceContainerUpgradeInfoDisplay*> cards = UpgradeInfoDisplays();
  for (size_t i = 0; i < cards.size() && i < contents.size(); ++i) SetupCard(*cards[i], contents[i]);
}

void UiUpgradeResourceContainerWindow::Open() {
  if (_isOpened) return;
  _isOpened = true;
  if (_inputService) _inputService->DisableInput(InputBlocker::StoragePopup);
  // Reopening during the 0.3 s scale-out would otherwise leave that animation running against the
  // new scale-in.
  engine::Tween::Kill(transform());
  AnimationShortCuts::EnableAnimation(transform(), _regularScale, 0.4f);
}

void UiUpgradeResourceContainerWindow::Close() {
  if (!_isOpened) return;
  _isOpened = false;
  if (_inputService) _inputService->EnableInput(InputBlocker::StoragePopup);
  engine::Tween::Kill(transform());
  AnimationShortCuts::DisableAnimation(transform(), 0.3f);
  // The callback is moved out and the member cleared before the call, so the callback may set a
  // new one without it being wiped afterwards. The explicit null is needed because a moved-from
  // std::function has an unspecified value. _isOpened is already false by now, so code run from
  // the callback sees a closed popup.
  std::function<void()> callback = std::move(_callbackOnClose);
  _callbackOnClose = nullptr;
  if (callback) callback();
}

}  // namespace Scripts::Buildings::UI
