#pragma once
// A pickup lying in the world (crystals, experience): it bobs, spins and, unless caught, shrinks
// away after a while. Enabled pickups are listed in the world's PickupRegistry.
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Animations/FlyingAnimation.h"
#include "Scripts/Pickups/PickupResult.h"

namespace Scripts::Units {
class EnemyUnit;
}
namespace Scripts::Units::Base::Configs {
class EnemyConfig;
}

namespace Scripts::Pickups {

class Pickup;

class PickupRegistry : public engine::WorldService {
 public:
  explicit PickupRegistry(engine::World&) { _pickups.reserve(4); }
  const std::vector<engine::Ref<Pickup>>& Items() const { return _pickups; }
  void Add(Pickup* pickup);
  void Remove(Pickup* pickup);

 private:
  std::vector<engine::Ref<Pickup>> _pickups;
};

class Pickup : public engine::Behaviour {
 public:
  // The enabled pickups of the current world, in the order they were enabled.
  static const std::vector<engine::Ref<Pickup>>& AllPickups();

  PickupResult* Result() const { return _result.Get(); }
  bool AutoDestroy() const { return _autoDestroy; }
  void SetAutoDestroy(bool value) { _autoDestroy = value; }
  Units::EnemyUnit* EnemyUnit() const;
  // Also remembers the enemy's config: the magnet reads its experience range after the enemy is gone.
  void SetOwner(Units::EnemyUnit* enemy);
  // The config of the enemy that dropped it, kept when that enemy is destroyed.
  Units::Base::Configs::EnemyConfig* EnemyConfig() const;

  // Stops the countdown, switches the collider off, shrinks the pickup away and destroys it.
  void HideAndDestroy();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("_result", _result);
    v("_view", _view);
    v("_destroyTime", _destroyTime);
    v("_flyAnimation", _flyAnimation);
    v("_animationSpeed", _animationSpeed);
    v("_multiplierY", _multiplierY);
    v("_rotate", _rotate);
    v("_rotationSpeed", _rotationSpeed);
  }

 private:
  engine::Ref<PickupResult> _result;
  engine::Ref<engine::Transform> _view;
  float _destroyTime = 10;
  bool _flyAnimation = true;
  float _animationSpeed = 3;
  float _multiplierY = 0.1f;
  bool _rotate = true;
  float _rotationSpeed = 1;

  bool _autoDestroy = true;
  engine::Ref<Units::EnemyUnit> _enemyUnit;
  engine::Ref<Units::Base::Configs::EnemyConfig> _enemyConfig;
  engine::Ref<engine::Collider> _collider;
  std::unique_ptr<Animations::FlyingAnimation> _flying;
  float _elapsedTime = 0;
};

}  // namespace Scripts::Pickups
