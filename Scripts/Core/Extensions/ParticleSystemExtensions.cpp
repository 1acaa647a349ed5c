/*
 * Spawns a copy of a particle-system template and schedules its destruction in the same call, so
 * callers need no clean-up. Both methods return the copy, or nullptr when nothing was spawned.
 */
#include "Scripts/Core/Extensions/ParticleSystemExtensions.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"

namespace Scripts::Core::Extensions {

engine::ParticleSystem* ParticleSystemExtensions::Play(const Components::ParticleSystemExtended& effect,
                                                       const engine::Vector3& position,
                                                       const engine::Quaternion& rotation) {
  // Tested before the template, so an effect that is switched off and has no template logs
  // nothing.
  if (!effect.IsActive()) return nullptr;
  engine::ParticleSystem* effectTemplate = effect.EffectTemplate();
  if (effectTemplate == nullptr) {
    engine::Debug::Log("The effect template is missing");
    return nullptr;
  }
  engine::ParticleSystem* instance = engine::Instantiate(effectTemplate, position + effect.Offset(), rotation);
  // The whole game object goes, not just the particle component, so the returned pointer must not
  // be used after the delay.
  engine::Object::Destroy(instance->gameObject(), effect.DestroyDelay());
  return instance;
}

engine::ParticleSystem* ParticleSystemExtensions::SpawnAndDestroy(engine::ParticleSystem* effectTemplate,
                                                                  const engine::Vector3& position,
                                                                  const engine::Quaternion& rotation, float delay) {
  if (effectTemplate == nullptr) {
    engine::Debug::Log("The effect template is missing");
    return nullptr;
  }
  engine::ParticleSystem* instance = engine::Instantiate(effectTemplate, position, rotation);
  // Started by hand here, so unlike Play it does not rely on the template starting itself.
  instance->Play();
  engine::Object::Destroy(instance->gameObject(), delay);
  return instance;
}

}  // namespace Scripts::Core::Extensions
