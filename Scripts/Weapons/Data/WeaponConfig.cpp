/*
 * Holds the accessors whose return types the header knows only by name; the full definitions are
 * included here. Each one hands out the plain pointer behind its reference and leaves ownership
 * where it is.
 */
#include "Scripts/Weapons/Data/WeaponConfig.h"

#include "Engine/Rendering/AnimatorController.h"
#include "Scripts/Attacks/Base/Melee/MeleeAttackSettings.h"
#include "Scripts/Attacks/Base/Projectile/ProjectileAttackSettings.h"
#include "Scripts/Attacks/Base/Raycast/RaycastAttackSettings.h"
#include "Scripts/Weapons/Data/WeaponCooldownSettings.h"
#include "Scripts/Weapons/WeaponView.h"

namespace Scripts::Weapons::Data {

WeaponView* WeaponConfig::ViewTemplate() const { return _viewTemplate.Get(); }
engine::RuntimeAnimatorController* WeaponConfig::AnimatorController() const { return _animatorController.Get(); }
Attacks::Base::Melee::MeleeAttackSettings* WeaponConfig::MeleeAttackSettings() const {
  return _meleeAttackSettings.Get();
}
Attacks::Base::Raycast::RaycastAttackSettings* WeaponConfig::RaycastAttackSettings() const {
  return _raycastAttackSettings.Get();
}
// Weapon tests this pointer for null in both SetupAbilities and GetCooldown, so a level may go
// without cool-down settings.
WeaponCooldownSettings* WeaponConfig::CooldownSettings() const { return _cooldownSettings.Get(); }
Attacks::Base::Projectile::ProjectileAttackSettings* WeaponConfig::ProjectileAttackSettings() const {
  return _projectileAttackSettings.Get();
}

}  // namespace Scripts::Weapons::Data
