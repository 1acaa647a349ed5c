/*
 * Ties each class to its content name in the registry the caller passes in, with settings entered
 * as assets and the rest as components. Nothing registers itself at startup, so these names are
 * unknown to a registry until RegisterTypes has run on it.
 */
#include "Scripts/Attacks/AttacksTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Attacks/Base/Melee/MeleeAttackGizmos.h"
#include "Scripts/Attacks/Base/Melee/MeleeAttackSettings.h"
#include "Scripts/Attacks/Base/Projectile/Projectile.h"
#include "Scripts/Attacks/Base/Projectile/ProjectileAttackSettings.h"
#include "Scripts/Attacks/Base/Raycast/RaycastAttackSettings.h"
#include "Scripts/Attacks/Base/Raycast/RaycastStartPoint.h"
#include "Scripts/Attacks/Visitors/UnitAttackVisitor.h"
#include "Scripts/HitMessages/HitMessage.h"

namespace Scripts::Attacks {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  // The strings are written out separately from the class names, so a class can be renamed freely,
  // while changing a string breaks the content files that use it.
  registry.Component<Visitors::UnitAttackVisitor>("UnitAttackVisitor");
  registry.Asset<Base::Melee::MeleeAttackSettings>("MeleeAttackSettings");
  registry.Component<Base::Melee::MeleeAttackGizmos>("MeleeAttackGizmos");
  registry.Asset<Base::Raycast::RaycastAttackSettings>("RaycastAttackSettings");
  registry.Component<Base::Raycast::RaycastStartPoint>("RaycastStartPoint");
  registry.Asset<Base::Projectile::ProjectileAttackSettings>("ProjectileAttackSettings");
  registry.Component<Base::Projectile::Projectile>("Projectile");
}

}  // namespace Scripts::Attacks
