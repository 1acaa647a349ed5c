#pragma once
// The hit receiver of a damageable unit: every attack of the hero, the towers and the enemies
// touching the hero lands through it.
#include "Engine/Core/Object.h"
#include "Engine/Physics/Collider.h"

namespace Scripts::Attacks::Visitors::Interfaces {

class IAttackVisitor {
 public:
  virtual ~IAttackVisitor() = default;

  // The receiver's own collider.
  virtual engine::Collider* Collider() const = 0;
  // sender: whoever dealt the hit (the hero, a tower, an enemy); damage before the health's modifiers.
  virtual void Visit(engine::Object* sender, float damage) = 0;
};

}  // namespace Scripts::Attacks::Visitors::Interfaces
