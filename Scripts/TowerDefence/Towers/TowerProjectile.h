#pragma once
// Marks the projectile template of a projectile tower: the object that flies and carries the effects.
#include "Engine/Core/Component.h"

namespace Scripts::TowerDefence::Towers {

class TowerProjectile : public engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace Scripts::TowerDefence::Towers
