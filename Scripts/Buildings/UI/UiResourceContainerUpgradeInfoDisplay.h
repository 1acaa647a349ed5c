#pragma once
// One card of the storage-upgrade popup: the capacity now and after the next level, the level, the
// price and the upgrade button, which charges the price and then raises the building's level.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/Buildings/UI/ResourceContainerUpgradeInfo.h"
#include "Scripts/UI/UiResourceCostDisplay.h"

namespace Scripts::Core::Services::AnalyticsService::Interfaces {
class IAnalyticsService;
}
namespace Scripts::Progression {
class SaveSystem;
}
namespace Scripts::Units::Player {
class PlayerUnit;
}
namespace Scripts::Buildings {
class ResourceContainers;
}

namespace Scripts::Buildings::UI {

class UiResourceContainerUpgradeInfoDisplay : public engine::Behaviour {
 public:
  using IAnalyticsService = Core::Services::AnalyticsService::Interfaces::IAnalyticsService;
  static constexpr std::string_view CurrentValueKey = "[current]";
  static constexpr std::string_view NextValueKey = "[next]";

  // Shows the content; the hero's wallets pay, and every change of them re-checks the button.
  void Setup(const ResourceContainerUpgradeInfo& content, Units::Player::PlayerUnit& hero,
             ResourceContainers& resourceContainers, IAnalyticsService& analyticsService,
             Progression::SaveSystem& saveSystem);
  // Pressable exactly when the hero holds every row of the price and the building is below its last
  // level; each price label white when its row is covered, red when not.
  void UpdateButtonActive();
  // The upgrade button: charges the price first; only when that went through does the building level
  // up (price and level stored together) and the level reached go to analytics.
  void OnUpgradePerform();

  const ResourceContainerUpgradeInfo& CurrentUpgradeInfo() const { return _currentUpgradeInfo; }
  engine::Button* UpgradeButton() const { return _upgradeButton.Get(); }
  engine::TextLabel* UpgradeLevel() const { return _upgradeLevel.Get(); }
  engine::TextLabel* UpgradeDescription() const { return _upgradeDescription.Get(); }

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("_levelPrefix", _levelPrefix);
    v("_maxLevelText", _maxLevelText);
    v("_upgradeTitle", _upgradeTitle);
    v("_upgradeDescription", _upgradeDescription);
    v("_upgradeLevel", _upgradeLevel);
    v("_upgradeButton", _upgradeButton);
    v("_icon", _icon);
    v("_costDisplays", _costDisplays);
  }

 private:
  void SetDescription();
  void SetupCostDisplays();

  std::string _levelPrefix = "Lvl.";
  std::string _maxLevelText = "Max Lvl.";
  engine::Ref<engine::TextLabel> _upgradeTitle;
  engine::Ref<engine::TextLabel> _upgradeDescription;
  engine::Ref<engine::TextLabel> _upgradeLevel;
  engine::Ref<engine::Button> _upgradeButton;
  engine::Ref<engine::Image> _icon;
  std::vector<engine::Ref<Scripts::UI::UiResourceCostDisplay>> _costDisplays;

  ResourceContainerUpgradeInfo _currentUpgradeInfo;
  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  engine::Ref<ResourceContainers> _resourceContainers;
  engine::Ref<Progression::SaveSystem> _saveSystem;
  // Of the application scope, which outlives the scene's interface.
  IAnalyticsService* _analyticsService = nullptr;
  engine::ConnectionBag _walletChanges;
  bool _initialized = false;
};

}  // namespace Scripts::Buildings::UI
