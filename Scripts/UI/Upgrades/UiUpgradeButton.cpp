/*
 * Turns a click on a list button into the window's current item, and paints the item's state as an
 * icon. Init connects the click and Setup supplies the item that the click hands over.
 */
#include "Scripts/UI/Upgrades/UiUpgradeButton.h"

#include "Scripts/UI/Upgrades/UiUpgradeWindow.h"
#include "Scripts/UI/Upgrades/Upgrade.h"

namespace Scripts::UI::Upgrades {

void UiUpgradeButton::Init(UiUpgradeWindow& window) {
  _uiUpgradeWindow = &window;
  if (engine::Button* button = _button.Get()) button->onClick().AddListener(this, &UiUpgradeButton::OnClick);
}

void UiUpgradeButton::OnClick() {
  Select();
  // SetUpgrade clears the tint of the other buttons, so the previous choice needs no handling
  // here.
  if (UiUpgradeWindow* window = _uiUpgradeWindow.Get()) window->SetUpgrade(_upgrade.Get(), false);
}

void UiUpgradeButton::Setup(Upgrade* upgrade) {
  _upgrade = upgrade;
  engine::Image* icon = _icon.Get();
  if (icon == nullptr || upgrade == nullptr) return;
  // Locked is tested first, so an item both locked and unbought shows the locked icon.
  if (!upgrade->IsUnlocked()) icon->SetSprite(upgrade->UpgradeLockedIcon());
  else if (!upgrade->Purchased()) icon->SetSprite(upgrade->UpgradeNotPurchasedIcon());
  else icon->SetSprite(upgrade->Icon());
}

void UiUpgradeButton::Select() {
  if (engine::Image* background = _background.Get()) background->SetColor(_selectedColor);
}

void UiUpgradeButton::Unselect() {
  if (engine::Image* background = _background.Get()) background->SetColor(_unselectedColor);
}

}  // namespace Scripts::UI::Upgrades
