#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <span>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "Engine/Core/ComponentErrors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/PhysicsWorldGrid.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SpringJoint.h"

namespace engine {

namespace {

using namespace physics::grid;
using physics::Shape;

constexpr float kBodySkin = 0.001f;       // a body stops this far short of what it hits
constexpr float kContactOffset = 0.005f;  // and counts as touching within this distance

}  // namespace

// ---- the fixed step -----------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
  if (!(dt > 0)) return;
  for (const Ref<Rigidbody>& ref : _bodies) {
    Rigidbody* body = ref.Get();
    if (!body || !body->_hasMoveTarget) continue;
    body->_hasMoveTarget = false;
    if (body->gameObject()->activeInHierarchy()) body->transform()->SetPosition(body->_moveTarget);
  }
  if (_bodiesDirty) ResolveAllBodies();
  SyncIfChanged();

  StepJoints(dt);

  // Every body's solid colliders in one pass, by body and then in registration order; a body's step
  // changes only its own entries, so the list holds for the whole loop.
  _bodyColliders.clear();
  for (int id : _order) {
    const Entry& e = At(id);
    if (e.bodySlot != 0 && !e.trigger) _bodyColliders.emplace_back(e.bodySlot, id);
  }
  std::stable_sort(_bodyColliders.begin(), _bodyColliders.end(),
                   [](const BodyCollider& a, const BodyCollider& b) { return a.first < b.first; });

  std::unordered_set<uint64_t> touchingNow;
  std::vector<Ref<Rigidbody>> bodies = _bodies;
  for (const Ref<Rigidbody>& ref : bodies) {
    Rigidbody* body = ref.Get();
    if (!body || body->isKinematic() || !body->gameObject()->activeInHierarchy()) continue;
    auto [first, last] = std::equal_range(_bodyColliders.begin(), _bodyColliders.end(),
                                          BodyCollider{body->HandleSlot(), 0},
                                          [](const BodyCollider& a, const BodyCollider& b) { return a.first < b.first; });
    StepBody(*body, std::span<const BodyCollider>(first, last), dt, touchingNow);
  }
  _touching.swap(touchingNow);
  DispatchCollisions();

  SyncIfChanged();
  UpdateTriggers();
}

void PhysicsWorld::StepJoints(float dt) {
  std::erase_if(_joints, [](const Ref<SpringJoint>& j) { return !j; });
  for (const Ref<SpringJoint>& ref : _joints) {
    SpringJoint* joint = ref.Get();
    if (!joint || !joint->gameObject()->activeInHierarchy()) continue;
    Rigidbody* a = joint->GetComponent<Rigidbody>();
    if (!a) continue;
    Rigidbody* b = joint->connectedBody();
    if (b && !b->gameObject()->activeInHierarchy()) b = nullptr;
    const bool aMoves = !a->isKinematic();
    const bool bMoves = b && !b->isKinematic();
    if (!aMoves && !bMoves) continue;
    const float invA = aMoves ? 1.0f / a->mass() : 0.0f;
    const float invB = bMoves ? 1.0f / b->mass() : 0.0f;
    const float mEff = 1.0f / (invA + invB);
    Vector3 pa = a->transform()->TransformPoint(joint->anchor());
    Vector3 pb = b ? b->transform()->TransformPoint(joint->connectedAnchor()) : joint->connectedAnchor();
    Vector3 x = pa - pb;
    Vector3 vrel = a->velocity() - (b ? b->velocity() : Vector3::zero);
    // Backward Euler on the relative motion: stable however stiff the spring.
    const float k = joint->spring(), c = joint->damper();
    Vector3 vNext = (vrel * mEff - x * (k * dt)) / (mEff + c * dt + k * dt * dt);
    Vector3 impulse = (vNext - vrel) * mEff;
    if (aMoves) a->_velocity += impulse * invA;
    if (bMoves) b->_velocity -= impulse * invB;
  }
}

void PhysicsWorld::StepBody(Rigidbody& body, std::span<const BodyCollider> candidates, float dt,
                           std::unordered_set<uint64_t>& touchingNow) {
  std::vector<int> own;
  for (const BodyCollider& candidate : candidates)
    if (At(candidate.second).body == &body) own.push_back(candidate.second);

  Vector3 v = body._velocity;
  if (body._useGravity) v += _gravity * dt;
  v += body._acceleration * dt;
  body._acceleration = Vector3::zero;
  v *= Mathf::Clamp01(1.0f - body._drag * dt);
  Vector3 w = body._angularVelocity * Mathf::Clamp01(1.0f - body._angularDrag * dt);
  body.ApplyPositionConstraints(v);
  if (body.Frozen(RigidbodyConstraints::FreezeRotationX)) w.x = 0;
  if (body.Frozen(RigidbodyConstraints::FreezeRotationY)) w.y = 0;
  if (body.Frozen(RigidbodyConstraints::FreezeRotationZ)) w.z = 0;

  std::vector<Shape> shapes;
  shapes.reserve(own.size());
  for (int id : own) shapes.push_back(At(id).shape);
  Vector3 delta;
  auto translate = [&](const Vector3& d) {
    for (Shape& s : shapes) s.Translate(d);
    delta += d;
  };
  auto obstacle = [&](int self, int other) {
    const Entry& e = At(other);
    if (!e.live || e.trigger || IsDynamicBodyEntry(e)) return false;
    return Interacts(At(self), e);
  };
  auto otherVelocity = [&](int other) {
    Rigidbody* b = At(other).body.Get();
    return b ? b->velocity() : Vector3::zero;
  };
  auto touch = [&](int self, int other, const Vector3& point, const Vector3& normal, const Vector3& selfVelocity) {
    uint64_t key = PairKey(At(self).serial, At(other).serial);
    if (!touchingNow.insert(key).second || _touching.count(key) != 0) return;
    _pendingCollisions.push_back(
        {At(self).collider, At(other).collider, point, normal, selfVelocity, otherVelocity(other)});
  };
  auto removeInto = [&](const Vector3& n) {
    float vn = Vector3::Dot(v, n);
    if (vn < 0) v -= n * vn;
    body.ApplyPositionConstraints(v);
  };

  if (own.empty()) {
    delta = v * dt;
  } else {
    // Sweep the round colliders along the step, sliding along what they hit.
    float remaining = 1;
    for (int iter = 0; iter < 4 && remaining > 0; ++iter) {
      Vector3 motion = v * (dt * remaining);
      if (motion.sqrMagnitude() < 1e-14f) break;
      float bestT = 2;
      uint64_t bestSerial = 0;
      int bestSelf = -1, bestOther = -1;
      physics::SweepHit best;
      for (size_t k = 0; k < own.size(); ++k) {
        if (shapes[k].kind != physics::ShapeKind::Capsule) continue;
        Shape end = shapes[k];
        end.Translate(motion);
        Bounds region = Grown(Union(physics::ShapeBounds(shapes[k]), physics::ShapeBounds(end)), kContactOffset);
        ForCandidates(region, [&](int other) {
          if (!obstacle(own[k], other) || !region.Intersects(At(other).bounds)) return;
          physics::SweepHit h;
          if (!physics::SweepCapsule(shapes[k], motion, At(other).shape, kBodySkin, h)) return;
          uint64_t serial = At(other).serial;
          if (h.t < bestT || (h.t == bestT && serial < bestSerial)) {
            bestT = h.t;
            bestSerial = serial;
            best = h;
            bestSelf = own[k];
            bestOther = other;
          }
        });
      }
      if (bestOther < 0) {
        translate(motion);
        break;
      }
      translate(motion * bestT);
      touch(bestSelf, bestOther, best.point, best.normal, v);
      removeInto(best.normal);
      remaining *= 1 - bestT;
    }
    // Push out of whatever still overlaps (boxes are not swept), then note what touches.
    for (int pass = 0; pass < 4; ++pass) {
      bool pushed = false;
      for (size_t k = 0; k < own.size(); ++k) {
        Bounds region = Grown(physics::ShapeBounds(shapes[k]), kContactOffset);
        ForCandidates(region, [&](int other) {
          if (!obstacle(own[k], other) || !region.Intersects(At(other).bounds)) return;
          physics::Contact c = physics::ShapeContact(shapes[k], At(other).shape);
          if (c.gap < -physics::kTouchEpsilon) {
            translate(c.normal * -c.gap);
            touch(own[k], other, c.point, c.normal, v);
            removeInto(c.normal);
            pushed = true;
          } else if (c.gap <= kContactOffset) {
            touch(own[k], other, c.point, c.normal, v);
          }
        });
      }
      if (!pushed) break;
    }
  }
  body._velocity = v;
  body._angularVelocity = w;

  Transform* t = body.transform();
  if (delta != Vector3::zero) t->SetPosition(t->position() + delta);
  float angle = w.magnitude() * dt;
  if (angle > 0) t->SetRotation(Quaternion::AngleAxis(angle * Mathf::Rad2Deg, w) * t->rotation());
  for (int id : own) Refresh(id);
}

void PhysicsWorld::DispatchCollisions() {
  std::vector<PendingCollision> list;
  list.swap(_pendingCollisions);
  for (const PendingCollision& p : list) {
    Collider* self = p.self.Get();
    Collider* other = p.other.Get();
    if (!self || !other) continue;
    Collision toSelf;
    toSelf.collider = p.other;
    toSelf.rigidbody = Ref<Rigidbody>(other->attachedRigidbody());
    toSelf.point = p.point;
    toSelf.normal = p.normal;
    toSelf.relativeVelocity = p.otherVelocity - p.selfVelocity;
    SendCollision(self, toSelf);
    self = p.self.Get();
    other = p.other.Get();
    if (!self || !other) continue;
    Collision toOther;
    toOther.collider = p.self;
    toOther.rigidbody = Ref<Rigidbody>(self->attachedRigidbody());
    toOther.point = p.point;
    toOther.normal = -p.normal;
    toOther.relativeVelocity = p.selfVelocity - p.otherVelocity;
    SendCollision(other, toOther);
  }
}

// ---- triggers -----------------------------------------------------------------------------------

void PhysicsWorld::UpdateTriggers() {
  // Pairs are found in one order every step: triggers by serial, then the colliders each overlaps by
  // serial. Last step's pairs are in that order too, so a walk along them meets each continuing pair
  // in turn. Only after a collider became a trigger or stopped being one can a pair's sides have
  // swapped roles, putting it out of that order: then a pair the walk misses is looked up by key.
  const bool rolesChanged = _triggerFlips != _triggerFlipsSeen;
  _triggerFlipsSeen = _triggerFlips;
  std::vector<TriggerPair>& found = _foundPairs;
  found.clear();
  std::vector<char>& continued = _continuedPairs;
  continued.assign(_pairs.size(), 0);
  std::vector<std::pair<uint64_t, size_t>>& byKey = _previousPairs;  // built only when needed
  bool keyed = false;
  size_t cursor = 0;
  // Moves the walk to last pass's first live pair at or after `order`.
  auto seek = [&](uint64_t order) {
    while (cursor < _pairs.size() && (!_pairs[cursor].live || _pairs[cursor].order < order)) ++cursor;
  };
  auto previousOf = [&](const TriggerPair& p) -> const TriggerPair* {
    seek(p.order);
    size_t at = cursor;
    if (at >= _pairs.size() || _pairs[at].order != p.order) {
      if (!rolesChanged) return nullptr;
      if (!keyed) {
        byKey.clear();
        for (size_t i = 0; i < _pairs.size(); ++i)
          if (_pairs[i].live) byKey.emplace_back(_pairs[i].key, i);
        std::sort(byKey.begin(), byKey.end());
        keyed = true;
      }
      auto old = std::lower_bound(byKey.begin(), byKey.end(), std::pair<uint64_t, size_t>(p.key, 0));
      if (old == byKey.end() || old->first != p.key) return nullptr;
      at = old->second;
    }
    if (continued[at]) return nullptr;
    continued[at] = 1;
    return &_pairs[at];
  };

  // A pair of last pass whose two shapes have not been rebuilt since it was found still overlaps: the
  // test is a function of the two shapes alone.
  const uint64_t pass = ++_triggerPasses;
  auto unchangedPair = [&](uint64_t order) {
    seek(order);
    return cursor < _pairs.size() && _pairs[cursor].order == order && !continued[cursor];
  };

  std::vector<std::pair<uint64_t, int>>& candidates = _candidates;  // by serial
  for (int id : _order) {
    const Entry& t = At(id);
    if (!t.trigger) continue;
    if (SurroundingsUnchanged(t, pass)) {
      // Nothing it could meet came, went or changed, and neither did it: last pass's pairs stand.
      seek(t.serial << 32);
      for (; cursor < _pairs.size() && (_pairs[cursor].order >> 32) == t.serial; ++cursor) {
        if (!_pairs[cursor].live || continued[cursor]) continue;
        continued[cursor] = 1;
        found.push_back(_pairs[cursor]);
      }
      continue;
    }
    candidates.clear();
    const Bounds region = Grown(t.bounds, physics::kTouchEpsilon);
    ForCandidates(region, [&](int other) {
      if (other == id) return;
      const Entry& e = At(other);
      if (e.trigger && e.serial < t.serial) return;  // that trigger found this pair already
      if (!Interacts(t, e) || !region.Intersects(e.bounds)) return;
      candidates.emplace_back(e.serial, other);
    });
    std::sort(candidates.begin(), candidates.end());
    const bool triggerUnchanged = t.builtInPass + 1 < pass;
    for (const auto& [serial, other] : candidates) {
      const Entry& e = At(other);
      const uint64_t order = t.serial << 32 | e.serial;
      const bool unchanged = triggerUnchanged && e.builtInPass + 1 < pass && unchangedPair(order);
      if (!unchanged && !physics::Overlaps(t.shape, e.shape)) continue;
      TriggerPair p;
      p.trigger = t.collider;
      p.other = e.collider;
      p.key = PairKey(t.serial, e.serial);
      p.order = order;
      if (const TriggerPair* old = previousOf(p)) {
        p.triggerEntered = old->triggerEntered;
        p.otherEntered = old->otherEntered;
      }
      found.push_back(p);
    }
  }

  std::vector<TriggerPair> ended;
  for (size_t i = 0; i < _pairs.size(); ++i)
    if (_pairs[i].live && !continued[i]) ended.push_back(_pairs[i]);
  _pairs.swap(found);
  found.clear();

  ++_dispatching;
  for (const TriggerPair& p : ended) {
    if (p.triggerEntered && p.trigger && p.other) SendTrigger(TriggerCall::Exit, p.trigger.Get(), p.other.Get());
    if (p.otherEntered && p.trigger && p.other) SendTrigger(TriggerCall::Exit, p.other.Get(), p.trigger.Get());
  }
  // No pair is added while dispatching, so indices stay valid; ended ones are marked, not erased.
  for (size_t i = 0; i < _pairs.size(); ++i) {
    if (!_pairs[i].live) continue;
    Collider* trigger = _pairs[i].trigger.Get();
    Collider* other = _pairs[i].other.Get();
    if (!trigger || !other) continue;
    TriggerCall call = _pairs[i].triggerEntered ? TriggerCall::Stay : TriggerCall::Enter;
    _pairs[i].triggerEntered = true;
    SendTrigger(call, trigger, other);
    // The callback may have ended the pair or destroyed either side.
    if (!_pairs[i].live) continue;
    trigger = _pairs[i].trigger.Get();
    other = _pairs[i].other.Get();
    if (!trigger || !other) continue;
    call = _pairs[i].otherEntered ? TriggerCall::Stay : TriggerCall::Enter;
    _pairs[i].otherEntered = true;
    SendTrigger(call, other, trigger);
  }
  if (--_dispatching == 0) CompactPairs();
}

void PhysicsWorld::EndPairsOf(const Collider& c) {
  const Ref<Collider> self(const_cast<Collider*>(&c));
  std::vector<TriggerPair> ended;
  for (TriggerPair& p : _pairs) {
    if (!p.live || (p.trigger != self && p.other != self)) continue;
    p.live = false;
    ended.push_back(p);
  }
  if (ended.empty()) return;
  if (_dispatching == 0) CompactPairs();
  ++_dispatching;
  for (const TriggerPair& p : ended) {
    if (p.triggerEntered && p.trigger && p.other) SendTrigger(TriggerCall::Exit, p.trigger.Get(), p.other.Get());
    if (p.otherEntered && p.trigger && p.other) SendTrigger(TriggerCall::Exit, p.other.Get(), p.trigger.Get());
  }
  if (--_dispatching == 0) CompactPairs();
}

void PhysicsWorld::CompactPairs() {
  std::erase_if(_pairs, [](const TriggerPair& p) { return !p.live; });
}

namespace {
// What attachedRigidbody() finds, compared by type: a cast per component of every ancestor was most
// of the cost of a trigger callback below a parent. Rigidbody is final, and the program is one static
// image with one type_info per type, so comparing their addresses is exact (and spares the name
// comparison type_info's own operator makes for every component that is not a body).
Rigidbody* BodyInParent(const GameObject* go) {
  const std::type_info* body = &typeid(Rigidbody);
  for (const Transform* t = go->transform(); t; t = t->parent()) {
    const GameObject* o = t->gameObject();
    if (!o->activeInHierarchy()) continue;
    for (const auto& c : o->components())
      if (&typeid(*c) == body) return static_cast<Rigidbody*>(c.get());
  }
  return nullptr;
}
}  // namespace

template <class F>
void PhysicsWorld::ForEachReceiver(Collider* self, uint8_t callback, F&& f) {
  // Handles taken before the first call, since a callback may destroy or add components. Most objects
  // have a handful of components: those fit on the stack (left unset beyond those used), so a callback
  // allocates nothing. A component whose class leaves this callback empty is passed by.
  struct Held {
    Component* component;
    uint32_t slot;
    uint32_t generation;
  };
  constexpr size_t kInline = 16;
  Held inlineReceivers[kInline];
  std::vector<Held> moreReceivers;
  size_t count = 0;
  auto add = [&](Component* c) {
    if (c->IgnoresCallback(callback)) return;
    const Held held{c, c->HandleSlot(), c->HandleGeneration()};
    if (count < kInline) inlineReceivers[count] = held;
    else moreReceivers.push_back(held);
    ++count;
  };
  GameObject* go = self->gameObject();
  for (const auto& c : go->components()) add(c.get());
  // A body on another object can only be above this one: a root object needs no search.
  if (go->transform()->parent() != nullptr)
    if (Rigidbody* body = BodyInParent(go); body && body->gameObject() != go)
      for (const auto& c : body->gameObject()->components()) add(c.get());
  for (size_t i = 0; i < count; ++i) {
    const Held& held = i < kInline ? inlineReceivers[i] : moreReceivers[i - kInline];
    // The same test a handle makes: the slot still holds that object.
    if (detail::Handles::Lookup(held.slot, held.generation) != held.component) continue;
    if (!f(held.component)) return;
  }
}

void PhysicsWorld::SendTrigger(TriggerCall call, Collider* self, Collider* other) {
  const Ref<Collider> otherRef(other);
  const uint8_t bit = call == TriggerCall::Enter  ? Component::kTriggerEnterCallback
                      : call == TriggerCall::Stay ? Component::kTriggerStayCallback
                                                  : Component::kTriggerExitCallback;
  ForEachReceiver(self, bit, [&](Component* c) {
    Collider* o = otherRef.Get();
    if (!o) return false;
    switch (call) {
      case TriggerCall::Enter: ComponentErrors::Guard(c, "OnTriggerEnter", [c, o] { c->OnTriggerEnter(o); }); break;
      case TriggerCall::Stay: ComponentErrors::Guard(c, "OnTriggerStay", [c, o] { c->OnTriggerStay(o); }); break;
      case TriggerCall::Exit: ComponentErrors::Guard(c, "OnTriggerExit", [c, o] { c->OnTriggerExit(o); }); break;
    }
    return true;
  });
}

void PhysicsWorld::SendCollision(Collider* self, const Collision& collision) {
  ForEachReceiver(self, Component::kCollisionEnterCallback, [&](Component* c) {
    if (!collision.collider) return false;
    ComponentErrors::Guard(c, "OnCollisionEnter", [c, &collision] { c->OnCollisionEnter(collision); });
    return true;
  });
}

}  // namespace engine
