/*
 * Keeps a preset's title, items and close callback, so that a click can refill the window with
 * them. The window's SelectTab flips the old and new tabs; the click handler then lists the items
 * and shows the first.
 */
#include "Scripts/UI/Upgrades/UiUpgradeTabButton.h"

#include "Scripts/UI/Upgrades/UiUpgradeWindow.h"
#include "Scripts/UI/Upgrades/UpgradesPreset.h"

namespace Scripts::UI::Upgrades {

void UiUpgradeTabButton::Init(UiUpgradeWindow& window, engine::IObjectResolver* resolver) {
  _upgradeWindow = &window;
  _objectResolver = resolver;
  if (engine::Button* button = _button.Get()) button->onClick().AddListener(this, &UiUpgradeTabButton::OnClick);
  Unselect();
}

void UiUpgradeTabButton::Setup(UpgradesPreset* preset, std::function<void()> closeWindowCallback) {
  _upgradesPreset = preset;
  _title = preset ? preset->Title() : std::string();
  // The tab holds its own copy of the list; a null preset leaves it empty.
  _upgrades = preset ? preset->Upgrades() : std::vector<engine::Ref<Upgrade>>{};
  _closeWindowCallback = std::move(closeWindowCallback);
  if (engine::TextLabel* text = _buttonText.Get()) text->SetText(_title);
}

void UiUpgradeTabButton::Select() {
  if (engine::Image* image = _buttonImage.Get()) image->SetSprite(_selectedTabSprite.Get());
  _isSelected = true;
}

void UiUpgradeTabButton::Unselect() {
  if (engine::Image* image = _buttonImage.Get()) image->SetSprite(_unselectedTabSprite.Get());
  _isSelected = false;
}

void UiUpgradeTabButton::RaiseOnUnselect() {
  if (_objectResolver == nullptr) return;
  for (const engine::Ref<Upgrade>& upgrade : _upgrades)
    if (Upgrade* u = upgrade.Get()) u->OnUnselect(*_objectResolver);
}

void UiUpgradeTabButton::OnClick() {
  UiUpgradeWindow* window = _upgradeWindow.Get();
  if (_isSelected || window == nullptr) return;
  // Selecting comes first, so the old tab's items get OnUnselect before SetUpgrade calls OnSelect
  // on the new one.
  window->SelectTab(this);
  // The callback is passed as a copy, because this tab needs it again for later clicks.
  window->Setup(_title, _upgrades, _closeWindowCallback);
  if (!_upgrades.empty()) window->SetUpgrade(_upgrades.front().Get(), false);
}

}  // namespace Scripts::UI::Upgrades
