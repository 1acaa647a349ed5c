#pragma once
// Base of everything that lives in a world: scene objects, components, assets.
//
// Every Object owns a slot in the process-wide handle table. A Ref<T> is (slot, generation) and reads
// as null once the object is gone: the slot's generation changes when the object is deleted.
//
// Destruction: Destroy(obj) marks the object (IsDestroying() is true from that call, on the object
// itself) and the world destroys it at the end of the frame; until then it and its Refs stay valid.
// Destroy(obj, delay) counts the delay in scaled time from the end of the frame it is asked in (a time
// scale of 0 holds it) and destroys the object at the end of the frame it falls due in; the object is
// not marked before then. Calling either twice is harmless; the earliest request wins.
// DestroyImmediate runs the whole destruction at once (tests and tools). A Transform can't be destroyed
// apart from its object: that is logged as an error and ignored.
// Destroying an object destroys its subtree: OnDisable for every enabled behaviour of the subtree
// (pre-order: the object, then its children by sibling index), then OnDestroy for every component that
// had its Awake (same order); each component's destroy-cancellation token fires just before its OnDestroy.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Fwd.h"

namespace engine {

namespace detail {
struct HandleSlot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
// The handle table. Slot 0 is never used, so a default Ref is always null.
class Handles {
 public:
  static uint32_t Acquire(Object* object);
  static void Release(uint32_t slot);
  static uint32_t Generation(uint32_t slot) { return s_slots[slot].generation; }
  static Object* Lookup(uint32_t slot, uint32_t generation) {
    if (slot == 0 || slot >= s_size) return nullptr;
    const HandleSlot& s = s_slots[slot];
    return s.generation == generation ? s.object : nullptr;
  }
  static size_t LiveCount();

 private:
  // Function-local so that objects made during static initialisation find the table built.
  static std::vector<HandleSlot>& Slots() {
    static std::vector<HandleSlot> slots{HandleSlot{}};
    return slots;
  }
  static std::vector<uint32_t>& Free() {
    static std::vector<uint32_t> free;
    return free;
  }
  // Where the table's slots are now, kept by Acquire. These are constant-initialised (valid before
  // any object exists), so a lookup is a bounds check and a load, with no guard for the table's
  // first use; every Ref read goes through it.
  static inline HandleSlot* s_slots = nullptr;
  static inline size_t s_size = 0;
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& name() const { return _name; }
  virtual void SetName(std::string name) { _name = std::move(name); }
  // Stable for the object's life; unique among live objects.
  int GetInstanceID() const { return static_cast<int>(_slot); }
  uint32_t HandleSlot() const { return _slot; }
  uint32_t HandleGeneration() const { return detail::Handles::Generation(_slot); }

  bool IsDestroying() const { return _destroying; }

  static void Destroy(Object* obj, float delaySeconds = 0.0f);
  static void DestroyImmediate(Object* obj);
  static void DontDestroyOnLoad(Object* obj);

 protected:
  friend class World;
  friend class GameObject;
  // Runs the object's own destruction; GameObject and Component override it.
  virtual void DestroyNow();
  bool _destroying = false;

 private:
  std::string _name;
  uint32_t _slot;
};

// Null-safe name for log lines.
std::string NameOf(const Object* obj);

}  // namespace engine
