#pragma once
// One storage level of a warehouse or mine: the stock's capacity and start value, and the price of
// reaching this level.
#include "Engine/Content/Asset.h"
#include "Scripts/Abilities/AbilitySettings.h"
#include "Scripts/TowerDefence/Triggers/Data/PurchaseData.h"

namespace Scripts::Buildings::Base {

class ResourceContainerConfig : public engine::Asset {
 public:
  const Abilities::ResourceSettings& ResourceSettings() const { return _resourceSettings; }
  const TowerDefence::Triggers::Data::PurchaseData& UpgradeCost() const { return _upgradeCost; }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_resourceSettings", _resourceSettings);
    v("_upgradeCost", _upgradeCost);
  }

 private:
  Abilities::ResourceSettings _resourceSettings;
  TowerDefence::Triggers::Data::PurchaseData _upgradeCost;
};

}  // namespace Scripts::Buildings::Base
