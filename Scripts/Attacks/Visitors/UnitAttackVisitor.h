#pragma once
// The hit receiver on each damageable unit: damage numbers for the hero's hits, a pop of the view,
// the damage itself and an effect at the unit.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Fwd.h"
#include "Scripts/Attacks/Visitors/Interfaces/IAttackVisitor.h"
#include "Scripts/Core/Components/ParticleSystemExtended.h"
#include "Scripts/HitMessages/Fwd.h"
#include "Scripts/Units/Fwd.h"

namespace Scripts::Attacks::Visitors {

class UnitAttackVisitor : public engine::Behaviour, public Interfaces::IAttackVisitor {
 public:
  // Finds the unit and the collider on its own object.
  void Awake() override;

  engine::Collider* Collider() const override;
  // Hits on a dead unit are ignored: no number, no pop, no effect, the last attacker kept.
  void Visit(engine::Object* sender, float damage) override;

  // The sender of the last accepted hit; none before one, or once it is destroyed.
  engine::Object* LastAttacker() const { return _lastAttacker.Get(); }
  Units::Base::Unit* Unit() const;

  // The number a hit of this damage shows: rounded half to even, no separators ("12" for 12.5).
  static std::string DamageText(float damage);

  template <class V>
  void Fields(V& v) {
    v("_hitMessageOnDamage", _hitMessageOnDamage);
    v("_hitMessageOffset", _hitMessageOffset);
    v("_effectOnDamage", _effectOnDamage);
  }

 private:
  engine::Ref<HitMessages::HitMessage> _hitMessageOnDamage;
  engine::Vector3 _hitMessageOffset{0, 2, 0};
  Core::Components::ParticleSystemExtended _effectOnDamage;
  engine::Ref<Units::Base::Unit> _unit;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<engine::Object> _lastAttacker;
};

}  // namespace Scripts::Attacks::Visitors
