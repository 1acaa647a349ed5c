/*
 * Keeps the record of which colliders, bodies and joints take part in physics and which layers or
 * collider pairs ignore each other. Registering a collider gives it an entry, finds its body,
 * builds its shape and inserts its id into _order by serial; unregistering undoes this and ends
 * its trigger pairs. Changes to the ignore rules or to an entry's body stamp _rulesChanged with
 * the current trigger pass count, so that trigger pairs carried over from earlier passes are not
 * relied on.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SpringJoint.h"

namespace engine {

namespace {

// Slot 3, generation 2 gives 0x300000002; the generation keeps a reused slot from matching the old
// object's pairs.
uint64_t HandleKey(const Object& o) { return static_cast<uint64_t>(o.HandleSlot()) << 32 | o.HandleGeneration(); }

}  // namespace

// ---- construction and settings ----------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : _world(world), _changeCount(&Transform::ChangeCount(world)) {
  for (uint32_t& bits : _layerCollides) bits = ~0u;
  // The hook captures this, so the destructor has to remove it.
  _hook = world.AddHook(LoopPhase::FixedPhysics, [this] { Step(_world.time().fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() { _world.RemoveHook(_hook); }

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
    Debug::LogError("Physics.IgnoreLayerCollision: layers must be between 0 and 31");
    return;
  }
  // Both rows are kept symmetric: ignoring 8 and 9 clears bit 9 of row 8 and bit 8 of row 9, so a
  // lookup in either order agrees.
  auto set = [ignore](uint32_t& bits, int layer) {
    if (ignore) bits &= ~(1u << layer);
    else bits |= 1u << layer;
  };
  set(_layerCollides[layer1], layer2);
  set(_layerCollides[layer2], layer1);
  _rulesChanged = _triggerPasses;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
  return (_layerCollides[layer1] >> layer2 & 1u) == 0;
}

void PhysicsWorld::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
  if (!a || !b) {
    Debug::LogError("Physics.IgnoreCollision needs two colliders");
    return;
  }
  // Sorting the keys makes (a, b) and (b, a) one entry. The pair type is spelled out because
  // std::minmax returns references to temporaries, which auto would leave dangling.
  std::pair<uint64_t, uint64_t> key = std::minmax(HandleKey(*a), HandleKey(*b));
  if (ignore) _ignoredPairs.insert(key);
  else _ignoredPairs.erase(key);
  _rulesChanged = _triggerPasses;
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
  if (!a || !b) return false;
  return _ignoredPairs.count(std::minmax(HandleKey(*a), HandleKey(*b))) != 0;
}

// ---- registration -------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
  if (c._entry >= 0) return;
  int id;
  if (!_free.empty()) {
    id = _free.back();
    _free.pop_back();
  } else {
    id = static_cast<int>(_entries.size());
    _entries.emplace_back();
  }
  // The serial survives disabling, so a collider enabled again returns to its old place: with 1
  // and 3 live, serial 2 goes between them.
  if (c._serial == 0) c._serial = _nextSerial++;
  Entry& e = At(id);
  e = Entry{};
  e.collider = Ref<Collider>(&c);
  e.serial = c._serial;
  e.handle = HandleKey(c);
  e.objectSlot = c.gameObject()->HandleSlot();
  e.controller = dynamic_cast<CharacterController*>(&c) != nullptr;
  e.trigger = c._isTrigger;  // a new entry, not a collider that changed sides
  e.live = true;
  c._entry = id;
  // A new entry's cells are noted as changed when it is built; its body changes no rule for others.
  const uint64_t rules = _rulesChanged;
  // The fresh entry has bodySlot 0, so finding a body would normally stamp _rulesChanged.
  ResolveBody(e, c);
  _rulesChanged = rules;
  Rebuild(id, c);
  auto at = std::upper_bound(_order.begin(), _order.end(), e.serial,
                             [this](uint64_t serial, int other) { return serial < At(other).serial; });
  _order.insert(at, id);
}

void PhysicsWorld::Unregister(Collider& c) {
  if (c._entry < 0) return;
  int id = c._entry;
  Unbin(id);
  _order.erase(std::find(_order.begin(), _order.end(), id));
  Entry& e = At(id);
  e.live = false;
  e.collider.Reset();
  e.body.Reset();
  _free.push_back(id);
  c._entry = -1;
  // Comes last because exit callbacks may register colliders, which can reallocate _entries and
  // invalidate e.
  EndPairsOf(c);
}

void PhysicsWorld::Forget(const Collider& c) {
  const uint64_t key = HandleKey(c);
  // The set is sorted by the lower key, but this collider may be either half, so every pair is
  // checked.
  for (auto it = _ignoredPairs.begin(); it != _ignoredPairs.end();) {
    if (it->first == key || it->second == key) {
      it = _ignoredPairs.erase(it);
      _rulesChanged = _triggerPasses;
    } else {
      ++it;
    }
  }
}

void PhysicsWorld::HierarchyChanged(Collider& c) {
  if (c._entry >= 0) ResolveBody(At(c._entry), c);
}

void PhysicsWorld::Register(Rigidbody& body) {
  Ref<Rigidbody> ref(&body);
  if (std::find(_bodies.begin(), _bodies.end(), ref) == _bodies.end()) _bodies.push_back(ref);
  // Colliders already registered beneath this body still hold their old result until
  // ResolveAllBodies runs.
  _bodiesDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  Ref<Rigidbody> ref(&body);
  std::erase(_bodies, ref);
  _bodiesDirty = true;
}

void PhysicsWorld::Register(SpringJoint& joint) {
  Ref<SpringJoint> ref(&joint);
  if (std::find(_joints.begin(), _joints.end(), ref) == _joints.end()) _joints.push_back(ref);
}

void PhysicsWorld::Unregister(SpringJoint& joint) { std::erase(_joints, Ref<SpringJoint>(&joint)); }

void PhysicsWorld::ResolveBody(Entry& e, Collider& c) {
  Rigidbody* body = c.GetComponentInParent<Rigidbody>();
  // The search does not continue to a body higher up.
  if (body && !body->_registered) body = nullptr;  // not awake yet, or being destroyed
  e.body = Ref<Rigidbody>(body);
  const uint32_t slot = body ? body->HandleSlot() : 0;
  if (slot != e.bodySlot) _rulesChanged = _triggerPasses;  // one body's colliders make no pairs
  e.bodySlot = slot;
}

void PhysicsWorld::ResolveAllBodies() {
  _bodiesDirty = false;
  for (int id : _order)
    if (Collider* c = At(id).collider.Get()) ResolveBody(At(id), *c);
}

}  // namespace engine
