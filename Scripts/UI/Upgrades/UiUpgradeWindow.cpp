/*
 * Shows a shop's items and sells the current one. A Setup overload fills the list and, given
 * several presets, the tabs; SetUpgrade then makes one item current and stores its price in
 * _purchaseData. The buy button, the wallet checks and PerformUpgrade work from that stored price,
 * so it has to be refreshed when the item or its level changes. Construct has to run first, since
 * it supplies the services and connects the buttons. Open and Close frame a visit: they switch
 * input, animate the scale and, at the end, run the opener's callback.
 */
#include "Scripts/UI/Upgrades/UiUpgradeWindow.h"

#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/UI/UiResourceDisplay.h"
#include "Scripts/UI/Upgrades/UpgradePayment.h"
#include "Scripts/UI/Upgrades/UpgradesPreset.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::UI::Upgrades {

using Core::Services::InputService::Interfaces::InputBlocker;

namespace {

void SetShown(engine::Component* component, bool shown) {
  if (component != nullptr) component->gameObject()->SetActive(shown);
}

}  // namespace

void UiUpgradeWindow::Construct(Units::Player::PlayerUnit& playerUnit, IInputService& inputService,
                                engine::IObjectResolver& resolver, Core::Services::CameraService::CameraService& cameraService,
                                Buildings::ResourceContainers& resourceContainers, Core::GameSettings& gameSettings,
                                Core::Services::Haptic::HapticService& hapticService) {
  _playerUnit = &playerUnit;
  _inputService = &inputService;
  _objectResolver = &resolver;
  _cameraService = &cameraService;
  _resourceContainers = &resourceContainers;
  _gameSettings = &gameSettings;
  _hapticService = &hapticService;
  if (engine::Mask* mask = _scrollMask.Get()) mask->SetEnabled(true);
  // Read before Open or Close animates the scale, because Open later animates toward this value.
  _regularScale = transform()->localScale();
  if (engine::Button* close = _closeButton.Get()) close->onClick().AddListener(this, &UiUpgradeWindow::Close);
  if (engine::Button* buy = _upgradeButton.Get()) buy->onClick().AddListener(this, &UiUpgradeWindow::PerformUpgrade);
  // The lambda captures this window, so the connections are kept in _walletChanges and dropped in
  // OnDestroy.
  WatchWallets(_walletChanges, playerUnit, resourceContainers, [this] { UpdateButtonInteractable(); });
  for (UiUpgradeTabButton* tab : TabButtons()) tab->Init(*this, &resolver);
  for (const engine::Ref<UiUpgradeButton>& button : _uiUpgradeButtons)
    if (UiUpgradeButton* b = button.Get()) b->Init(*this);
  UnselectTabButtons();
  DisableAllTabButtons();
  DisableAllInfoDisplays();
}

void UiUpgradeWindow::OnDestroy() { _walletChanges.Clear(); }

// Empty references are left out, so an index here can differ from the index in _tabButtons.
std::vector<UiUpgradeTabButton*> UiUpgradeWindow::TabButtons() const {
  std::vector<UiUpgradeTabButton*> tabs;
  for (const engine::Ref<UiUpgradeTabButton>& tab : _tabButtons)
    if (UiUpgradeTabButton* t = tab.Get()) tabs.push_back(t);
  return tabs;
}

// Refills the list but leaves the current item as it was; bars, price and buy button follow only
// with SetUpgrade.
void UiUpgradeWindow::Setup(const std::string& title, const std::vector<engine::Ref<Upgrade>>& upgrades,
                            Callback closeWindowCallback) {
  _closeWindowCallback = std::move(closeWindowCallback);
  _upgrades = upgrades;
  UpdateItems();
  if (engine::TextLabel* label = _title.Get()) label->SetText(title);
}

void UiUpgradeWindow::Setup(UpgradesPreset& preset, Callback closeWindowCallback) {
  Setup(preset.Title(), preset.Upgrades(), std::move(closeWindowCallback));
}

void UiUpgradeWindow::Setup(const std::vector<engine::Ref<UpgradesPreset>>& presets, Callback closeWindowCallback) {
  ShowTitleAndHideTabs();
  if (presets.empty() || presets.front().Get() == nullptr) return;
  // The callback is copied, not moved, because the tabs below need it again.
  Setup(*presets.front().Get(), closeWindowCallback);
  if (presets.size() == 1) return;
  HideTitle();
  const std::vector<UiUpgradeTabButton*> tabs = TabButtons();
  // The shorter list sets the limit: five presets on three tabs show the first three, and unused
  // tabs stay hidden.
  for (size_t i = 0; i < presets.size() && i < tabs.size(); ++i) {
    tabs[i]->Setup(presets[i].Get(), closeWindowCallback);
    SetShown(tabs[i], true);
  }
  UnselectTabButtons();
  if (!tabs.empty()) SelectTab(tabs.front());
}

// Moves only the selection; loading the tab's items is left to the caller. The tab left behind
// passes OnUnselect to its items before the new one is marked.
void UiUpgradeWindow::SelectTab(UiUpgradeTabButton* tab) {
  if (tab == nullptr || tab == _selectedTabButton.Get()) return;
  if (UiUpgradeTabButton* previous = _selectedTabButton.Get()) {
    previous->Unselect();
    previous->RaiseOnUnselect();
  }
  _selectedTabButton = tab;
  tab->Select();
}

void UiUpgradeWindow::ShowTitleAndHideTabs() {
  ShowTitle();
  DisableAllTabButtons();
}

void UiUpgradeWindow::ShowTitle() {
  SetShown(_title.Get(), true);
  SetShown(_titleBackground.Get(), true);
}

void UiUpgradeWindow::HideTitle() {
  SetShown(_title.Get(), false);
  SetShown(_titleBackground.Get(), false);
}

void UiUpgradeWindow::DisableAllTabButtons() {
  for (UiUpgradeTabButton* tab : TabButtons()) SetShown(tab, false);
}

void UiUpgradeWindow::DisableAllUpgradeButtons() {
  for (const engine::Ref<UiUpgradeButton>& button : _uiUpgradeButtons) SetShown(button.Get(), false);
}

void UiUpgradeWindow::DisableAllInfoDisplays() {
  for (const engine::Ref<UiUpgradeInfoDisplay>& display : _upgradeInfoDisplays) SetShown(display.Get(), false);
}

void UiUpgradeWindow::UnselectTabButtons() {
  for (UiUpgradeTabButton* tab : TabButtons()) tab->Unselect();
}

void UiUpgradeWindow::UpdateItems() {
  // Buttons are reused by position, so hiding them first keeps leftovers of a longer list out of
  // view: three items on eight buttons leave five hidden.
  DisableAllUpgradeButtons();
  for (size_t i = 0; i < _upgrades.size() && i < _uiUpgradeButtons.size(); ++i) {
    UiUpgradeButton* button = _uiUpgradeButtons[i].Get();
    if (button == nullptr) continue;
    button->Setup(_upgrades[i].Get());
    SetShown(button, true);
  }
}

// An item not yet bought is never last, so it can still be sold. A bought one is last at its top
// level or when it cannot perform a further upgrade.
bool UiUpgradeWindow::IsLast(Upgrade& upgrade) {
  return upgrade.Purchased() && (upgrade.IsMaxLevel(*_objectResolver) || !upgrade.CanPerformUpgrade(*_objectResolver));
}

void UiUpgradeWindow::SetUpgrade(Upgrade* upgrade, bool lerpDisplaysImmediate) {
  if (upgrade == nullptr || _objectResolver == nullptr) return;
  _currentUpgrade = upgrade;
  _hasCurrentUpgrade = true;
  DisableAllInfoDisplays();
  for (const engine::Ref<UiUpgradeButton>& button : _uiUpgradeButtons)
    if (UiUpgradeButton* b = button.Get()) {
      b->Unselect();
      if (b->GetUpgrade() == upgrade) b->Select();
    }
  upgrade->OnSelect(*_objectResolver);

  const bool owned = upgrade->Purchased();
  const bool last = IsLast(*upgrade);
  if (owned) {
    // The reference points into the item's own buffer, which the next GetUpgradeInfos call
    // refills, so it is read here and not kept.
    const std::vector<UpgradeInfo>& infos = upgrade->GetUpgradeInfos(*_objectResolver);
    for (size_t i = 0; i < infos.size() && i < _upgradeInfoDisplays.size(); ++i) {
      UiUpgradeInfoDisplay* display = _upgradeInfoDisplays[i].Get();
      if (display == nullptr) continue;
      display->Setup(infos[i]);
      SetShown(display, true);
      // Without this jump the fills ease from wherever the previously shown item left them.
      if (lerpDisplaysImmediate) display->LerpImmediate();
    }
  }
  // Has to be set before UpdateUpgradeButton, which compares it with the hero's resources. An
  // owned item costs its next level, any other its purchase price.
  _purchaseData = owned ? upgrade->GetUpgradePurchaseData(*_objectResolver) : upgrade->GetPurchaseData();
  if (engine::Image* image = _upgradeImage.Get()) image->SetSprite(owned ? _upgradeIcon.Get() : _basketIcon.Get());
  UpdateUpgradeButton(last, upgrade->IsUnlocked());
  UpdatePriceLabels(!upgrade->IsUnlocked() || last);
}

// Three outcomes: hidden for a locked item, shown with its title but disabled for one that is
// last, otherwise clickable only if the hero can pay the stored price.
void UiUpgradeWindow::UpdateUpgradeButton(bool last, bool unlocked) {
  engine::Button* button = _upgradeButton.Get();
  if (button == nullptr) return;
  if (!unlocked) {
    SetShown(button, false);
    return;
  }
  SetShown(button, true);
  SetShown(_upgradeButtonTitle.Get(), last);
  if (last) {
    button->SetInteractable(false);
    return;
  }
  Units::Player::PlayerResources* resources = _playerUnit ? &_playerUnit->Resources() : nullptr;
  button->SetInteractable(resources != nullptr && resources->HasEnoughResources(_purchaseData));
  ColourPriceLabels(_resourceDisplays, _purchaseData, resources);
}

void UiUpgradeWindow::UpdatePriceLabels(bool hidden) {
  HidePriceLabels(_resourceDisplays);
  if (!hidden) ShowPriceLabels(_resourceDisplays, _purchaseData);
}

void UiUpgradeWindow::UpdateButtonInteractable() {
  Upgrade* upgrade = _currentUpgrade.Get();
  // A wallet change can arrive before an item has been chosen; there is nothing to check then.
  if (!_hasCurrentUpgrade || upgrade == nullptr || _objectResolver == nullptr) return;
  UpdateUpgradeButton(IsLast(*upgrade), upgrade->IsUnlocked());
}

void UiUpgradeWindow::Open() {
  _isOpened = true;
  if (_inputService) _inputService->DisableInput(InputBlocker::UpgradeShop);
  if (engine::Button* buy = _upgradeButton.Get()) buy->SetEnabled(true);
  // Ends a scale-out still running from a recent Close, so that it does not compete with the
  // scale-in.
  engine::Tween::Kill(transform());
  Animations::AnimationShortCuts::EnableAnimation(transform(), _regularScale, 0.4f);
}

void UiUpgradeWindow::Close() {
  if (!_isOpened) return;
  _isOpened = false;
  // Forgetting the tab lets the next Setup select it again. SelectTab returns early for a tab it
  // still remembers, which would leave the first tab looking unselected after UnselectTabButtons.
  _selectedTabButton = nullptr;
  if (_inputService) _inputService->EnableInput(InputBlocker::UpgradeShop);
  // The window stays visible during the scale-out, so the button is disabled to refuse late
  // clicks.
  if (engine::Button* buy = _upgradeButton.Get()) buy->SetInteractable(false);
  engine::Tween::Kill(transform());
  Animations::AnimationShortCuts::DisableAnimation(transform(), 0.3f);
  if (_cameraService) _cameraService->SetDefaultZoom();
  // One run per opening: a later Close, or the level states closing a closed window, runs nothing.
  Callback callback = std::move(_closeWindowCallback);
  // A moved-from std::function has no guaranteed state, so it is emptied explicitly. Doing so
  // before the call keeps a new callback that the old one may install.
  _closeWindowCallback = nullptr;
  if (callback) callback();
}

void UiUpgradeWindow::PerformUpgrade() {
  Upgrade* upgrade = _currentUpgrade.Get();
  if (upgrade == nullptr || _objectResolver == nullptr || !upgrade->IsUnlocked() || IsLast(*upgrade)) return;
  Units::Player::PlayerUnit* hero = _playerUnit.Get();
  if (hero == nullptr) return;
  // Read before the payment, because buying can change the answer and the lambda must choose
  // between the first purchase and a level-up.
  const bool owned = upgrade->Purchased();
  const bool paid = TryPayAndPerform(hero->Resources(), _purchaseData, &_objectResolver->Resolve<Progression::SaveSystem>(),
                                     [this, upgrade, owned] {
                                       if (owned) upgrade->PerformUpgrade(*_objectResolver);
                                       else upgrade->Purchase(*_objectResolver);
                                       if (_hapticService && _gameSettings)
                                         _hapticService->PerformHaptic(_gameSettings->HapticSettings().OnUpgrade());
                                     });
  // Nothing was bought, so the item and its price stand and only the button is checked again.
  if (!paid) {
    UpdateButtonInteractable();
    return;
  }
  // Reads the item again for its new bars and next price; the bars ease to the new values instead
  // of jumping.
  SetUpgrade(upgrade, false);
  // A first purchase changes the item's icon in the list, so the buttons are set up again.
  UpdateItems();
  if (engine::Image* image = _upgradeImage.Get())
    image->SetSprite(upgrade->Purchased() ? _upgradeIcon.Get() : _basketIcon.Get());
}

}  // namespace Scripts::UI::Upgrades
