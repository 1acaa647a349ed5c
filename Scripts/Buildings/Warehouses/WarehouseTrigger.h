#pragma once
// A warehouse's drop zone: while the hero stands still in it, his carried items of the warehouse's
// resource go into its stock one at a time, paced by the shared item cool-down. Workers drop into
// the same zone.
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Math/Vector2.h"
#include "Scripts/TowerDefence/Triggers/Base/ItemCooldown.h"
#include "Scripts/TowerDefence/Triggers/PlayerIdleTrigger.h"

namespace Scripts::Core {
class GameSettings;
}
namespace Scripts::Core::Services::Haptic {
class HapticService;
}
namespace Scripts::Idler {
class IdlerInventory;
}
namespace Scripts::Minions {
class Minion;
}

namespace Scripts::Buildings::Warehouses {

class Warehouse;

class IWarehouseAssignable {
 public:
  virtual ~IWarehouseAssignable() = default;
  virtual void Assign(Warehouse* warehouse) = 0;
};

class WarehouseTrigger : public TowerDefence::Triggers::PlayerIdleTrigger, public IWarehouseAssignable {
 public:
  void Init(engine::IObjectResolver& resolver);
  void Assign(Warehouse* warehouse) override;
  Warehouse* AssignedWarehouse() const;
  bool InCooldown() const { return _cooldown.InCooldown(); }
  const TowerDefence::Triggers::Base::ItemCooldown& ItemCooldown() const { return _cooldown; }
  engine::Transform* ItemFlyPoint() const { return _itemFlyPoint.Get(); }

  void ResetTrigger() { _cooldown.Reset(); }
  // Takes one carried item of the warehouse's type and flies it into the zone, where it is destroyed.
  bool TakeItemWithAnimation(HeroUnit& hero);
  // The same from a worker's stack; the worker books the item into the stock itself.
  bool TakeItemWithAnimation(Minions::Minion& minion);

  template <class V>
  void Fields(V& v) {
    PlayerIdleTrigger::Fields(v);
    v("_itemFlyPoint", _itemFlyPoint);
    v("_spendItemCooldown", _spendItemCooldown);
    v("_spendItemSpeedLerpDuration", _spendItemSpeedLerpDuration);
  }

 protected:
  void OnPlayerEnter(HeroUnit&) override { ResetTrigger(); }
  void OnPlayerExit(HeroUnit&) override { ResetTrigger(); }
  void OnPlayerFarAway(HeroUnit&) override { ResetTrigger(); }
  void OnPlayerStay(HeroUnit& hero) override;

 private:
  bool TakeItem(Idler::IdlerInventory& inventory) const;

  engine::Ref<engine::Transform> _itemFlyPoint;
  engine::Vector2 _spendItemCooldown{0.3f, 0.1f};
  float _spendItemSpeedLerpDuration = 0.5f;
  // Plain objects of the game scopes, which outlive the zone.
  const Core::GameSettings* _gameSettings = nullptr;
  Core::Services::Haptic::HapticService* _hapticService = nullptr;
  engine::Ref<Warehouse> _warehouse;
  TowerDefence::Triggers::Base::ItemCooldown _cooldown;
};

}  // namespace Scripts::Buildings::Warehouses
