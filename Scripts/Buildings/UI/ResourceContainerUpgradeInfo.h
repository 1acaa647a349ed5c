#pragma once
// What one card of the storage-upgrade popup shows, and what its upgrade button does.
#include <functional>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"
#include "Scripts/TowerDefence/Triggers/Data/PurchaseData.h"

namespace Scripts::Buildings::UI {

struct ResourceContainerUpgradeInfo {
  std::string Title;
  // "[current]" and "[next]" stand for the two values.
  std::string Description;
  std::string AnalyticsPrefix;
  int Level = 1;
  int CurrentValue = 0;
  int NextValue = 0;
  bool IsMaxLevel = false;
  engine::Ref<engine::Sprite> Icon;
  TowerDefence::Triggers::Data::PurchaseData UpgradeCost;
  // Run by the card once the price is paid.
  std::function<void()> UpgradeBehaviour;
};

}  // namespace Scripts::Buildings::UI
