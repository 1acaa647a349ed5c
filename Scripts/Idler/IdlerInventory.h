#pragma once
// A carrier's stack of items: a grid of slots under an IdlerInventoryPoint, filled from slot 0 upward
// and emptied from the top. Taking an item from the middle drops the ones above it, so the occupied
// slots always run unbroken from slot 0. Pay-in zones spend carried items through IResourceHolder.
#include <functional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Idler/IdlerInventoryConfig.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Idler/IdlerItemSlot.h"
#include "Scripts/Money/IResourceHolder.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Idler {

class IdlerInventory : public Money::IResourceHolder {
 public:
  IdlerInventory();
  IdlerInventory(const IdlerInventory&) = delete;
  IdlerInventory& operator=(const IdlerInventory&) = delete;

  // getVelocity and getRootDeltaRotationAngle (the carrier's turn this frame, in degrees) feed the sway.
  void Setup(IdlerInventoryPoint* root, IdlerInventoryConfig* config, std::function<engine::Vector3()> getVelocity,
             std::function<float()> getRootDeltaRotationAngle);
  // Adds the slots the new layout has beyond the existing ones; existing slots never move.
  void ChangeConfig(IdlerInventoryConfig* config);
  // The sway step; only the hero calls it, once per frame.
  void Run(float deltaTime) { LerpItems(deltaTime); }

  IdlerInventoryPoint* InventoryPoint() const { return _inventoryPoint.Get(); }
  IdlerInventoryConfig* Config() const { return _config.Get(); }
  // The last item handed out by a spend or a typed take.
  IdlerItem* LastSpentItem() const { return _lastSpentItem.Get(); }
  const std::vector<IdlerItemSlot>& Slots() const { return _itemSlots; }

  // Moves an existing item into the first free slot; false, with nothing done, when none is free.
  bool TryPopulate(IdlerItem* item, float duration);
  // Makes an item from the template at position only when a slot is free.
  bool TryPopulateByTemplate(IdlerItem* itemTemplate, const engine::Vector3& position, float duration);

  // Taken items are handed out, not destroyed: they stay parented to their old slot point until the
  // caller flies them elsewhere.
  bool TryTakeItem(Money::ResourceType type, IdlerItem*& item);
  bool TryTakeAnyItem(IdlerItem*& item);

  bool HasResource(Money::ResourceType type, int count) override { return HasItems(type, count); }
  bool TrySpend(Money::ResourceType type, int count) override;

  bool HasItem(Money::ResourceType type) const { return HasItems(type, 1); }
  bool HasItems(Money::ResourceType type, int count) const { return GetItemsCount(type) >= count; }
  int GetItemsCount(Money::ResourceType type) const;
  int GetBusySlotsCount() const;
  bool HasEmptySlot() const { return HasEmptySlots(1); }
  bool HasEmptySlots(int count) const;

  // Every slot forgets its item; the items stay in the scene under their slot points.
  void UnsetAll();
  // Destroys every slot point with the item on it; the stack has no slots afterwards.
  void Clear();

  // Carries the number of occupied slots after the change.
  engine::Event<int> ItemsCountChanged;

 private:
  void SetupSlots(IdlerInventoryConfig* config);
  void LerpItems(float deltaTime);
  void Populate(IdlerItem* item, IdlerItemSlot& slot, float duration);
  void SpendItem(IdlerItemSlot& slot);
  void FillEmptySlots();
  // A slot can take an item while it is empty and its point still exists.
  static bool CanTake(const IdlerItemSlot& slot) { return slot.IsEmpty() && slot.Point() != nullptr; }
  IdlerItemSlot* FirstFreeSlot();

  std::vector<IdlerItemSlot> _itemSlots;
  std::vector<size_t> _cachedSlots;
  std::function<engine::Vector3()> _getVelocity;
  std::function<float()> _getRootDeltaRotationAngle;
  engine::Ref<IdlerInventoryPoint> _inventoryPoint;
  engine::Ref<IdlerInventoryConfig> _config;
  engine::Ref<IdlerItem> _lastSpentItem;
};

}  // namespace Scripts::Idler
