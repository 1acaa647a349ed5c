/*
 * Parents an item to the slot's point, first destroying any item the slot still holds, so a caller
 * that wants to keep that one calls UnsetItem beforehand.
 */
#include "Scripts/Idler/IdlerItemSlot.h"

#include "Engine/Core/GameObject.h"

namespace Scripts::Idler {

void IdlerItemSlot::SetItem(IdlerItem* item) {
  DestroyItem();
  if (item == nullptr) return;
  engine::Transform* itemTransform = item->transform();
  // Keeping the world pose while reparenting can change the local scale, so it is restored.
  const engine::Vector3 scale = itemTransform->localScale();
  itemTransform->SetParent(_point.Get(), true);
  itemTransform->SetLocalScale(scale);
  _item = item;
}

void IdlerItemSlot::DestroyItem() {
  if (IdlerItem* item = _item.Get()) engine::Object::Destroy(item->gameObject());
  _item.Reset();
}

}  // namespace Scripts::Idler
