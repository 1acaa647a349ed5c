/*
 * Returns the effect template's current target, or null when the reference is unset.
 */
#include "Scripts/Core/Components/ParticleSystemExtended.h"

#include "Engine/Rendering/ParticleSystem.h"

namespace Scripts::Core::Components {

engine::ParticleSystem* ParticleSystemExtended::EffectTemplate() const { return _effectTemplate.Get(); }

}  // namespace Scripts::Core::Components
