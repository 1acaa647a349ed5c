/*
 * Runs a game world: it owns the scenes, objects and services, steps the frame, and carries out
 * enabling, starting and destruction. Most requests are queued and settled at a fixed point of
 * Tick: enabled behaviours wait in _behavioursToAdd for MergePending, first starts in
 * _pendingStarts, destroys in _pendingDestroy until FlushDestroys. Callbacks may therefore enable,
 * disable, create or destroy while a list is being walked. Code that keeps objects across
 * callbacks holds Ref handles and tests them again before use. Worlds form a chain through
 * _previous, with _current naming the one the static accessors act on.
 */
#include "Engine/Core/World.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "Engine/Core/ComponentErrors.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"

namespace engine {

namespace {
// Lists the worlds now alive, so that a dying one can be unlinked from the _previous of others.
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}
}  // namespace

World::World(uint32_t seed) : _rng(seed) {
  _previous = _current;
  _current = this;
  LiveWorlds().push_back(this);
  _activeScene = CreateScene("Untitled", -1);
}

World::~World() {
  _shuttingDown = true;
  // Worlds need not die in the reverse order of their making: unlink this one from the chain.
  std::erase(LiveWorlds(), this);
  // With A, B and C made in that order, destroying B points C's _previous at A, so C's own end
  // later restores A and not a dead world.
  for (World* w : LiveWorlds())
    if (w->_previous == this) w->_previous = _previous;
  // If another world is current it stays so afterwards. This one is made current only for the
  // teardown, so that World::Current() inside the callbacks finds the world being destroyed.
  World* restore = _current == this ? _previous : _current;
  _current = this;
  // Destroy every object with its callbacks; callbacks may make more, so repeat a few times.
  for (int round = 0; round < 8 && !_objects.empty(); ++round) {
    // The roots are copied as handles because destroying one may run callbacks that destroy
    // another.
    std::vector<Ref<GameObject>> roots;
    for (const auto& s : _scenes)
      for (GameObject* go : s->GetRootGameObjects()) roots.emplace_back(go);
    for (auto& r : roots)
      if (r) r->DestroyNow();
  }
  // Frees whatever is still owned after the rounds above.
  _objects.clear();
  _behaviours.clear();
  _behavioursToAdd.clear();
  // Newest first. A service stays findable while its own destructor runs and leaves the table right
  // after, so no later destructor can reach a dead one; a service made during this teardown is torn
  // down in turn.
  for (int guard = 0; !_serviceOrder.empty() && guard < 1024; ++guard) {
    std::unique_ptr<WorldService> service = std::move(_serviceOrder.back());
    _serviceOrder.pop_back();
    // After the reset this pointer is only compared with the table entries, not dereferenced.
    WorldService* raw = service.get();
    service.reset();
    for (WorldService*& entry : _services)
      if (entry == raw) entry = nullptr;
  }
  _serviceOrder.clear();
  _services.clear();
  _scenes.clear();
  _current = restore;
}

// Slots are numbered across the whole program, not per world, so a world's _services can hold null
// gaps for service types it has not made.
size_t detail::NextServiceSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

World& World::Current() {
  if (!_current) throw EngineError("No world is running: create an engine::World first");
  return *_current;
}

void World::Seed(uint32_t seed) { _rng.seed(seed); }

Scene* World::CreateScene(const std::string& name, int buildIndex) {
  _scenes.push_back(std::make_unique<Scene>(name, buildIndex));
  return _scenes.back().get();
}

Scene* World::dontDestroyOnLoadScene() {
  if (!_keptScene) _keptScene = CreateScene("DontDestroyOnLoad", -1);
  return _keptScene;
}

Scene* World::CreateHiddenScene(const std::string& name) {
  Scene* s = CreateScene(name, -1);
  // Searches and broadcasts skip a hidden scene; the persistent mark is what makes ReplaceScenes
  // keep it.
  s->_hidden = true;
  s->_persistent = true;
  return s;
}

Scene* World::ReplaceScenes(const std::string& name, int buildIndex) {
  // Handles are gathered first because destroying objects runs callbacks that can change the scene
  // and root lists.
  std::vector<Ref<GameObject>> doomed;
  for (const auto& s : _scenes)
    if (s.get() != _keptScene && !s->persistent())
      for (GameObject* go : s->GetRootGameObjects()) doomed.emplace_back(go);
  for (auto& r : doomed)
    if (r) r->DestroyNow();
  // Objects made by OnDestroy callbacks into a dying scene go to the new one.
  Scene* next = CreateScene(name, buildIndex);
  std::vector<std::unique_ptr<Scene>> keep;
  for (auto& s : _scenes) {
    if (s.get() == _keptScene || s.get() == next || s->persistent()) {
      keep.push_back(std::move(s));
      continue;
    }
    // Copied, since moving an object out changes the scene's root list. The move must come before
    // _scenes is replaced below, which deletes the old scenes.
    std::vector<GameObject*> leftovers = s->GetRootGameObjects();
    for (GameObject* go : leftovers) go->MoveToScene(next);
  }
  _scenes = std::move(keep);
  _activeScene = next;
  return next;
}

GameObject* World::Own(std::unique_ptr<GameObject> go) {
  // The object remembers its slot so that Forget can find it without a search; code that moves an
  // entry must update this index.
  go->_worldIndex = _objects.size();
  _objects.push_back(std::move(go));
  return _objects.back().get();
}

void World::Forget(GameObject* go) {
  size_t i = go->_worldIndex;
  // An object that is not in the table at its recorded index is left alone.
  if (i >= _objects.size() || _objects[i].get() != go) return;
  std::unique_ptr<GameObject> owned = std::move(_objects[i]);
  // Fills the hole with the last entry, so removal takes constant time but does not keep order.
  // Forgetting index 1 of 4 moves entry 3 into slot 1 and sets its index to 1.
  if (i != _objects.size() - 1) {
    _objects[i] = std::move(_objects.back());
    _objects[i]->_worldIndex = i;
  }
  _objects.pop_back();
  // Deleted last, when the table is consistent again, because the destructor may call back into
  // the world.
  owned.reset();
}

// ---- behaviours -------------------------------------------------------------------------------

namespace {
// Destroy asked for the behaviour, its object or an ancestor: it gets no further frame callbacks.
bool Dying(const Behaviour* b) {
  if (b->IsDestroying()) return true;
  // Walks the whole parent chain, so the cost grows with depth; callers test cheaper conditions
  // first.
  for (const Transform* t = b->transform(); t; t = t->parent())
    if (t->gameObject()->IsDestroying()) return true;
  return false;
}
}  // namespace

void World::EnableBehaviour(Behaviour* b) {
  if (b->_registered) return;
  b->_registered = true;
  // Numbered at the first enable only, so a behaviour that is disabled and enabled again returns
  // to its old place among equals.
  if (b->_enableSequence == 0) b->_enableSequence = ++_enableSequence;
  _behavioursToAdd.push_back(b);  // joins the loop at the next phase
  // Start runs once in a lifetime; enabling again after it has run queues nothing.
  if (!b->_started) QueueStart(b);
  ComponentErrors::Guard(b, "OnEnable", [b] { b->OnEnable(); });
}

void World::DisableBehaviour(Behaviour* b) {
  if (!b->_registered) return;
  b->_registered = false;
  // Comparing the pointer as well as the index proves that the slot really belongs to this
  // behaviour. One enabled since the last merge has no slot yet and is taken out of the waiting
  // list instead.
  if (b->_loopIndex < _behaviours.size() && _behaviours[b->_loopIndex] == b) {
    // Cleared in place, compacted at the next phase: no search, and safe while iterating.
    _behaviours[b->_loopIndex] = nullptr;
    _behavioursDirty = true;
  } else {
    auto pending = std::find(_behavioursToAdd.begin(), _behavioursToAdd.end(), b);
    if (pending != _behavioursToAdd.end()) _behavioursToAdd.erase(pending);
  }
  b->_loopIndex = Behaviour::kNotInLoop;
  ComponentErrors::Guard(b, "OnDisable", [b] { b->OnDisable(); });
}

void World::MergePending() {
  if (!_behavioursDirty && _behavioursToAdd.empty()) return;
  if (_behavioursDirty) {
    // Nulls must go first: the comparison and the renumbering below dereference the entries.
    std::erase(_behaviours, nullptr);
    _behavioursDirty = false;
  }
  if (!_behavioursToAdd.empty()) {
    auto less = [](const Behaviour* a, const Behaviour* b) {
      int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
      return oa != ob ? oa < ob : a->_enableSequence < b->_enableSequence;
    };
    // Only the newcomers are sorted; _behaviours is already in order.
    std::stable_sort(_behavioursToAdd.begin(), _behavioursToAdd.end(), less);
    const auto mid = static_cast<std::ptrdiff_t>(_behaviours.size());
    _behaviours.insert(_behaviours.end(), _behavioursToAdd.begin(), _behavioursToAdd.end());
    _behavioursToAdd.clear();
    // The merge is needed only if the first newcomer sorts before the last old entry. With old
    // orders 0, 0, 10, a newcomer of order 20 is simply appended, while one of order 5 forces the
    // merge.
    if (mid > 0 && less(_behaviours[static_cast<size_t>(mid)], _behaviours[static_cast<size_t>(mid) - 1]))
      std::inplace_merge(_behaviours.begin(), _behaviours.begin() + mid, _behaviours.end(), less);
  }
  // Sorting and compaction move entries, and DisableBehaviour relies on these indices.
  for (size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->_loopIndex = i;
}

void World::QueueStart(Behaviour* b) {
  if (b->_startQueued) return;
  b->_startQueued = true;
  _pendingStarts.emplace_back(b);
}

void World::RunPendingStarts() {
  if (_pendingStarts.empty()) return;
  std::vector<Ref<Behaviour>> list;
  // Taking the list away lets Start callbacks queue more behaviours safely; those wait for the
  // next call.
  list.swap(_pendingStarts);
  std::stable_sort(list.begin(), list.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
    const Behaviour* pa = a.Get();
    const Behaviour* pb = b.Get();
    // Dead handles sort to the end, which keeps the comparison a valid ordering without
    // dereferencing them.
    if (!pa || !pb) return pa != nullptr && pb == nullptr;
    int oa = pa->ExecutionOrder(), ob = pb->ExecutionOrder();
    return oa != ob ? oa < ob : pa->_enableSequence < pb->_enableSequence;
  });
  for (auto& r : list) {
    Behaviour* b = r.Get();
    if (!b) continue;
    // _startQueued stays true here, so that QueueStart cannot add the behaviour a second time.
    if (b->_registered && !b->_started && Dying(b)) {
      _pendingStarts.push_back(r);  // starts later if it is taken out of a dying subtree
      continue;
    }
    // Cleared even when the behaviour is now disabled, so that enabling it later can queue its
    // Start again.
    b->_startQueued = false;
    if (b->_registered && !b->_started) {
      // Set before the call, so a Start that throws or disables its own behaviour is not run
      // again.
      b->_started = true;
      ComponentErrors::Guard(b, "Start", [b] { b->Start(); });
    }
  }
}

template <class F> void World::ForEachBehaviour(uint8_t callback, F&& fn) {
  MergePending();
  ++_iterating;
  // Behaviours enabled by fn go to the waiting list, and those disabled leave a null in place,
  // which the test below passes over.
  const size_t n = _behaviours.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = _behaviours[i];
    // Only a deferred destroy marks live objects, so with none pending nobody is dying. A behaviour
    // whose class leaves this callback empty is passed by.
    if (b && b->_started && !b->IgnoresCallback(callback) && (_pendingDestroy.empty() || !Dying(b))) fn(b);
  }
  --_iterating;
  // Compaction waits for the outermost loop, since it shifts the entries that an outer loop is
  // indexing.
  if (_iterating == 0) MergePending();
}

template <class F> void World::ForEachComponent(F&& fn) {
  // A snapshot of handles: a callback may add or destroy objects without disturbing the walk, and
  // components that die meanwhile are skipped.
  std::vector<Ref<Component>> all;
  for (const auto& s : _scenes)
    if (!s->hidden())
    for (GameObject* root : s->GetRootGameObjects())
      root->Walk(false, [&](const GameObject* go) {
        for (const auto& c : go->components())
          if (c->_awoken && !c->_destroyed) all.emplace_back(c.get());
        return true;
      });
  for (auto& r : all)
    if (Component* c = r.Get()) fn(c);
}

void World::BroadcastPause(bool paused) {
  ForEachComponent([paused](Component* c) {
    ComponentErrors::Guard(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
  });
}
void World::BroadcastFocus(bool focused) {
  ForEachComponent([focused](Component* c) {
    ComponentErrors::Guard(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
  });
}
void World::BroadcastQuit() {
  ForEachComponent([](Component* c) { ComponentErrors::Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
}

// ---- activation batches -----------------------------------------------------------------------

void World::BeginActivationBatch() { ++_batchDepth; }

void World::EndActivationBatch() {
  if (_batchDepth == 0) return;
  // Only the outermost close wakes anything; inner batches just lower the depth.
  if (--_batchDepth > 0) return;
  std::vector<Ref<GameObject>> objects;
  objects.swap(_batchObjects);
  // Objects noted twice keep their first place.
  std::vector<Ref<Component>> comps;
  std::vector<uint32_t> seen;
  for (auto& r : objects) {
    GameObject* go = r.Get();
    if (!go || std::find(seen.begin(), seen.end(), go->HandleSlot()) != seen.end()) continue;
    seen.push_back(go->HandleSlot());
    for (const auto& c : go->components())
      if (!c->_awoken) comps.emplace_back(c.get());
  }
  // Stability keeps creation order among components with equal ExecutionOrder.
  std::stable_sort(comps.begin(), comps.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    return a->ExecutionOrder() < b->ExecutionOrder();
  });
  for (auto& r : comps) {
    Component* c = r.Get();
    if (!c || c->_destroying || c->_awoken) continue;
    GameObject* go = c->gameObject();
    if (!go->activeInHierarchy() || go->dormant()) continue;  // wakes at its first activation
    // Set before the call, so that activation from inside Awake does not wake the component twice.
    c->_awoken = true;
    ComponentErrors::Guard(c, "Awake", [c] { c->Awake(); });
    // Awake may have destroyed the component, so the handle is read again before the pointer is
    // used.
    c = r.Get();
    if (!c) continue;
    // OnEnable follows its own component's Awake directly, before the next component wakes. The
    // _registered test covers an Awake that has already led to enabling.
    if (auto* b = dynamic_cast<Behaviour*>(c); b && b->_enabled && !b->_registered && !b->_destroying &&
                                               b->gameObject()->activeInHierarchy())
      EnableBehaviour(b);
  }
}

// ---- destruction ------------------------------------------------------------------------------

void World::RequestDestroy(Object* obj, float delay) {
  if (obj->_destroying) return;
  if (auto* t = dynamic_cast<Transform*>(obj); t && t->gameObject() && t->gameObject()->transform() == t) {
    Debug::LogError("Can't destroy the Transform of an object; destroy the object instead", t->gameObject());
    return;
  }
  // A delayed request does not set _destroying, so the target keeps its frame callbacks until the
  // delay runs out and Tick asks again with zero.
  if (delay > 0) {
    _delayed.push_back({Ref<Object>(obj), delay, _time.frameCount});
    return;
  }
  obj->_destroying = true;
  _pendingDestroy.emplace_back(obj);
}

void World::FlushDestroys() {
  for (int round = 0; round < 64 && !_pendingDestroy.empty(); ++round) {
    std::vector<Ref<Object>> list;
    // Requests made by the destroy callbacks land in the emptied list and are handled in the next
    // round. The round limit stops an endless chain; anything left stays pending for the next
    // flush.
    list.swap(_pendingDestroy);
    for (auto& r : list)
      if (Object* o = r.Get()) o->DestroyNow();
  }
}

// ---- hooks and the frame ----------------------------------------------------------------------

int World::AddHook(LoopPhase phase, std::function<void()> fn, int order) {
  auto& list = _hooks[static_cast<int>(phase)];
  int id = _nextHookId++;
  Hook h{id, order, std::make_shared<std::function<void()>>(std::move(fn)), true};
  // upper_bound inserts after hooks of equal order: adding order 0 to 0, 0, 10 puts it at index 2.
  auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& x) { return o < x.order; });
  list.insert(at, std::move(h));
  return id;
}

// Only marks the hook, because its phase may be running; RunHooks erases dead entries after its
// loop.
void World::RemoveHook(int id) {
  for (auto& list : _hooks)
    for (auto& h : list)
      if (h.id == id) h.alive = false;
}

void World::RunHooks(LoopPhase phase) {
  auto& list = _hooks[static_cast<int>(phase)];
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].alive) continue;
    const int id = list[i].id;
    // The copied pointer keeps the callable alive even if the list reallocates while it runs.
    std::shared_ptr<std::function<void()>> fn = list[i].fn;  // the list may grow during the call
    (*fn)();
    // A hook added before this one moved it along; find it again so that nothing runs twice.
    while (i < list.size() && list[i].id != id) ++i;
  }
  std::erase_if(list, [](const Hook& h) { return !h.alive; });
}

void World::Tick(float dt) {
  World* previous = _current;
  _current = this;
  // Written as a negated test so that NaN is caught too; it would otherwise spread into every
  // clock below.
  if (!(dt >= 0) || !std::isfinite(dt)) {
    Debug::LogError("A frame time must be a finite number of seconds, zero or more; this frame counts as 0");
    dt = 0;
  }
  TimeState& t = _time;
  t.frameCount++;
  t.unscaledDeltaTime = dt;
  t.deltaTime = dt * t.timeScale;
  t.time += t.deltaTime;
  t.timeAsDouble += static_cast<double>(t.deltaTime);
  t.unscaledTime += dt;
  t.unscaledTimeAsDouble += static_cast<double>(dt);
  t.realtimeSinceStartup += static_cast<double>(dt);

  RunHooks(LoopPhase::Input);
  RunPendingStarts();

  // Fixed steps, by accumulator in scaled time.
  t.fixedAccumulator += static_cast<double>(t.deltaTime);
  // With a step of 0.02, a frame of 0.05 runs two steps and carries about 0.01 over. The small
  // tolerance in the test lets a sum that rounding left just short of a step still count.
  t.fixedStepsThisFrame = 0;
  // The step is read anew each time round: FixedUpdate may change it.
  while (t.fixedAccumulator + 1e-7 >= static_cast<double>(t.fixedDeltaTime)) {
    const double step = static_cast<double>(t.fixedDeltaTime);
    if (t.fixedStepsThisFrame >= t.maxFixedStepsPerFrame) {
      // At a cap of 8 and a step of 0.02, an accumulator of 0.25 has 0.09 left after eight steps;
      // fmod keeps 0.01 and drops four whole steps.
      t.fixedAccumulator = std::fmod(t.fixedAccumulator, step);
      break;
    }
    t.fixedAccumulator -= step;
    // The tolerance can let a step take slightly more than was there.
    if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;
    t.fixedTime += t.fixedDeltaTime;
    t.fixedStepsThisFrame++;
    t.inFixedTimeStep = true;
    ForEachBehaviour(Component::kFixedUpdateCallback,
                     [](Behaviour* b) { ComponentErrors::Guard(b, "FixedUpdate", [b] { b->FixedUpdate(); }); });
    // Hooks run after each step's FixedUpdate, while inFixedTimeStep is still true.
    RunHooks(LoopPhase::FixedPhysics);
    t.inFixedTimeStep = false;
  }

  ForEachBehaviour(Component::kUpdateCallback,
                   [](Behaviour* b) { ComponentErrors::Guard(b, "Update", [b] { b->Update(); }); });
  RunHooks(LoopPhase::Coroutines);
  RunHooks(LoopPhase::Tweens);
  RunHooks(LoopPhase::Animation);
  ForEachBehaviour(Component::kLateUpdateCallback,
                   [](Behaviour* b) { ComponentErrors::Guard(b, "LateUpdate", [b] { b->LateUpdate(); }); });
  RunHooks(LoopPhase::LateTweens);
  RunHooks(LoopPhase::AfterLate);

  // Delayed destroys count scaled time; due ones join this frame's destroys.
  if (!_delayed.empty()) {
    std::vector<Delayed> still;
    std::vector<Delayed> list;
    list.swap(_delayed);
    for (auto& d : list) {
      Object* o = d.target.Get();
      // Targets already gone or marked for destruction drop out of the list.
      if (!o || o->_destroying) continue;
      // This frame's time had passed when the request was made.
      if (d.askedInFrame == t.frameCount) {
        still.push_back(d);
        continue;
      }
      // A delay of 0.5 asked for in frame 10, with scaled frames of 0.25, falls to 0.25 in frame
      // 11 and to 0 in frame 12, where the object is destroyed. At timeScale 0 the countdown
      // stands still.
      d.remaining -= t.deltaTime;
      if (d.remaining <= 0) RequestDestroy(o, 0);
      else still.push_back(d);
    }
    for (auto& d : _delayed) still.push_back(d);  // asked for during the callbacks above
    _delayed.swap(still);
  }
  // Runs before scene loads advance, so objects doomed this frame are dealt with before a new
  // scene activates.
  FlushDestroys();
  SceneManager::AdvanceLoads(*this);
  RunHooks(LoopPhase::EndOfFrame);
  // Hands back the world that was current before the frame; if there was none, this one stays
  // current.
  _current = previous ? previous : this;
}

}  // namespace engine
