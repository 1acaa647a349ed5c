#pragma once
// One point of a slot grid and the item it holds. The item is held by handle, so an item destroyed
// elsewhere frees its slot.
#include <type_traits>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Scripts::Core::Stack {

template <class T>
class Slot {
  static_assert(std::is_base_of_v<engine::Component, T>, "Slot items are components");

 public:
  Slot(engine::Transform* point, int height) : _point(point), _height(height) {}

  engine::Transform* Point() const { return _point.Get(); }
  int Height() const { return _height; }
  T* Item() const { return _item.Get(); }
  bool HasItem() const { return _item.IsAlive(); }

  // Parents the item to the slot point where it stands; placing it on the point is the caller's.
  void SetItem(T* item) {
    _item = engine::Ref<T>(item);
    if (item == nullptr) return;
    if (engine::Transform* point = _point.Get()) item->transform()->SetParent(point, true);
  }
  // Forgets the item without moving it.
  void UnsetItem() { _item.Reset(); }

 private:
  engine::Ref<engine::Transform> _point;
  int _height = 0;
  engine::Ref<T> _item;
};

}  // namespace Scripts::Core::Stack
