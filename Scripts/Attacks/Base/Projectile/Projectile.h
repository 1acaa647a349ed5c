#pragma once
// A launched projectile. Its first contact stops and hides it; a CollisionScan projectile damages
// what it touched, an explosive one explodes. It is destroyed a while after that contact, and one that
// touches nothing _maxLifetime seconds after its launch. It never touches its shooter.
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Abilities/Damage.h"
#include "Scripts/Attacks/Enums/ProjectileType.h"
#include "Scripts/Attacks/Explosions/ExplosionSettings.h"

namespace Scripts::Attacks::Base::Projectile {

class ProjectileAttack;

class Projectile : public engine::Behaviour {
 public:
  engine::Rigidbody* ProjectileBody() const { return _projectileBody.Get(); }
  Enums::ProjectileType ProjectileType() const { return _projectileType; }
  float DespawnAfterVisitDelay() const { return _despawnAfterVisitDelay; }
  float MaxLifetime() const { return _maxLifetime; }
  Explosions::ExplosionSettings& ExplosionSettings() { return _explosionSettings; }

  // Null once the sender is destroyed.
  engine::Object* Sender() const { return _sender.Get(); }
  void SetSender(engine::Object* sender) { _sender = sender; }
  // The launching attack's damage, shared so that it can still be read when the weapon is gone; its
  // value is read at the contact.
  Abilities::Damage* Damage() const { return _damage.get(); }
  void SetProjectileAttack(const ProjectileAttack& attack);

  void OnCollisionEnter(const engine::Collision& collision) override;

  template <class V>
  void Fields(V& v) {
    v("_projectileBody", _projectileBody);
    v("_projectileType", _projectileType);
    v("_projectileModel", _projectileModel);
    v("_projectileCollider", _projectileCollider);
    v("_despawnAfterVisitDelay", _despawnAfterVisitDelay);
    v("_maxLifetime", _maxLifetime);
    v("_explosionSettings", _explosionSettings);
  }

 protected:
  virtual void OnAnyCollisionEnter(engine::GameObject*) {}
  virtual void OnTargetCollisionEnter(engine::GameObject*) {}

  // Made ready for reuse: stopped, then collider on, model shown, rotation cleared, dynamic again.
  void OnDisable() override;

 private:
  void StopBody();

  engine::Ref<engine::Rigidbody> _projectileBody;
  Enums::ProjectileType _projectileType = Enums::ProjectileType::Explosive;
  engine::Ref<engine::GameObject> _projectileModel;
  engine::Ref<engine::Collider> _projectileCollider;
  float _despawnAfterVisitDelay = 3;
  float _maxLifetime = 5;
  Explosions::ExplosionSettings _explosionSettings;
  engine::Ref<engine::Object> _sender;
  std::shared_ptr<Abilities::Damage> _damage;
  // Several contacts may arrive in one physics step; only the first counts.
  bool _contacted = false;
};

}  // namespace Scripts::Attacks::Base::Projectile
