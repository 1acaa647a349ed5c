#pragma once
// A resource item: loose on the ground (bobbing, spinning, destroyed after a while when flagged) or
// carried in a stack. Every live item is listed in the world's IdlerItemRegistry, so that the level
// flow can hide and show the loose ones.
#include <memory>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Animations/FlyingAnimation.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Idler {

class IdlerItem;

class IdlerItemRegistry : public engine::WorldService {
 public:
  explicit IdlerItemRegistry(engine::World&) { _items.reserve(32); }
  const std::vector<engine::Ref<IdlerItem>>& Items() const { return _items; }
  void Add(IdlerItem* item);
  void Remove(IdlerItem* item);

 private:
  std::vector<engine::Ref<IdlerItem>> _items;
};

class IdlerItem : public engine::Behaviour {
 public:
  // The live items of the current world, in creation order.
  static const std::vector<engine::Ref<IdlerItem>>& AllItems();

  Money::ResourceType ResourceType() const { return _resourceType; }

  // Loose: animates on the ground.
  bool Animate() const { return _animate; }
  void SetAnimate(bool value) { _animate = value; }
  bool CanBeDestroyedAutomatically() const { return _canBeDestroyedAutomatically; }
  void SetCanBeDestroyedAutomatically(bool value) { _canBeDestroyedAutomatically = value; }

  engine::Collider* Collider() const { return _collider.Get(); }
  engine::Transform* View() const { return _view.Get(); }
  const engine::Vector3& RegularViewEulerAngles() const { return _regularViewEulerAngles; }
  const engine::Vector3& RegularViewEulerPosition() const { return _regularViewEulerPosition; }
  const engine::Vector3& RegularScale() const { return _regularScale; }
  float DestroyTime() const { return _destroyTime; }

  // Stops the countdown, switches the collider off, shrinks the item away and destroys it.
  void HideAndDestroy();

  // Its unit is already counted elsewhere (in a stock, a payment) or lost: what is left is the
  // item's way out of the scene.
  bool Spent() const { return _spent; }
  void MarkSpent() { _spent = true; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("_resourceType", _resourceType);
    v("_flyAnimation", _flyAnimation);
    v("_animationSpeed", _animationSpeed);
    v("_multiplierY", _multiplierY);
    v("_rotate", _rotate);
    v("_rotationSpeed", _rotationSpeed);
    v("_destroyTime", _destroyTime);
    v("_collider", _collider);
    v("_view", _view);
  }

 private:
  Money::ResourceType _resourceType = Money::ResourceType::Wood;
  bool _flyAnimation = true;
  float _animationSpeed = 3;
  float _multiplierY = 0.1f;
  bool _rotate = true;
  float _rotationSpeed = 50;
  float _destroyTime = 10;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<engine::Transform> _view;

  bool _animate = false;
  bool _canBeDestroyedAutomatically = false;
  bool _spent = false;
  engine::Vector3 _regularViewEulerAngles;
  engine::Vector3 _regularViewEulerPosition;
  engine::Vector3 _regularScale{1, 1, 1};
  std::unique_ptr<Animations::FlyingAnimation> _flying;
  float _elapsedTime = 0;
};

}  // namespace Scripts::Idler
