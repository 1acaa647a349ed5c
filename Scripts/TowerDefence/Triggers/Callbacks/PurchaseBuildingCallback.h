#pragma once
// A bought zone builds its building: at once, scaled in, the zone scaled out, and the unlock rules
// asked again for what the new building opens (with camera demonstrations).
#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/TowerDefence/Triggers/IPurchaseCallback.h"

namespace Scripts::TowerDefence::Triggers {

class PurchaseBuildingCallback : public engine::Behaviour, public PurchaseCallbackBase {
 public:
  Buildings::Base::Building* Building() const { return _building.Get(); }
  void OnPurchasingCompleted() override;
  // Off and on again, so that walking agents take the new building into account.
  static void UpdateNavigationObstacle(Buildings::Base::Building& building);

  template <class V>
  void Fields(V& v) {
    v("_building", _building);
  }

 private:
  engine::Ref<Buildings::Base::Building> _building;
};

}  // namespace Scripts::TowerDefence::Triggers
