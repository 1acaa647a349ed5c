#pragma once
// One item of the shop's list: its state icon, and a background tinted while it is selected.
#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace Scripts::UI::Upgrades {

class Upgrade;
class UiUpgradeWindow;

class UiUpgradeButton : public engine::Behaviour {
 public:
  // A click selects it, then shows its item in the window.
  void Init(UiUpgradeWindow& window);
  // The locked icon, the not-bought icon, or the item's own icon.
  void Setup(Upgrade* upgrade);
  void Select();
  void Unselect();

  Upgrade* GetUpgrade() const { return _upgrade.Get(); }
  engine::Button* Button() const { return _button.Get(); }
  engine::Image* IconImage() const { return _icon.Get(); }
  engine::Image* Background() const { return _background.Get(); }

  template <class V>
  void Fields(V& v) {
    v("_selectedColor", _selectedColor);
    v("_unselectedColor", _unselectedColor);
    v("_icon", _icon);
    v("_background", _background);
    v("_button", _button);
  }

 private:
  void OnClick();

  engine::Color _selectedColor{0, 1, 1, 1};
  engine::Color _unselectedColor{1, 1, 1, 1};
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Image> _background;
  engine::Ref<engine::Button> _button;
  engine::Ref<UiUpgradeWindow> _uiUpgradeWindow;
  engine::Ref<Upgrade> _upgrade;
};

}  // namespace Scripts::UI::Upgrades
