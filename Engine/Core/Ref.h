#pragma once
// Ref<T>: a generation-checked handle to an Object (or to an interface implemented by one).
// Get() returns the object while it lives and nullptr once it has been destroyed.
//
// Equality and hashing compare the handle itself (slot and generation), so a Ref stays a stable map
// key after its object dies; `ref == nullptr` and `!ref` test whether the object is gone.
#include <cstddef>
#include <functional>
#include <type_traits>

#include "Engine/Core/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* ptr) { Assign(ptr); }
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) {
    Assign(other.Get());
  }

  T* Get() const {
    Object* obj = detail::Handles::Lookup(_slot, _generation);
    if (!obj) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) return static_cast<T*>(obj);
    else return dynamic_cast<T*>(obj);
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  // True while the object lives and no Destroy has been asked for it.
  bool IsUsable() const {
    T* p = Get();
    return p && !AsObject(p)->IsDestroying();
  }
  void Reset() { _slot = 0; _generation = 0; }

  bool operator==(const Ref& other) const { return _slot == other._slot && _generation == other._generation; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* ptr) const { return Get() == ptr; }
  bool operator<(const Ref& other) const {
    return _slot != other._slot ? _slot < other._slot : _generation < other._generation;
  }

  uint32_t Slot() const { return _slot; }
  uint32_t Generation() const { return _generation; }

 private:
  static const Object* AsObject(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>) return p;
    else return dynamic_cast<const Object*>(p);
  }
  void Assign(T* ptr) {
    if (!ptr) return;
    const Object* obj = AsObject(ptr);
    if (!obj) return;
    _slot = obj->HandleSlot();
    _generation = obj->HandleGeneration();
  }
  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

template <class T>
Ref<T> MakeRef(T* ptr) {
  return Ref<T>(ptr);
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const noexcept {
    return std::hash<uint64_t>{}((static_cast<uint64_t>(r.Slot()) << 32) | r.Generation());
  }
};
