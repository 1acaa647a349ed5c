#pragma once
// Pay-in pads that raise a level: a tower variant's (every placed tower of it follows), the hero's
// carried stack, the hero's speed. At the last level a pad takes nothing (CanComplete is false).
#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Buildings/Shops/ShopBuildings.h"
#include "Scripts/TowerDefence/Triggers/IPurchaseCallback.h"

namespace Scripts::TowerDefence::Towers {
class Tower;
}

namespace Scripts::TowerDefence::Triggers {

class UpgradeTowerCallback : public engine::Behaviour,
                             public PurchaseCallbackBase,
                             public Buildings::Shops::ITowerTemplateAssignable {
 public:
  void Assign(Towers::Tower* towerTemplate) override { _towerTemplate = towerTemplate; }
  Towers::Tower* TowerTemplate() const { return _towerTemplate.Get(); }
  bool CanComplete() const override;
  void OnPurchasingCompleted() override;

  template <class V>
  void Fields(V& v) {
    v("_towerTemplate", _towerTemplate);
  }

 private:
  engine::Ref<Towers::Tower> _towerTemplate;
};

class UpgradePlayerInventoryCallback : public engine::Behaviour, public PurchaseCallbackBase {
 public:
  bool CanComplete() const override;
  void OnPurchasingCompleted() override;
  template <class V>
  void Fields(V&) {}
};

class UpgradePlayerSpeedCallback : public engine::Behaviour, public PurchaseCallbackBase {
 public:
  bool CanComplete() const override;
  void OnPurchasingCompleted() override;
  template <class V>
  void Fields(V&) {}
};

}  // namespace Scripts::TowerDefence::Triggers
