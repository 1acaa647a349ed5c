/*
 * Links a component to its object and carries out its destruction and its switching on and off.
 * Without an object the accessors answer null, an empty name or false. DestroyNow and SetEnabled
 * work from the same state flags, which decide whether the world has to be told to enable or
 * disable a behaviour.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/ComponentErrors.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string none;
  return _gameObject ? _gameObject->name() : none;
}

void Component::SetName(std::string name) {
  if (_gameObject) _gameObject->SetName(std::move(name));
}

bool Component::CompareTag(const std::string& tag) const { return _gameObject && _gameObject->CompareTag(tag); }

CancellationToken Component::destroyCancellationToken() {
  // Created on first request. Once _destroyed is set, as it is inside OnDestroy, a new source is
  // cancelled before its token is handed out.
  if (!_destroySource) {
    _destroySource = std::make_unique<CancellationTokenSource>();
    if (_destroyed) _destroySource->Cancel();
  }
  return _destroySource->Token();
}

void Component::DestroyNow() {
  if (!_gameObject) {
    delete this;
    return;
  }
  if (dynamic_cast<Transform*>(this) == _gameObject->transform()) {
    Debug::LogError("Can't destroy the Transform of an object; destroy the object instead", _gameObject);
    _destroying = false;
    return;
  }
  _destroying = true;
  Ref<Component> self(this);  // a callback below may destroy the whole object
  // Disabling, cancelling and OnDestroy can each run outside code that deletes this component, so
  // self is tested before members are touched again.
  if (auto* b = dynamic_cast<Behaviour*>(this); b && b->_registered) World::Current().DisableBehaviour(b);
  if (!self) return;
  if (_destroySource) _destroySource->Cancel();
  if (!self) return;
  if (_awoken && !_destroyed) {
    // Set before the call, so a nested DestroyNow cannot run OnDestroy twice.
    _destroyed = true;
    ComponentErrors::Guard(this, "OnDestroy", [this] { OnDestroy(); });
  }
  if (self) _gameObject->RemoveComponent(this);
}

void Behaviour::SetEnabled(bool value) {
  if (_enabled == value) return;
  _enabled = value;
  GameObject* go = gameObject();
  // While the component is being destroyed only the flag changes, so a callback cannot register it
  // again.
  if (!go || !go->activeInHierarchy() || _destroying || go->dormant()) return;
  if (!awoken()) return;  // enabled when it wakes (a batch closing, its object activated)
  World& world = World::Current();
  if (value && !_registered) world.EnableBehaviour(this);
  else if (!value && _registered) world.DisableBehaviour(this);
}

}  // namespace engine
