#pragma once
// One shot of a weapon turned into hits. Every hit lands through the target's IAttackVisitor with
// the sender and the damage's processed current value, read at the hit.
#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/LayerMask.h"
#include "Scripts/Abilities/Damage.h"

namespace Scripts::Units::Base {
class Unit;
}

namespace Scripts::Attacks::Base {

class Attack {
 public:
  // The attack shares the damage, so that a projectile still in flight can read it after its weapon
  // is gone.
  Attack(engine::LayerMask layerMask, engine::Transform* startPoint, std::shared_ptr<Abilities::Damage> damage,
         engine::Object* sender);
  // For an owner that outlives the attack and everything it launches.
  Attack(engine::LayerMask layerMask, engine::Transform* startPoint, Abilities::Damage& damage, engine::Object* sender);
  virtual ~Attack() = default;
  Attack(const Attack&) = delete;
  Attack& operator=(const Attack&) = delete;

  engine::LayerMask LayerMask() const { return _layerMask; }
  Abilities::Damage& Damage() const { return *_damage; }
  const std::shared_ptr<Abilities::Damage>& SharedDamage() const { return _damage; }
  // Null once the sender is destroyed.
  engine::Object* Sender() const { return _sender.Get(); }
  // Null once the point is destroyed.
  engine::Transform* StartPoint() const { return _startPoint.Get(); }

  virtual void PrepareAttack() {}
  // Run once right after the attack is built.
  virtual void Setup() {}
  virtual void PerformAttack(Units::Base::Unit& target) = 0;

  void ChangeAttackPoint(engine::Transform* startPoint) { _startPoint = startPoint; }

 protected:
  // The damage's processed current value, as every hit deals it.
  float DamageValue() const { return _damage->CurrentValue(); }

 private:
  engine::LayerMask _layerMask;
  engine::Ref<engine::Transform> _startPoint;
  std::shared_ptr<Abilities::Damage> _damage;
  engine::Ref<engine::Object> _sender;
};

inline Attack::Attack(engine::LayerMask layerMask, engine::Transform* startPoint,
                      std::shared_ptr<Abilities::Damage> damage, engine::Object* sender)
    : _layerMask(layerMask), _startPoint(startPoint), _damage(std::move(damage)), _sender(sender) {}

inline Attack::Attack(engine::LayerMask layerMask, engine::Transform* startPoint, Abilities::Damage& damage,
                      engine::Object* sender)
    : Attack(layerMask, startPoint, std::shared_ptr<Abilities::Damage>(std::shared_ptr<void>(), &damage), sender) {}

}  // namespace Scripts::Attacks::Base
