/*
 * Carries out an explosion: finds the reactions in the sphere, tells each one, then shows the
 * effect and plays the sound. The settings own the query and the reaction list, and an Explosion
 * only points to them.
 */
#include "Scripts/Attacks/Explosions/ExplosionSettings.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Math/Quaternion.h"

namespace Scripts::Attacks::Explosions {

// The returned explosion has already gone off. It keeps a plain pointer to these settings, so it
// must not outlive them.
Explosion ExplosionSettings::PerformExplosion(std::shared_ptr<Abilities::Damage> damage) {
  Explosion explosion(*this, std::move(damage));
  explosion.PerformExplosion();
  return explosion;
}

void Explosion::PerformExplosion() {
  ExplosionSettings& settings = *_settings;
  engine::OverlapQuery& query = settings._overlapQuery;
  if (query.overlapPoint() == nullptr) {
    engine::Debug::LogError("Explosion: the overlap query has no OverlapPoint");
    return;
  }
  // Taken once before any reaction runs, so the data and the effect share one centre even if a
  // reaction moves the overlap point.
  const engine::Vector3 center = query.worldCenter();
  query.Find(settings._explosionReactions);
  // The damage is read once, so all reactions get the same value.
  const ExplosionData data{center, settings._explosionForce, query.radius(), _damage ? _damage->CurrentValue() : 0.0f};
  for (IExplosionReaction* reaction : settings._explosionReactions) reaction->React(data);

  if (engine::ParticleSystem* effectTemplate = settings._explosionEffect.Get()) {
    engine::ParticleSystem* effect = engine::Instantiate(effectTemplate, center, engine::Quaternion::identity);
    // Left alone, every explosion would leave its effect object behind.
    if (effect) engine::Object::Destroy(effect->gameObject(), effect->main().duration);
  }
  if (engine::AudioSource* source = settings._audioSource.Get()) source->PlayOneShot(settings._explosionSound.Get());
}

}  // namespace Scripts::Attacks::Explosions
