#pragma once
// A worker of the minion shop: unlocked with its warehouse, bought once (the worker walks in), then
// levelled up while the worker exists. _upgradeCosts[i] is the price of reaching level i + 2.
#include <vector>

#include "Scripts/UI/Upgrades/Upgrade.h"

namespace Scripts::Minions {
class Minion;
class Minion_Config;
}

namespace Scripts::UI::Upgrades {

class MinionUpgrade : public Upgrade {
 public:
  Minions::Minion* MinionTemplate() const { return _minion.Get(); }

  bool IsUnlocked() const override;
  PurchaseData GetUpgradePurchaseData(engine::IObjectResolver& resolver) override;
  // Also at the last level when the price list has no entry for the next one.
  bool IsMaxLevel(engine::IObjectResolver& resolver) override;
  bool IsPurchased() const override;
  // Only while a worker of its resource is in the level.
  bool CanPerformUpgrade(engine::IObjectResolver& resolver) override;

  std::string Validate() const;

  template <class V>
  void Fields(V& v) {
    Upgrade::Fields(v);
    v("_minion", _minion);
    v("_upgradeCosts", _upgradeCosts);
  }

 protected:
  void PurchaseBehaviour(engine::IObjectResolver& resolver) override;
  void PerformUpgradeBehaviour(engine::IObjectResolver& resolver) override;
  void SetUpgradeInfos(engine::IObjectResolver& resolver) override;
  std::string GetAnalyticsMessageOnPurchase() const override;
  std::string GetAnalyticsMessageOnUpgrade(engine::IObjectResolver& resolver) const override;

 private:
  Minions::Minion_Config* Config() const;
  int Level() const;
  int LevelCount() const;

  engine::Ref<Minions::Minion> _minion;
  std::vector<PurchaseData> _upgradeCosts;
};

}  // namespace Scripts::UI::Upgrades
