#pragma once
// Component: a part of a GameObject. Behaviour: a component that can be switched on and off and that
// the frame loop calls back.
//
// Callbacks and their order:
//   Awake       once, when the object is first active in the hierarchy (at creation when it already is)
//   OnEnable    each time the behaviour becomes enabled while its object is active in the hierarchy
//   Start       once, before the behaviour's first Update or FixedUpdate (in the frame after it was enabled)
//   FixedUpdate, Update, LateUpdate   every fixed step / frame while active and enabled, after Start
//   OnDisable   each time it stops being active and enabled (including before OnDestroy)
//   OnDestroy   once, when the object or component is destroyed, if Awake ran
// Within a phase behaviours run by ExecutionOrder() (lower first), then in the order they were first
// enabled.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Object.h"

namespace engine {

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const;
  const std::string& name() const override;
  void SetName(std::string name) override;
  bool CompareTag(const std::string& tag) const;

  template <class T> T* GetComponent() const;
  template <class T> bool TryGetComponent(T*& out) const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Cancelled when this component (or its object) is destroyed: when the destroy runs, just before
  // OnDestroy, not at the Destroy call. Components that never woke are cancelled too.
  CancellationToken destroyCancellationToken();

  // Lower runs earlier in Awake/OnEnable of a batch, Start, and the per-frame phases.
  virtual int ExecutionOrder() const { return 0; }

  virtual void Awake() {}
  virtual void OnDestroy() {}
  // Called after this component's object got a new parent (or became a root).
  virtual void OnTransformParentChanged() {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}
  // Physics callbacks, raised on every component of both objects. The empty defaults note that they
  // ran, so that physics passes a component by for a callback its class does not handle (a busy
  // scene has thousands of trigger callbacks a step, most to components that ignore them). An
  // override therefore never calls these defaults.
  virtual void OnTriggerEnter(Collider*) { _defaultCallbacks |= kTriggerEnterCallback; }
  virtual void OnTriggerStay(Collider*) { _defaultCallbacks |= kTriggerStayCallback; }
  virtual void OnTriggerExit(Collider*) { _defaultCallbacks |= kTriggerExitCallback; }
  virtual void OnCollisionEnter(const Collision&) { _defaultCallbacks |= kCollisionEnterCallback; }

  static constexpr uint8_t kTriggerEnterCallback = 1;
  static constexpr uint8_t kTriggerStayCallback = 2;
  static constexpr uint8_t kTriggerExitCallback = 4;
  static constexpr uint8_t kCollisionEnterCallback = 8;
  static constexpr uint8_t kUpdateCallback = 16;  // Behaviour's per-frame calls, the same way
  static constexpr uint8_t kLateUpdateCallback = 32;
  static constexpr uint8_t kFixedUpdateCallback = 64;
  // True once the empty default of that callback has run for this component.
  bool IgnoresCallback(uint8_t callback) const { return (_defaultCallbacks & callback) != 0; }

  bool awoken() const { return _awoken; }

 protected:
  void DestroyNow() override;
  void NoteDefaultCallback(uint8_t callback) { _defaultCallbacks |= callback; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* _gameObject = nullptr;
  bool _awoken = false;
  bool _destroyed = false;  // OnDestroy has run
  uint8_t _defaultCallbacks = 0;
  std::unique_ptr<CancellationTokenSource> _destroySource;
};

class Behaviour : public Component {
 public:
  bool enabled() const { return _enabled; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const { return _registered; }

  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The world calls these every frame (or fixed step) on every behaviour; the empty defaults note
  // that they ran, and the world passes by a behaviour whose class does not have them. An override
  // never calls these defaults.
  virtual void Update() { NoteDefaultCallback(kUpdateCallback); }
  virtual void LateUpdate() { NoteDefaultCallback(kLateUpdateCallback); }
  virtual void FixedUpdate() { NoteDefaultCallback(kFixedUpdateCallback); }

  bool started() const { return _started; }

 private:
  friend class GameObject;
  friend class World;
  friend class Component;
  bool _enabled = true;
  bool _registered = false;  // OnEnable ran and OnDisable has not
  bool _started = false;
  bool _startQueued = false;
  uint64_t _enableSequence = 0;
  static constexpr size_t kNotInLoop = static_cast<size_t>(-1);
  size_t _loopIndex = kNotInLoop;  // place in the world's update list
};

}  // namespace engine
