/*
 * Snapshot of one explosion, handed unchanged to each reaction.
 */
#pragma once
#include "Engine/Math/Vector3.h"

namespace Scripts::Attacks::Explosions {

// Filled by position in Explosion::PerformExplosion, so the field order matters.
struct ExplosionData {
  engine::Vector3 Position;
  float Force = 0;
  float Radius = 0;
  float Damage = 0;
};

}  // namespace Scripts::Attacks::Explosions
