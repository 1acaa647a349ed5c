/*
 * Runs an item from registration to removal. Awake records the rest pose and scale and lists the
 * item, Update moves it and counts down as its two flags allow, and HideAndDestroy retires it.
 * IdlerInventory clears both flags when it takes the item onto a stack.
 */
#include "Scripts/Idler/IdlerItem.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Money/EconomyLedger.h"

namespace Scripts::Idler {

void IdlerItemRegistry::Add(IdlerItem* item) {
  engine::Ref<IdlerItem> handle(item);
  // An item already listed is not added twice.
  if (std::find(_items.begin(), _items.end(), handle) == _items.end()) _items.push_back(handle);
}

void IdlerItemRegistry::Remove(IdlerItem* item) { std::erase(_items, engine::Ref<IdlerItem>(item)); }

const std::vector<engine::Ref<IdlerItem>>& IdlerItem::AllItems() {
  return engine::World::Current().Service<IdlerItemRegistry>().Items();
}

void IdlerItem::Awake() {
  // Read before any animation moves the view, since the inventory tweens it back to this pose.
  if (engine::Transform* view = _view.Get()) {
    _regularViewEulerAngles = view->localEulerAngles();
    _regularViewEulerPosition = view->localPosition();
  }
  _regularScale = transform()->localScale();
  _flying = std::make_unique<Animations::FlyingAnimation>(_view.Get(), _animationSpeed, _multiplierY);
  engine::World::Current().Service<IdlerItemRegistry>().Add(this);
}

void IdlerItem::OnDestroy() {
  // The registry may be absent here, and then there is no list to leave.
  if (auto* registry = engine::World::Current().FindService<IdlerItemRegistry>()) registry->Remove(this);
}

void IdlerItem::Update() {
  const float dt = engine::Time::deltaTime();
  if (_canBeDestroyedAutomatically) {
    // Time adds up only while the flag is set and is not reset: 4 s loose leaves 6 of the default
    // 10.
    _elapsedTime += dt;
    if (_elapsedTime >= _destroyTime) HideAndDestroy();
  }
  if (!_animate) return;
  if (_flyAnimation && _flying) _flying->Animate(dt);
  if (_rotate)
    if (engine::Transform* view = _view.Get()) view->Rotate(engine::Vector3::up, _rotationSpeed * dt, engine::Space::Self);
}

void IdlerItem::HideAndDestroy() {
  // Cleared first, or Update would call this again on every frame of the shrink.
  _canBeDestroyedAutomatically = false;
  // A unit already counted elsewhere must not be booked as lost too.
  if (!_spent) Money::EconomyLedger::Note(Money::EconomyFlow::Lost, _resourceType, 1, "expiry");
  _spent = true;
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
  engine::Ref<engine::GameObject> self(gameObject());
  Animations::AnimationShortCuts::DisableAnimation(transform(), 0.3f).OnComplete([self] {
    if (engine::GameObject* go = self.Get()) engine::Object::Destroy(go);
  });
}

}  // namespace Scripts::Idler
