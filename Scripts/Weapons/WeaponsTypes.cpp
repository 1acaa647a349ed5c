/*
 * Enters the weapon behaviours as components and the configuration types as assets in the registry
 * the caller passes in. The strings are separate from the C++ names: renaming a class leaves
 * content readable, while changing a string cuts off content that still uses the old one.
 */
#include "Scripts/Weapons/WeaponsTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Rendering/AnimatorController.h"
#include "Scripts/Attacks/Base/Melee/MeleeAttackSettings.h"
#include "Scripts/Attacks/Base/Projectile/ProjectileAttackSettings.h"
#include "Scripts/Attacks/Base/Raycast/RaycastAttackSettings.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "Scripts/Weapons/Data/WeaponCooldownSettings.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Weapons/WeaponPoint.h"
#include "Scripts/Weapons/WeaponView.h"

namespace Scripts::Weapons {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Component<Weapon>("Weapon");
  registry.Component<WeaponPoint>("WeaponPoint");
  registry.Component<WeaponView>("WeaponView");
  // Weapon refers to its configurations through Ref, one per level.
  registry.Asset<Data::WeaponConfig>("WeaponConfig");
  registry.Asset<Data::WeaponCooldownSettings>("WeaponCooldownSettings");
}

}  // namespace Scripts::Weapons
