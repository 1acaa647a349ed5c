/*
 * Gives each Object a handle-table slot while it exists and frees it on deletion, so a Ref can
 * tell a live object from a dead one. Destroy queues a request with the current world, or does
 * nothing without one. DestroyImmediate tears down inside the call.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

namespace engine {
namespace detail {

uint32_t Handles::Acquire(Object* object) {
  auto& slots = Slots();
  auto& free = Free();
  uint32_t slot;
  if (!free.empty()) {
    slot = free.back();
    free.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots.size());
    slots.push_back(HandleSlot{});
    // push_back may move the storage, so the cached pointer that lookups read has to follow it.
    s_slots = slots.data();
    s_size = slots.size();
  }
  slots[slot].object = object;
  return slot;
}

void Handles::Release(uint32_t slot) {
  auto& slots = Slots();
  slots[slot].object = nullptr;
  // A Ref to slot 5, generation 3 stops matching once this reads 4. A wrap skips 0, the generation
  // an empty Ref holds.
  if (++slots[slot].generation == 0) slots[slot].generation = 1;
  Free().push_back(slot);
}

// Leaves out reserved slot 0: 10 entries with 3 free are 6 live objects.
size_t Handles::LiveCount() { return Slots().size() - 1 - Free().size(); }

}  // namespace detail

Object::Object() : _slot(detail::Handles::Acquire(this)) {}

Object::~Object() { detail::Handles::Release(_slot); }

void Object::DestroyNow() { delete this; }

void Object::Destroy(Object* obj, float delaySeconds) {
  if (!obj) return;
  World* world = World::CurrentOrNull();
  if (!world) return;
  world->RequestDestroy(obj, delaySeconds);
}

void Object::DestroyImmediate(Object* obj) {
  if (!obj) return;
  obj->_destroying = true;
  obj->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* obj) {
  GameObject* go = dynamic_cast<GameObject*>(obj);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
  }
  if (!go) return;
  Transform* root = go->transform()->root();
  World::Current().dontDestroyOnLoadScene();
  root->gameObject()->MoveToScene(World::Current().dontDestroyOnLoadScene());
}

std::string NameOf(const Object* obj) { return obj ? obj->name() : std::string("null"); }

}  // namespace engine
