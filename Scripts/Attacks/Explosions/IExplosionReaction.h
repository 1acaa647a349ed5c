#pragma once
// Whatever reacts to an explosion around it (no component of the game does yet).
#include "Scripts/Attacks/Explosions/ExplosionData.h"

namespace Scripts::Attacks::Explosions {

class IExplosionReaction {
 public:
  virtual ~IExplosionReaction() = default;
  virtual void React(const ExplosionData& data) = 0;
};

}  // namespace Scripts::Attacks::Explosions
