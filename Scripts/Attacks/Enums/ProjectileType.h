#pragma once
namespace Scripts::Attacks::Enums {

// Explosive: explodes where it lands; CollisionScan: damages what it touches.
enum class ProjectileType { Explosive = 0, CollisionScan = 1 };

}  // namespace Scripts::Attacks::Enums
