#pragma once
// Names of the Scripts/Attacks types, for headers that need no more than a name.

namespace Scripts::Attacks::Base {
class Attack;
enum class AttackType;
}  // namespace Scripts::Attacks::Base

namespace Scripts::Attacks::Base::Melee {
class MeleeAttack;
class MeleeAttackGizmos;
class MeleeAttackSettings;
}  // namespace Scripts::Attacks::Base::Melee

namespace Scripts::Attacks::Base::Projectile {
class Projectile;
class ProjectileAttack;
class ProjectileAttackSettings;
}  // namespace Scripts::Attacks::Base::Projectile

namespace Scripts::Attacks::Base::Raycast {
class RaycastAttack;
class RaycastAttackSettings;
class RaycastStartPoint;
}  // namespace Scripts::Attacks::Base::Raycast

namespace Scripts::Attacks::Enums {
enum class ProjectileType;
}  // namespace Scripts::Attacks::Enums

namespace Scripts::Attacks::Explosions {
class Explosion;
struct ExplosionData;
class ExplosionSettings;
class IExplosion;
class IExplosionReaction;
}  // namespace Scripts::Attacks::Explosions

namespace Scripts::Attacks::Visitors {
class UnitAttackVisitor;
}  // namespace Scripts::Attacks::Visitors

namespace Scripts::Attacks::Visitors::Interfaces {
class IAttackVisitor;
}  // namespace Scripts::Attacks::Visitors::Interfaces
