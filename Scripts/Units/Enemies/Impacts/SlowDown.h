#pragma once
// A slowing hit: the enemy's speed is multiplied for a while, with an effect riding on it.
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Units/Enemies/Impacts/IImpact.h"

namespace Scripts::Units::Enemies::Impacts {

struct SlowDown : IImpact {
  SlowDown() = default;
  SlowDown(float multiplier, float duration, engine::ParticleSystem* effect = nullptr,
           const engine::Vector3& effectOffset = {})
      : Multiplier(multiplier), Duration(duration), Effect(effect), EffectOffset(effectOffset) {}

  float Multiplier = 1;
  float Duration = 0;
  // The template of the effect shown while slowed.
  engine::Ref<engine::ParticleSystem> Effect;
  engine::Vector3 EffectOffset;

  template <class V>
  void Fields(V& v) {
    v("Multiplier", Multiplier);
    v("Duration", Duration);
    v("Effect", Effect);
    v("EffectOffset", EffectOffset);
  }
};

}  // namespace Scripts::Units::Enemies::Impacts
