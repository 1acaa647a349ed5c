#pragma once
// One running impact on an enemy: what it is, how long it still lasts, and its effect instance.
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Units/Enemies/Impacts/ImpactType.h"

namespace Scripts::Units::Enemies::Impacts {

struct ImpactRequest {
  Impacts::ImpactType ImpactType = Impacts::ImpactType::SlowDown;
  float Duration = 0;
  engine::Ref<engine::ParticleSystem> Effect;
};

}  // namespace Scripts::Units::Enemies::Impacts
