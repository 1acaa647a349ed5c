#pragma once
// Launches a projectile horizontally towards the target; the projectile deals the hit when it lands.
#include "Engine/Core/Ref.h"
#include "Scripts/Attacks/Base/Attack.h"
#include "Scripts/Attacks/Base/Projectile/ProjectileAttackSettings.h"

namespace Scripts::Attacks::Base::Projectile {

class Projectile;

class ProjectileAttack : public Attack {
 public:
  // Without settings or a template a shot launches nothing.
  ProjectileAttack(ProjectileAttackSettings* settings, engine::LayerMask layerMask, engine::Transform* startPoint,
                   std::shared_ptr<Abilities::Damage> damage, engine::Object* sender);

  ProjectileAttackSettings* Settings() const { return _settings.Get(); }

  void PerformAttack(Units::Base::Unit& target) override;
  // The same, returning the projectile launched (none without a template).
  Projectile* Launch(Units::Base::Unit& target);

 private:
  void IgnoreShooter(Projectile& projectile) const;

  engine::Ref<ProjectileAttackSettings> _settings;
};

}  // namespace Scripts::Attacks::Base::Projectile
