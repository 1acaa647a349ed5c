#pragma once

namespace Scripts::TowerDefence::Towers {

// OneTarget damages the target alone; Overlap every enemy around it.
enum class TowerAttackRadiusType : int { OneTarget = 0, Overlap = 1 };

}  // namespace Scripts::TowerDefence::Towers
