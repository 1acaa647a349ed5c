/*
 * Runs a pickup's life in the world. Enabling lists it in the registry and restarts its countdown,
 * each frame animates the view, and disabling takes it off the list. When the time runs out, or
 * when HideAndDestroy is called directly, it shrinks and its game object is destroyed.
 */
#include "Scripts/Pickups/Pickup.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/EnemyUnit.h"

namespace Scripts::Pickups {

void PickupRegistry::Add(Pickup* pickup) {
  engine::Ref<Pickup> handle(pickup);
  // Adding a pickup that is already listed keeps its single entry and its place in the order.
  if (std::find(_pickups.begin(), _pickups.end(), handle) == _pickups.end()) _pickups.push_back(handle);
}

void PickupRegistry::Remove(Pickup* pickup) { std::erase(_pickups, engine::Ref<Pickup>(pickup)); }

const std::vector<engine::Ref<Pickup>>& Pickup::AllPickups() {
  return engine::World::Current().Service<PickupRegistry>().Items();
}

Units::EnemyUnit* Pickup::EnemyUnit() const { return _enemyUnit.Get(); }
Units::Base::Configs::EnemyConfig* Pickup::EnemyConfig() const { return _enemyConfig.Get(); }

void Pickup::SetOwner(Units::EnemyUnit* enemy) {
  _enemyUnit = enemy;
  _enemyConfig = enemy ? enemy->EnemyConfig() : nullptr;
}

void Pickup::Awake() {
  _flying = std::make_unique<Animations::FlyingAnimation>(_view.Get(), _animationSpeed, _multiplierY);
  _collider = GetComponent<engine::Collider>();
}

void Pickup::OnEnable() {
  _elapsedTime = 0;
  engine::World::Current().Service<PickupRegistry>().Add(this);
}

void Pickup::OnDisable() {
  // Looks the registry up without relying on it being there; with no registry there is no list to
  // leave.
  if (auto* registry = engine::World::Current().FindService<PickupRegistry>()) registry->Remove(this);
}

void Pickup::Update() {
  const float dt = engine::Time::deltaTime();
  if (_flyAnimation && _flying) _flying->Animate(dt);
  if (_rotate)
    if (engine::Transform* view = _view.Get()) view->Rotate(engine::Vector3::up, _rotationSpeed * dt, engine::Space::Self);
  if (_autoDestroy) {
    // Time counts only while _autoDestroy is on. Switching it off after 4 of 10 seconds and on
    // again later leaves 6 seconds.
    _elapsedTime += dt;
    if (_elapsedTime >= _destroyTime) HideAndDestroy();
  }
}

void Pickup::HideAndDestroy() {
  // Clearing the flag first keeps Update from starting the shrink again on the following frames.
  _autoDestroy = false;
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
  // The callback runs after the animation, when the object may already be gone, so it holds a Ref
  // and checks it instead of capturing this.
  engine::Ref<engine::GameObject> self(gameObject());
  Animations::AnimationShortCuts::DisableAnimation(transform(), 0.3f).OnComplete([self] {
    if (engine::GameObject* go = self.Get()) engine::Object::Destroy(go);
  });
}

}  // namespace Scripts::Pickups
