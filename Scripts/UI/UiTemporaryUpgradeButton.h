#pragma once
// One offer of the temporary-upgrade window: the upgrade's picture, title and description. A click
// closes the window and then applies the upgrade to the hero.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/UI/IUpgradesWindowAssignable.h"

namespace Scripts::Units::Player {
class PlayerUnit;
}
namespace Scripts::Upgrades {
class PlayerUpgrade;
}

namespace Scripts::UI {

class UiTemporaryUpgradeButton : public engine::Behaviour, public IUpgradesWindowAssignable {
 public:
  void Assign(UiTemporaryUpgradesWindow& window) override;
  // Shows the upgrade and makes the button's listeners, in order, the window's Close and UpgradePlayer.
  void Setup(Units::Player::PlayerUnit& playerUnit, ::Scripts::Upgrades::PlayerUpgrade& playerUpgrade);
  // Applies the upgrade, then moves the hero's track on to its next experience threshold.
  void UpgradePlayer();

  UiTemporaryUpgradesWindow* UpgradesWindow() const;
  ::Scripts::Upgrades::PlayerUpgrade* PlayerUpgrade() const;
  engine::Button* Button() const { return _button.Get(); }
  engine::Image* Icon() const { return _icon.Get(); }
  engine::TextLabel* Title() const { return _title.Get(); }
  engine::TextLabel* Description() const { return _description.Get(); }

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("_button", _button);
    v("_icon", _icon);
    v("_title", _title);
    v("_description", _description);
  }

 private:
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::TextLabel> _title;
  engine::Ref<engine::TextLabel> _description;

  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  engine::Ref<::Scripts::Upgrades::PlayerUpgrade> _playerUpgrade;
  engine::Ref<UiTemporaryUpgradesWindow> _upgradesWindow;
};

}  // namespace Scripts::UI
