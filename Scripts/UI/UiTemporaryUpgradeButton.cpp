/*
 * Binds one upgrade offer to a button and applies it on a click. The window assigns itself first,
 * since Setup reads that reference to add the window's Close as a listener. A click then closes
 * the window, which resets the hero's experience, before UpgradePlayer runs.
 */
#include "Scripts/UI/UiTemporaryUpgradeButton.h"

#include "Scripts/UI/UiTemporaryUpgradesWindow.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Player/TemporaryUpgrades.h"
#include "Scripts/Upgrades/PlayerUpgrade.h"

namespace Scripts::UI {

void UiTemporaryUpgradeButton::Assign(UiTemporaryUpgradesWindow& window) { _upgradesWindow = &window; }

UiTemporaryUpgradesWindow* UiTemporaryUpgradeButton::UpgradesWindow() const { return _upgradesWindow.Get(); }
Upgrades::PlayerUpgrade* UiTemporaryUpgradeButton::PlayerUpgrade() const { return _playerUpgrade.Get(); }

void UiTemporaryUpgradeButton::Setup(Units::Player::PlayerUnit& playerUnit, ::Scripts::Upgrades::PlayerUpgrade& playerUpgrade) {
  _playerUnit = &playerUnit;
  _playerUpgrade = &playerUpgrade;
  if (engine::Button* button = _button.Get()) {
    // Setup runs again for each new choice, so the old listeners must go, or one click would close
    // and upgrade several times.
    button->onClick().RemoveAllListeners();
    if (UiTemporaryUpgradesWindow* window = _upgradesWindow.Get())
      button->onClick().AddListener(window, &UiTemporaryUpgradesWindow::Close);
    button->onClick().AddListener(this, &UiTemporaryUpgradeButton::UpgradePlayer);
  }
  if (engine::TextLabel* label = _title.Get()) label->SetText(playerUpgrade.Title());
  if (engine::TextLabel* label = _description.Get()) label->SetText(playerUpgrade.Description());
  if (engine::Image* icon = _icon.Get()) icon->SetSprite(playerUpgrade.Icon());
}

void UiTemporaryUpgradeButton::UpgradePlayer() {
  Units::Player::PlayerUnit* player = _playerUnit.Get();
  ::Scripts::Upgrades::PlayerUpgrade* upgrade = _playerUpgrade.Get();
  // Without both hero and upgrade nothing happens, so the level never goes up without an upgrade
  // being applied.
  if (!player || !upgrade) return;
  upgrade->UpgradePlayer(*player);
  player->TemporaryUpgrades().UpLevel();
}

void UiTemporaryUpgradeButton::OnDestroy() {
  if (engine::Button* button = _button.Get()) button->onClick().RemoveAllListeners();
}

}  // namespace Scripts::UI
