#pragma once
// One place in a carried stack: a point under the stack root and the item parented to it, if any.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Idler/IdlerItem.h"

namespace Scripts::Idler {

class IdlerItemSlot {
 public:
  IdlerItemSlot(engine::Transform* point, int height) : _point(point), _height(height) {}

  engine::Transform* Point() const { return _point.Get(); }
  IdlerItem* Item() const { return _item.Get(); }
  // The layer, 0 at the bottom.
  int Height() const { return _height; }
  // An item destroyed by someone else leaves the slot empty.
  bool HasItem() const { return _item.IsAlive(); }
  bool IsEmpty() const { return !HasItem(); }

  // Parents the item to the point where it stands; the jump into place is the caller's tween.
  void SetItem(IdlerItem* item);
  void DestroyItem();
  // Forgets the item and leaves it where it is.
  void UnsetItem() { _item.Reset(); }

 private:
  engine::Ref<engine::Transform> _point;
  engine::Ref<IdlerItem> _item;
  int _height = 0;
};

}  // namespace Scripts::Idler
