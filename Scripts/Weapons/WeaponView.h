#pragma once
// The model of a weapon: where its shots start and where shop effects play.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Scripts::Weapons {

class Weapon;

class WeaponView : public engine::Behaviour {
 public:
  engine::Transform* Muzzle() const { return _muzzle.Get(); }
  engine::Transform* EffectPoint() const { return _effectPoint.Get(); }

  // Called by the weapon each time it makes this view; no model needs more yet.
  void Setup(Weapon&) {}

  template <class V>
  void Fields(V& v) {
    v("_muzzle", _muzzle);
    v("_effectPoint", _effectPoint);
  }

 private:
  engine::Ref<engine::Transform> _muzzle;
  engine::Ref<engine::Transform> _effectPoint;
};

}  // namespace Scripts::Weapons
