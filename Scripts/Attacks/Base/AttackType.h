#pragma once
namespace Scripts::Attacks::Base {

// Custom: the weapon kind builds its own attack (no kind of the game does).
enum class AttackType { Melee = 0, Raycast = 1, Projectile = 2, Custom = 3 };

}  // namespace Scripts::Attacks::Base
