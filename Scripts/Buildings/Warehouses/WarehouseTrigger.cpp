/*
 * Moves carried items into the assigned warehouse, one unit per cool-down. The hero's path raises
 * the stock here and then takes the item, while a worker's path only takes the item; both share
 * TakeItem, which also flies it away. Until Assign supplies a warehouse nothing is taken, whereas
 * without Init only the haptic feedback is missing.
 */
#include "Scripts/Buildings/Warehouses/WarehouseTrigger.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Money/EconomyLedger.h"
#include "Scripts/Units/Player/PlayerMovement.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Buildings::Warehouses {

void WarehouseTrigger::Init(engine::IObjectResolver& resolver) {
  _gameSettings = &resolver.Resolve<Core::GameSettings>();
  _hapticService = &resolver.Resolve<Core::Services::Haptic::HapticService>();
}

void WarehouseTrigger::Assign(Warehouse* warehouse) { _warehouse = warehouse; }

Warehouse* WarehouseTrigger::AssignedWarehouse() const { return _warehouse.Get(); }

void WarehouseTrigger::OnPlayerStay(HeroUnit& hero) {
  // While this wait holds, nothing below runs, so the conditions are tested again only once it
  // ends.
  if (_cooldown.Wait(engine::Time::deltaTime(), _spendItemSpeedLerpDuration)) return;
  Warehouse* warehouse = _warehouse.Get();
  Abilities::Resource* stock = warehouse ? warehouse->Resource() : nullptr;
  const bool standing = hero.Movement().Direction().sqrMagnitude() == 0;
  // A non-null stock implies a non-null warehouse, so the later tests can use both; their order
  // matters because evaluation stops at the first that is true.
  if (stock == nullptr || stock->IsMax() || !standing || !hero.Inventory().HasItem(warehouse->ResourceType())) {
    _cooldown.Stall();
    return;
  }
  // Into this zone's own warehouse: the wallet sums every warehouse of the type, so it follows.
  stock->SetCurrentValue(stock->CurrentValue() + 1);
  _cooldown.Start(_spendItemCooldown);
  // The stock has already grown by one, and HasItem was checked above for the same resource type
  // that TakeItem asks for.
  TakeItemWithAnimation(hero);
  if (_hapticService && _gameSettings) _hapticService->PerformHaptic(_gameSettings->HapticSettings().OnDropInWarehouse());
}

bool WarehouseTrigger::TakeItemWithAnimation(HeroUnit& hero) { return TakeItem(hero.Inventory()); }

bool WarehouseTrigger::TakeItemWithAnimation(Minions::Minion& minion) { return TakeItem(minion.Inventory()); }

bool WarehouseTrigger::TakeItem(Idler::IdlerInventory& inventory) const {
  const Warehouse* warehouse = _warehouse.Get();
  Idler::IdlerItem* item = nullptr;
  // The warehouse test comes first because the inventory is asked for that warehouse's type; on
  // false no item has been flown or marked.
  if (warehouse == nullptr || !inventory.TryTakeItem(warehouse->ResourceType(), item) || item == nullptr) return false;
  item->MarkSpent();  // the stock holds its unit from now
  engine::Transform* itemTransform = item->transform();
  // Detached from its carrier, so that the flight does not follow the carrier's movement.
  itemTransform->SetParent(nullptr, true);
  const engine::Transform* flyPoint = _itemFlyPoint.Get();
  const engine::Vector3 target = flyPoint ? flyPoint->position() : transform()->position();
  // The callback keeps a reference instead of a raw pointer and looks it up on landing, as the
  // object may be gone by then.
  engine::Ref<engine::GameObject> itemObject(item->gameObject());
  engine::Tween::Jump(itemTransform, target, 2, 1, 0.4f).SetLink(item->gameObject()).OnComplete([itemObject] {
    if (engine::GameObject* go = itemObject.Get()) engine::Object::Destroy(go);
  });
  return true;
}

}  // namespace Scripts::Buildings::Warehouses
