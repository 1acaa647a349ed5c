#pragma once

namespace Scripts::TowerDefence::Towers {

// Raycast lands at once; Projectile after the projectile's flight.
enum class TowerAttackType : int { Raycast = 0, Projectile = 1 };

}  // namespace Scripts::TowerDefence::Towers
