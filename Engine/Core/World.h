#pragma once
// World: everything one running game holds — scenes and their objects, time, the random source, the
// frame loop, and per-world services (registries and systems that other modules add).
//
// Constructing a World makes it the current one (the static facades Time, Random, SceneManager and
// Application act on it); destroying it destroys every object it holds and restores the previous one.
// Tests make a fresh World per test.
//
// One frame, World::Tick(dt):
//   1. time advances (deltaTime = dt * timeScale; unscaled values by dt)
//   2. Input hooks
//   3. pending Start calls
//   4. fixed steps: while the accumulator (scaled time) holds a whole fixedDeltaTime, and at most
//      maxFixedStepsPerFrame times: FixedUpdate of every behaviour, then FixedPhysics hooks (physics
//      and its trigger/collision callbacks). When the cap is reached the excess whole steps are dropped
//      (the fraction is kept), so a long frame does not snowball.
//   5. Update, then the Coroutines hooks (async waits), the Tweens hooks, the Animation hooks
//   6. LateUpdate, then LateTweens, then AfterLate hooks
//   7. delayed destroys count down in scaled time; every destroy asked for this frame runs
//   8. a scene load that is ready and allowed activates
//   9. EndOfFrame hooks (the preference store's deferred flush)
// Behaviours enabled during a frame get Start at step 3 of the next frame and are not updated before.
// Once Destroy is asked for a behaviour, its object or an ancestor, it gets no more Start, FixedUpdate,
// Update or LateUpdate; its OnDisable and OnDestroy come at step 7.
// A component callback that throws (any of the above, and the physics and application callbacks) is
// logged and counted by ComponentErrors, and the frame goes on with the next component.
// The world that is current stays so until a newer one is made or it is destroyed; Tick makes its
// world current for the frame. Worlds may be destroyed in any order.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Fwd.h"
#include "Engine/Core/Ref.h"

namespace engine {

enum class LoopPhase { Input, FixedPhysics, Coroutines, Tweens, Animation, LateTweens, AfterLate, EndOfFrame, Count };

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float time = 0;
  float unscaledTime = 0;
  float fixedTime = 0;
  double timeAsDouble = 0;
  double unscaledTimeAsDouble = 0;
  double realtimeSinceStartup = 0;  // the simulation's own real-time clock: the sum of frame times
  int frameCount = 0;
  int fixedStepsThisFrame = 0;
  int maxFixedStepsPerFrame = 8;
  bool inFixedTimeStep = false;
  double fixedAccumulator = 0;
};

// A per-world service: made on first use by World::Service<T>(), destroyed with the world
// (after every object), in reverse order of creation.
class WorldService {
 public:
  virtual ~WorldService() = default;
};

namespace detail {
// A small number per service type, handed out on its first lookup, so that finding a world's
// service is an index into a short list (hashing the type's name each time was a measurable part
// of a busy frame).
size_t NextServiceSlot();
template <class T> size_t ServiceSlot() {
  static const size_t slot = NextServiceSlot();
  return slot;
}
}  // namespace detail

class World {
 public:
  explicit World(uint32_t seed = 0);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull() { return _current; }

  // The frame loop
  void Tick(float dt);
  // Hooks of a phase run by order (lower first), then in the order added. A hook added while its
  // phase runs first runs this frame if its order puts it after the running one, else next frame.
  int AddHook(LoopPhase phase, std::function<void()> fn, int order = 0);
  void RemoveHook(int id);

  TimeState& time() { return _time; }
  std::mt19937& rng() { return _rng; }
  void Seed(uint32_t seed);

  // Scenes
  Scene* activeScene() const { return _activeScene; }
  void SetActiveScene(Scene* scene) { _activeScene = scene; }
  Scene* CreateScene(const std::string& name, int buildIndex);
  Scene* dontDestroyOnLoadScene();
  // A scene for templates: hidden from searches and broadcasts, kept across loads, never activated.
  Scene* CreateHiddenScene(const std::string& name);
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }
  // Destroys at once every scene but the kept one, and makes `next` (new, empty) the active scene.
  Scene* ReplaceScenes(const std::string& name, int buildIndex);

  // Components of type T in every loaded scene, pre-order, scene by scene.
  template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  template <class T> T* FindObjectOfType(bool includeInactive = false) const;

  template <class T> T& Service() {
    const size_t slot = detail::ServiceSlot<T>();
    if (slot < _services.size() && _services[slot]) return static_cast<T&>(*_services[slot]);
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    if (slot >= _services.size()) _services.resize(slot + 1, nullptr);
    if (!_services[slot]) _services[slot] = owned.get();
    _serviceOrder.push_back(std::move(owned));
    return ref;
  }
  template <class T> T* FindService() const {
    const size_t slot = detail::ServiceSlot<T>();
    return slot < _services.size() ? static_cast<T*>(_services[slot]) : nullptr;
  }

  // Activation batches: while one is open, objects and components made (content loading, cloning) get
  // no callbacks; closing the outermost batch runs Awake and OnEnable for everything made in it that is
  // active, sorted by ExecutionOrder (stable), object by object in creation order.
  void BeginActivationBatch();
  void EndActivationBatch();
  bool inActivationBatch() const { return _batchDepth > 0; }

  // Deferred destruction
  void RequestDestroy(Object* obj, float delay);
  void FlushDestroys();

  // Runs OnApplicationPause/Focus/Quit on every awoken component of the objects active in the
  // hierarchy (pre-order, scene by scene; hidden scenes skipped). Disabled behaviours get them too.
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);
  void BroadcastQuit();

  size_t objectCount() const { return _objects.size(); }
  uint64_t frameSerial() const { return static_cast<uint64_t>(_time.frameCount); }

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Component;
  friend class Transform;
  friend class SceneManager;

  GameObject* Own(std::unique_ptr<GameObject> go);
  void Forget(GameObject* go);  // deletes it
  void EnableBehaviour(Behaviour* b);
  void DisableBehaviour(Behaviour* b);
  void QueueStart(Behaviour* b);
  void RunPendingStarts();
  void RunHooks(LoopPhase phase);
  template <class F> void ForEachBehaviour(uint8_t callback, F&& fn);
  void MergePending();
  void NoteCreated(GameObject* go) { _batchObjects.push_back(Ref<GameObject>(go)); }
  template <class F> void ForEachComponent(F&& fn);

  static inline World* _current = nullptr;
  World* _previous = nullptr;

  TimeState _time;
  std::mt19937 _rng;

  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _activeScene = nullptr;
  Scene* _keptScene = nullptr;

  std::vector<std::unique_ptr<GameObject>> _objects;

  // Behaviours that are active and enabled, by (ExecutionOrder, first-enable sequence).
  std::vector<Behaviour*> _behaviours;
  std::vector<Behaviour*> _behavioursToAdd;
  int _iterating = 0;
  bool _behavioursDirty = false;
  uint64_t _enableSequence = 0;
  std::vector<Ref<Behaviour>> _pendingStarts;

  struct Hook {
    int id;
    int order;
    std::shared_ptr<std::function<void()>> fn;
    bool alive;
  };
  std::vector<Hook> _hooks[static_cast<int>(LoopPhase::Count)];
  int _nextHookId = 1;

  struct Delayed {
    Ref<Object> target;
    float remaining;
    int askedInFrame;
  };
  std::vector<Delayed> _delayed;
  std::vector<Ref<Object>> _pendingDestroy;

  int _batchDepth = 0;
  std::vector<Ref<GameObject>> _batchObjects;

  std::vector<WorldService*> _services;  // by service slot
  std::vector<std::unique_ptr<WorldService>> _serviceOrder;
  bool _shuttingDown = false;
};

}  // namespace engine

#include "Engine/Core/Scene.h"

namespace engine {
template <class T> std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& s : _scenes)
    if (!s->hidden())
      for (T* c : s->template FindObjectsOfType<T>(includeInactive)) out.push_back(c);
  return out;
}
template <class T> T* World::FindObjectOfType(bool includeInactive) const {
  for (const auto& s : _scenes)
    if (!s->hidden())
      if (T* c = s->template FindObjectOfType<T>(includeInactive)) return c;
  return nullptr;
}
}  // namespace engine
