/*
 * Describes a projectile shot as a content asset: what to spawn and how hard to push it.
 * ProjectileAttack reads it at each launch.
 */
#pragma once
#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Attacks/Base/Projectile/Projectile.h"

namespace Scripts::Attacks::Base::Projectile {

class ProjectileAttackSettings : public engine::Asset {
 public:
  Projectile* ProjectileTemplate() const { return _projectileTemplate.Get(); }
  engine::ForceMode LaunchProjectileForceMode() const { return _launchProjectileForceMode; }
  float LaunchProjectileForce() const { return _launchProjectileForce; }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    // The visitor gets these names, which lack the members' leading underscore, so renaming a
    // member must leave them alone.
    v("projectileTemplate", _projectileTemplate);
    v("launchProjectileForceMode", _launchProjectileForceMode);
    v("launchProjectileForce", _launchProjectileForce);
  }

 private:
  engine::Ref<Projectile> _projectileTemplate;
  // An impulse is divided by the body's mass: 20 on a mass of 2 adds a speed of 10.
  engine::ForceMode _launchProjectileForceMode = engine::ForceMode::Impulse;
  float _launchProjectileForce = 20;
};

}  // namespace Scripts::Attacks::Base::Projectile
