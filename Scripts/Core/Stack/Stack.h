#pragma once
// A grid of slot points under one transform. Items go to the first free slot (along x, then z, then
// upward) and are taken from the last filled one.
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Core/Stack/Slot.h"
#include "Scripts/Core/Stack/StackConfig.h"

namespace Scripts::Core::Stack {

template <class T>
class Stack {
 public:
  explicit Stack(engine::Transform* point) : _point(point) { _slots.reserve(8); }

  const std::vector<Slot<T>>& Slots() const { return _slots; }

  // Builds the slot grid. Run again, it replaces the old points (destroyed at the end of the frame)
  // and carries the items still held over into the new slots in order; any that no longer fit are
  // left under the stack point.
  void Setup(const StackConfig& config) {
    engine::Transform* root = _point.Get();
    if (root == nullptr) {
      engine::Debug::LogError("Stack.Setup: the stack point is gone; no slots made");
      return;
    }
    std::vector<T*> carried;
    for (Slot<T>& slot : _slots) {
      if (T* item = slot.Item()) carried.push_back(item);
      if (engine::Transform* old = slot.Point()) engine::Object::Destroy(old->gameObject());
    }
    _slots.clear();

    const int width = config.MaxWidth();
    const int depth = config.MaxDepth();
    const int capacity = config.Capacity();
    const engine::Vector3& spacing = config.Spacing();
    for (int i = 0; i < capacity; ++i) {
      engine::GameObject* point = engine::GameObject::Create("Point " + std::to_string(i), root);
      const int layer = i / (width * depth);
      point->transform()->SetLocalPositionAndRotation(
          {spacing.x * static_cast<float>(i % width), spacing.y * static_cast<float>(layer),
           spacing.z * static_cast<float>((i / width) % depth)},
          engine::Quaternion::identity);
      _slots.emplace_back(point->transform(), layer);
    }

    for (T* item : carried)
      if (!Add(item)) item->transform()->SetParent(root, true);
  }

  bool HasEmptySlot() const {
    for (const Slot<T>& slot : _slots)
      if (!slot.HasItem()) return true;
    return false;
  }
  bool HasBusySlot() const {
    for (const Slot<T>& slot : _slots)
      if (slot.HasItem()) return true;
    return false;
  }

  // False, leaving the item where it is, when every slot is filled (and for no item).
  bool Add(T* item) {
    if (item == nullptr) return false;
    for (Slot<T>& slot : _slots)
      if (!slot.HasItem()) {
        slot.SetItem(item);
        return true;
      }
    return false;
  }

  // The item of the highest filled slot, which is emptied; nullptr when all are empty.
  T* Get() {
    for (auto it = _slots.rbegin(); it != _slots.rend(); ++it)
      if (it->HasItem()) {
        T* item = it->Item();
        it->UnsetItem();
        return item;
      }
    return nullptr;
  }
  bool TryGet(T*& item) {
    item = Get();
    return item != nullptr;
  }

 private:
  engine::Ref<engine::Transform> _point;
  std::vector<Slot<T>> _slots;
};

}  // namespace Scripts::Core::Stack
