#pragma once
// What an explosive projectile does where it lands: tells every explosion reaction in the sphere,
// shows its effect and plays its sound.
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Physics/OverlapQuery.h"
#include "Engine/Rendering/Audio.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Abilities/Damage.h"
#include "Scripts/Attacks/Explosions/IExplosion.h"
#include "Scripts/Attacks/Explosions/IExplosionReaction.h"

namespace Scripts::Attacks::Explosions {

class ExplosionSettings;

// One explosion of the settings with a damage (none deals 0).
class Explosion : public IExplosion {
 public:
  Explosion(ExplosionSettings& settings, std::shared_ptr<Abilities::Damage> damage)
      : _settings(&settings), _damage(std::move(damage)) {}

  // Without an overlap point it logs an error naming it and does nothing else.
  void PerformExplosion() override;

  Abilities::Damage* Damage() const { return _damage.get(); }

 private:
  ExplosionSettings* _settings;
  std::shared_ptr<Abilities::Damage> _damage;
};

class ExplosionSettings {
 public:
  static constexpr int MaxReactions = 64;

  ExplosionSettings() { _explosionReactions.reserve(MaxReactions); }

  float ExplosionForce() const { return _explosionForce; }
  engine::ParticleSystem* ExplosionEffect() const { return _explosionEffect.Get(); }
  engine::AudioSource* AudioSource() const { return _audioSource.Get(); }
  engine::AudioClip* ExplosionSound() const { return _explosionSound.Get(); }
  engine::OverlapQuery& OverlapQuery() { return _overlapQuery; }
  // The reactions found by the last explosion; valid until the next one.
  const std::vector<IExplosionReaction*>& ExplosionReactions() const { return _explosionReactions; }

  Explosion PerformExplosion(std::shared_ptr<Abilities::Damage> damage);

  template <class V>
  void Fields(V& v) {
    v("explosionForce", _explosionForce);
    v("explosionEffect", _explosionEffect);
    v("audioSource", _audioSource);
    v("explosionSound", _explosionSound);
    v("overlapQuery", _overlapQuery);
  }

 private:
  friend class Explosion;

  float _explosionForce = 100;
  engine::Ref<engine::ParticleSystem> _explosionEffect;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::Ref<engine::AudioClip> _explosionSound;
  engine::OverlapQuery _overlapQuery;
  std::vector<IExplosionReaction*> _explosionReactions;
};

}  // namespace Scripts::Attacks::Explosions
