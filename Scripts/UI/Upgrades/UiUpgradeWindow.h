#pragma once
// The shared shop window of the armory, the tower and worker shops and the hero-upgrade shop: a list
// of items (or tabs of them), the selected item's bars, its price in labels coloured by what the hero
// can pay, and one buy button that buys the item or raises its level.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"
#include "Scripts/TowerDefence/Triggers/Data/PurchaseData.h"
#include "Scripts/UI/Upgrades/UiUpgradeButton.h"
#include "Scripts/UI/Upgrades/UiUpgradeInfoDisplay.h"
#include "Scripts/UI/Upgrades/UiUpgradeTabButton.h"
#include "Scripts/UI/Upgrades/Upgrade.h"
#include "Scripts/UI/Upgrades/UpgradesPreset.h"

namespace Scripts::Core {
class GameSettings;
}
namespace Scripts::Core::Services::CameraService {
class CameraService;
}
namespace Scripts::Core::Services::Haptic {
class HapticService;
}
namespace Scripts::Buildings {
class ResourceContainers;
}
namespace Scripts::Units::Player {
class PlayerUnit;
}
namespace Scripts::UI {
class UiResourceDisplay;
}

namespace Scripts::UI::Upgrades {

class UpgradesPreset;

class UiUpgradeWindow : public engine::Behaviour {
 public:
  using IInputService = Core::Services::InputService::Interfaces::IInputService;
  using Callback = std::function<void()>;

  void Construct(Units::Player::PlayerUnit& playerUnit, IInputService& inputService, engine::IObjectResolver& resolver,
                 Core::Services::CameraService::CameraService& cameraService, Buildings::ResourceContainers& resourceContainers,
                 Core::GameSettings& gameSettings, Core::Services::Haptic::HapticService& hapticService);

  void Setup(const std::string& title, const std::vector<engine::Ref<Upgrade>>& upgrades, Callback closeWindowCallback);
  void Setup(UpgradesPreset& preset, Callback closeWindowCallback);
  // One preset: its title, no tabs; several: a tab each, the first selected.
  void Setup(const std::vector<engine::Ref<UpgradesPreset>>& presets, Callback closeWindowCallback);
  void SelectTab(UiUpgradeTabButton* tab);
  void ShowTitleAndHideTabs();
  void ShowTitle();
  void HideTitle();
  void DisableAllTabButtons();
  void DisableAllUpgradeButtons();
  void DisableAllInfoDisplays();
  void UnselectTabButtons();
  void UpdateItems();
  // Makes the item current: its bars (owned only), price, buy icon and buy button.
  void SetUpgrade(Upgrade* upgrade, bool lerpDisplaysImmediate);

  // Input off, 0.4 s scale-in.
  void Open();
  // Nothing when it is not open. Otherwise input on, 0.3 s scale-out, the default camera zoom back,
  // and the opener's close callback, once.
  void Close();
  // The buy button: charges the price first and buys or levels up the item only when the charge
  // went through; the purchase and what it stores are saved in one store transaction.
  void PerformUpgrade();
  // Every change of the hero's crystals or of the stock re-checks the buy button.
  void UpdateButtonInteractable();

  bool IsOpened() const { return _isOpened; }
  Upgrade* CurrentUpgrade() const { return _currentUpgrade.Get(); }
  const TowerDefence::Triggers::Data::PurchaseData& ShownPurchaseData() const { return _purchaseData; }
  UiUpgradeTabButton* SelectedTabButton() const { return _selectedTabButton.Get(); }
  std::vector<UiUpgradeTabButton*> TabButtons() const;
  engine::Button* UpgradeButton() const { return _upgradeButton.Get(); }
  engine::Button* CloseButton() const { return _closeButton.Get(); }
  engine::Image* UpgradeImage() const { return _upgradeImage.Get(); }
  engine::TextLabel* Title() const { return _title.Get(); }
  engine::IObjectResolver* ObjectResolver() const { return _objectResolver; }

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("_scrollMask", _scrollMask);
    v("_title", _title);
    v("_titleBackground", _titleBackground);
    v("_closeButton", _closeButton);
    v("_upgradeButton", _upgradeButton);
    v("_upgradeButtonTitle", _upgradeButtonTitle);
    v("_upgradeImage", _upgradeImage);
    v("_basketIcon", _basketIcon);
    v("_upgradeIcon", _upgradeIcon);
    v("_tabButtons", _tabButtons);
    v("_uiUpgradeButtons", _uiUpgradeButtons);
    v("_upgradeInfoDisplays", _upgradeInfoDisplays);
    v("_resourceDisplays", _resourceDisplays);
  }

 private:
  void UpdateUpgradeButton(bool last, bool unlocked);
  void UpdatePriceLabels(bool hidden);
  bool IsLast(Upgrade& upgrade);

  engine::Ref<engine::Mask> _scrollMask;
  engine::Ref<engine::TextLabel> _title;
  engine::Ref<engine::Image> _titleBackground;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _upgradeButton;
  engine::Ref<engine::TextLabel> _upgradeButtonTitle;
  engine::Ref<engine::Image> _upgradeImage;
  engine::Ref<engine::Sprite> _basketIcon;
  engine::Ref<engine::Sprite> _upgradeIcon;
  std::vector<engine::Ref<UiUpgradeTabButton>> _tabButtons;
  std::vector<engine::Ref<UiUpgradeButton>> _uiUpgradeButtons;
  std::vector<engine::Ref<UiUpgradeInfoDisplay>> _upgradeInfoDisplays;
  std::vector<engine::Ref<UiResourceDisplay>> _resourceDisplays;

  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  engine::Ref<Buildings::ResourceContainers> _resourceContainers;
  engine::Ref<Core::GameSettings> _gameSettings;
  // Plain objects of the game and application scopes, which outlive the scene's interface.
  IInputService* _inputService = nullptr;
  engine::IObjectResolver* _objectResolver = nullptr;
  Core::Services::CameraService::CameraService* _cameraService = nullptr;
  Core::Services::Haptic::HapticService* _hapticService = nullptr;
  engine::ConnectionBag _walletChanges;

  Callback _closeWindowCallback;
  engine::Vector3 _regularScale = engine::Vector3::one;
  engine::Ref<Upgrade> _currentUpgrade;
  bool _hasCurrentUpgrade = false;
  TowerDefence::Triggers::Data::PurchaseData _purchaseData;
  std::vector<engine::Ref<Upgrade>> _upgrades;
  engine::Ref<UiUpgradeTabButton> _selectedTabButton;
  bool _isOpened = false;
};

}  // namespace Scripts::UI::Upgrades
