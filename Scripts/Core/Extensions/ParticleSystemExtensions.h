#pragma once
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Core/Components/ParticleSystemExtended.h"

namespace Scripts::Core::Extensions {

class ParticleSystemExtensions {
 public:
  // A copy of the effect's template at position + its offset, destroyed after its delay (the template
  // plays on its own). nullptr when the effect is switched off, or, with a log line, has no template.
  static engine::ParticleSystem* Play(const Components::ParticleSystemExtended& effect, const engine::Vector3& position,
                                      const engine::Quaternion& rotation);
  // A copy of the template, started at once and destroyed after delay seconds; nullptr, with a log
  // line, for no template.
  static engine::ParticleSystem* SpawnAndDestroy(engine::ParticleSystem* effectTemplate, const engine::Vector3& position,
                                                 const engine::Quaternion& rotation, float delay);
};

}  // namespace Scripts::Core::Extensions
