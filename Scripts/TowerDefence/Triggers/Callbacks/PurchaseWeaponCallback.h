#pragma once
// A bought zone hands the hero its weapon: equipped, stored as bought and as selected.
#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/TowerDefence/Triggers/IPurchaseCallback.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::TowerDefence::Triggers {

class PurchaseWeaponCallback : public engine::Behaviour, public PurchaseCallbackBase {
 public:
  void OnPurchasingCompleted() override;

  template <class V>
  void Fields(V& v) {
    v("_weaponTemplate", _weaponTemplate);
  }

 private:
  engine::Ref<Weapons::Weapon> _weaponTemplate;
};

// A bought zone raises its weapon's stored level by one and re-equips it; at the last level the zone
// takes nothing (CanComplete is false).
class UpgradeWeaponCallback : public engine::Behaviour, public PurchaseCallbackBase {
 public:
  void OnPurchasingCompleted() override;
  bool CanComplete() const override;

  template <class V>
  void Fields(V& v) {
    v("_weaponTemplate", _weaponTemplate);
  }

 private:
  engine::Ref<Weapons::Weapon> _weaponTemplate;
};

}  // namespace Scripts::TowerDefence::Triggers
