#pragma once
// One tab of the hero-upgrade shop: a preset of items, shown in the window when clicked.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace Scripts::UI::Upgrades {

class Upgrade;
class UpgradesPreset;
class UiUpgradeWindow;

class UiUpgradeTabButton : public engine::Behaviour {
 public:
  void Init(UiUpgradeWindow& window, engine::IObjectResolver* resolver);
  void Setup(UpgradesPreset* preset, std::function<void()> closeWindowCallback);
  void Select();
  void Unselect();
  // OnUnselect of every item of its preset (weapon previews are put away).
  void RaiseOnUnselect();
  // Nothing when selected; otherwise selects this tab and shows its items, the first one chosen.
  void OnClick();

  bool IsSelected() const { return _isSelected; }
  UpgradesPreset* Preset() const { return _upgradesPreset.Get(); }
  engine::Button* Button() const { return _button.Get(); }

  template <class V>
  void Fields(V& v) {
    v("_selectedTabSprite", _selectedTabSprite);
    v("_unselectedTabSprite", _unselectedTabSprite);
    v("_button", _button);
    v("_buttonText", _buttonText);
    v("_buttonImage", _buttonImage);
  }

 private:
  engine::Ref<engine::Sprite> _selectedTabSprite;
  engine::Ref<engine::Sprite> _unselectedTabSprite;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::TextLabel> _buttonText;
  engine::Ref<engine::Image> _buttonImage;

  engine::Ref<UiUpgradeWindow> _upgradeWindow;
  std::string _title;
  std::vector<engine::Ref<Upgrade>> _upgrades;
  std::function<void()> _closeWindowCallback;
  // The game scope's container, which outlives the scene's interface.
  engine::IObjectResolver* _objectResolver = nullptr;
  engine::Ref<UpgradesPreset> _upgradesPreset;
  bool _isSelected = false;
};

}  // namespace Scripts::UI::Upgrades
