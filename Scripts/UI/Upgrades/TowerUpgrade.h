#pragma once
// A tower variant of the tower shop: counts as bought once the variant is unlocked (towers are bought
// at their build spots); a level-up raises the variant's stored level and every placed tower of it.
#include "Scripts/UI/Upgrades/Upgrade.h"

namespace Scripts::TowerDefence::Towers {
class Tower;
}

namespace Scripts::UI::Upgrades {

class TowerUpgrade : public Upgrade {
 public:
  TowerDefence::Towers::Tower* TowerVariant() const { return _towerVariant.Get(); }

  bool IsUnlocked() const override;
  PurchaseData GetUpgradePurchaseData(engine::IObjectResolver& resolver) override;
  bool IsMaxLevel(engine::IObjectResolver& resolver) override;
  bool IsPurchased() const override { return IsUnlocked(); }

  template <class V>
  void Fields(V& v) {
    Upgrade::Fields(v);
    v("_towerVariant", _towerVariant);
  }

 protected:
  void PurchaseBehaviour(engine::IObjectResolver& resolver) override;
  void PerformUpgradeBehaviour(engine::IObjectResolver& resolver) override;
  void SetUpgradeInfos(engine::IObjectResolver& resolver) override;
  std::string GetAnalyticsMessageOnPurchase() const override { return {}; }
  std::string GetAnalyticsMessageOnUpgrade(engine::IObjectResolver& resolver) const override;

 private:
  int Level() const;
  int LevelCount() const;

  engine::Ref<TowerDefence::Towers::Tower> _towerVariant;
};

}  // namespace Scripts::UI::Upgrades
