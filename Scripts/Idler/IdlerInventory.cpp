/*
 * Builds the slot grid, moves items in and out of it and sways them. Setup must come first, since
 * the slots hang under the root it stores; ChangeConfig can then extend the grid. Items enter
 * through Populate, which tweens them into place. Takes and spends search from the top, empty a
 * slot, let FillEmptySlots close the gap and then raise ItemsCountChanged. LerpItems eases the
 * items towards a lean worked out from the carrier's speed and turn.
 */
#include "Scripts/Idler/IdlerInventory.h"

#include <string>
#include <utility>

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Tween/Tween.h"

namespace Scripts::Idler {

using engine::Vector3;

IdlerInventory::IdlerInventory() {
  _itemSlots.reserve(32);
  _cachedSlots.reserve(16);
}

void IdlerInventory::Setup(IdlerInventoryPoint* root, IdlerInventoryConfig* config,
                           std::function<Vector3()> getVelocity, std::function<float()> getRootDeltaRotationAngle) {
  _getVelocity = std::move(getVelocity);
  _getRootDeltaRotationAngle = std::move(getRootDeltaRotationAngle);
  _inventoryPoint = root;
  // SetupSlots reads _inventoryPoint, so the root is stored first; with no root or no config it
  // makes no slots.
  SetupSlots(config);
  _config = config;
}

void IdlerInventory::ChangeConfig(IdlerInventoryConfig* config) {
  SetupSlots(config);
  _config = config;
}

void IdlerInventory::SetupSlots(IdlerInventoryConfig* config) {
  if (config == nullptr) return;
  IdlerInventoryPoint* root = _inventoryPoint.Get();
  if (root == nullptr) return;
  // Counted from the slots that exist, not the old layout's capacity: growing again after a shrink
  // must not make the same points twice.
  const int oldCapacity = static_cast<int>(_itemSlots.size());
  const int newCapacity = config->GetCapacity();
  const int width = config->MaxWidth();
  const int perLayer = width * config->MaxDepth();
  int runningColumn = 0, row = 0, layer = 0, countInLayer = 0;
  // Slots fill a row, then the next row, then the next layer. With width 2 and depth 2, slots 0
  // and 1 are row 0, slots 2 and 3 are row 1, and slot 4 opens layer 1 at column 0, row 0.
  for (int i = 0; i < newCapacity; ++i) {
    const bool newRow = runningColumn >= width;
    const int column = newRow ? 0 : runningColumn;
    if (countInLayer >= perLayer) {
      ++layer;
      row = 0;
      countInLayer = 1;
    } else {
      if (newRow) ++row;
      ++countInLayer;
    }
    runningColumn = column + 1;
    // Existing slots are still counted through, so that column, row and layer are right for the
    // first new one.
    if (i < oldCapacity) continue;

    engine::GameObject* go = engine::GameObject::Create("Point " + std::to_string(i), root->transform());
    engine::Transform* point = go->transform();
    const Vector3& spacing = config->Spacing();
    point->SetLocalPositionAndRotation(
        config->Offset() + Vector3(spacing.x * static_cast<float>(column), spacing.y * static_cast<float>(layer),
                                   spacing.z * static_cast<float>(row)),
        engine::Quaternion::identity);
    _itemSlots.emplace_back(point, layer);
  }
}

void IdlerInventory::LerpItems(float deltaTime) {
  const IdlerInventoryConfig* config = _config.Get();
  if (config == nullptr) return;
  const float speed = _getVelocity ? _getVelocity().magnitude() : 0.0f;
  const float maxTurn = config->MaxRootDeltaAngle();
  const float turn =
      engine::Mathf::Clamp(_getRootDeltaRotationAngle ? _getRootDeltaRotationAngle() : 0.0f, -maxTurn, maxTurn);
  // The share of the remaining way covered this frame: speed 5 at 0.02 s gives 0.1. The clamp
  // keeps a long frame from overshooting.
  const float t = engine::Mathf::Clamp01(config->WiggleSpeed() * deltaTime);
  const float maxHeight = static_cast<float>(config->MaxHeight());
  for (const IdlerItemSlot& slot : _itemSlots) {
    IdlerItem* item = slot.Item();
    if (item == nullptr) continue;
    const float h = static_cast<float>(slot.Height());
    // The lean grows with the square of the layer, so layer 0 stays on its point. With the default
    // multiplier, speed 5 at layer 4 gives 5 * 16 * 0.006 = 0.48 back.
    const float back = speed * h * h * config->WiggleOffsetMultiplierZ();
    const float side =
        engine::Mathf::Clamp(-turn * h * h * config->WiggleOffsetMultiplierX(), -config->MaxOffsetX(),
                             config->MaxOffsetX()) *
        engine::Mathf::Clamp01(h / maxHeight);
    engine::Transform* itemTransform = item->transform();
    itemTransform->SetLocalPosition(Vector3::Lerp(itemTransform->localPosition(), Vector3(side, 0, -back), t));
  }
}

// The result points into _itemSlots, so it holds only until slots are added or cleared.
IdlerItemSlot* IdlerInventory::FirstFreeSlot() {
  for (IdlerItemSlot& slot : _itemSlots)
    if (CanTake(slot)) return &slot;
  return nullptr;
}

bool IdlerInventory::TryPopulate(IdlerItem* item, float duration) {
  if (item == nullptr) return false;
  IdlerItemSlot* slot = FirstFreeSlot();
  if (slot == nullptr) return false;
  Populate(item, *slot, duration);
  return true;
}

bool IdlerInventory::TryPopulateByTemplate(IdlerItem* itemTemplate, const Vector3& position, float duration) {
  if (itemTemplate == nullptr) return false;
  IdlerItemSlot* slot = FirstFreeSlot();
  if (slot == nullptr) return false;
  IdlerItem* item = engine::Instantiate(itemTemplate, position, engine::Quaternion::identity);
  if (item == nullptr) return false;
  Populate(item, *slot, duration);
  return true;
}

void IdlerInventory::Populate(IdlerItem* item, IdlerItemSlot& slot, float duration) {
  engine::GameObject* go = item->gameObject();
  // The view may be caught mid-bob or turned, so it returns to the pose stored in Awake. The flag
  // is tested here because SetAnimate(false) clears it below.
  if (item->Animate())
    if (engine::Transform* view = item->View()) {
      engine::Tween::LocalRotate(view, item->RegularViewEulerAngles(), duration).SetLink(go);
      engine::Tween::LocalMove(view, item->RegularViewEulerPosition(), duration).SetLink(go);
    }
  if (engine::Collider* collider = item->Collider()) collider->SetEnabled(false);
  // Left on, these flags would let IdlerItem::Update keep moving the view and, in time, destroy a
  // carried item.
  item->SetAnimate(false);
  item->SetCanBeDestroyedAutomatically(false);

  // Both tweens read their start after the reparenting below, so the jump lands on the slot point.
  engine::Transform* itemTransform = item->transform();
  engine::Tween::LocalJump(itemTransform, Vector3::zero, 2, 1, duration).SetEase(engine::Ease::OutQuad).SetLink(go);
  engine::Tween::LocalRotate(itemTransform, Vector3::zero, duration).SetEase(engine::Ease::OutQuad).SetLink(go);
  slot.SetItem(item);
  ItemsCountChanged(GetBusySlotsCount());
}

bool IdlerInventory::TryTakeItem(Money::ResourceType type, IdlerItem*& item) {
  item = nullptr;
  for (size_t i = _itemSlots.size(); i-- > 0;) {
    IdlerItem* held = _itemSlots[i].Item();
    if (held == nullptr || held->ResourceType() != type) continue;
    // The item is already kept in held, because after SpendItem this slot may hold the one from
    // above.
    SpendItem(_itemSlots[i]);
    item = held;
    return true;
  }
  return false;
}

bool IdlerInventory::TryTakeAnyItem(IdlerItem*& item) {
  item = nullptr;
  for (size_t i = _itemSlots.size(); i-- > 0;) {
    IdlerItem* held = _itemSlots[i].Item();
    if (held == nullptr) continue;
    _itemSlots[i].UnsetItem();
    // Nothing sits above the top item, unless an item below was destroyed meanwhile.
    FillEmptySlots();
    item = held;
    ItemsCountChanged(GetBusySlotsCount());
    return true;
  }
  return false;
}

// All or nothing: the slots are collected first, and no item is touched if they fall short.
// Spending two A from A B A B collects slots 2 and 0 and leaves B B, with ItemsCountChanged raised
// at 3 and again at 2.
bool IdlerInventory::TrySpend(Money::ResourceType type, int count) {
  if (count <= 0) return true;
  _cachedSlots.clear();
  for (size_t i = _itemSlots.size(); i-- > 0 && static_cast<int>(_cachedSlots.size()) < count;) {
    const IdlerItem* held = _itemSlots[i].Item();
    if (held != nullptr && held->ResourceType() == type) _cachedSlots.push_back(i);
  }
  if (static_cast<int>(_cachedSlots.size()) < count) return false;
  // Top first: closing the gap of one spend moves only items above it, never a slot still to spend.
  // Only the last is handed to the caller; the others are used up here, not left on the carrier.
  for (size_t n = 0; n < _cachedSlots.size(); ++n) {
    SpendItem(_itemSlots[_cachedSlots[n]]);
    if (n + 1 < _cachedSlots.size())
      if (IdlerItem* spent = _lastSpentItem.Get()) engine::Object::Destroy(spent->gameObject());
  }
  return true;
}

void IdlerInventory::SpendItem(IdlerItemSlot& slot) {
  // Stored before the slot forgets the item and before ItemsCountChanged is raised, so listeners
  // can already read LastSpentItem.
  _lastSpentItem = slot.Item();
  slot.UnsetItem();
  FillEmptySlots();
  ItemsCountChanged(GetBusySlotsCount());
}

// Each gap takes the nearest item above it, which keeps the stacking order. The source slot
// forgets the item before the target takes it, so no two slots hold it. The item stays where it is
// in the world until LerpItems draws it to the new point.
void IdlerInventory::FillEmptySlots() {
  for (size_t i = 0; i < _itemSlots.size(); ++i) {
    if (!CanTake(_itemSlots[i])) continue;
    for (size_t j = i + 1; j < _itemSlots.size(); ++j) {
      IdlerItem* upper = _itemSlots[j].Item();
      if (upper == nullptr) continue;
      _itemSlots[j].UnsetItem();
      _itemSlots[i].SetItem(upper);
      break;
    }
  }
}

int IdlerInventory::GetItemsCount(Money::ResourceType type) const {
  int count = 0;
  for (const IdlerItemSlot& slot : _itemSlots)
    if (const IdlerItem* item = slot.Item(); item != nullptr && item->ResourceType() == type) ++count;
  return count;
}

int IdlerInventory::GetBusySlotsCount() const {
  int count = 0;
  for (const IdlerItemSlot& slot : _itemSlots)
    if (slot.HasItem()) ++count;
  return count;
}

bool IdlerInventory::HasEmptySlots(int count) const {
  int free = 0;
  for (const IdlerItemSlot& slot : _itemSlots)
    if (CanTake(slot)) ++free;
  return free >= count;
}

// Unlike the takes and spends, this and Clear raise no ItemsCountChanged.
void IdlerInventory::UnsetAll() {
  for (IdlerItemSlot& slot : _itemSlots) slot.UnsetItem();
}

void IdlerInventory::Clear() {
  for (IdlerItemSlot& slot : _itemSlots) {
    slot.DestroyItem();
    if (engine::Transform* point = slot.Point()) engine::Object::Destroy(point->gameObject());
  }
  // SetupSlots counts from this list, so a later ChangeConfig builds the whole grid again.
  _itemSlots.clear();
}

}  // namespace Scripts::Idler
