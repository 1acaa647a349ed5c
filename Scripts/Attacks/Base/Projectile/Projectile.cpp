/*
 * Handles a projectile's first contact and its return to a launchable state. The contact freezes
 * and hides the projectile, then deals damage or explodes by type, and destroys the object after a
 * delay. SetProjectileAttack must run before that contact, or the hit carries no damage.
 */
#include "Scripts/Attacks/Base/Projectile/Projectile.h"

#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Scripts/Attacks/Base/Projectile/ProjectileAttack.h"
#include "Scripts/Attacks/Visitors/Interfaces/IAttackVisitor.h"

namespace Scripts::Attacks::Base::Projectile {

void Projectile::SetProjectileAttack(const ProjectileAttack& attack) { _damage = attack.SharedDamage(); }

// Shared by the contact and OnDisable. Turning kinematic comes last, so that forces and gravity no
// longer move the body once its speeds are cleared.
void Projectile::StopBody() {
  if (engine::Rigidbody* body = _projectileBody.Get()) {
    body->SetVelocity(engine::Vector3::zero);
    body->SetAngularVelocity(engine::Vector3::zero);
    body->SetIsKinematic(true);
  }
}

void Projectile::OnCollisionEnter(const engine::Collision& collision) {
  if (_contacted) return;
  _contacted = true;
  // Held as a Ref because the hooks and the visit below may destroy the touched object; each later
  // use asks it again.
  const engine::Ref<engine::GameObject> touched(collision.gameObject());

  if (engine::Collider* collider = _projectileCollider.Get()) collider->SetEnabled(false);
  if (engine::GameObject* model = _projectileModel.Get()) model->SetActive(false);
  StopBody();

  OnAnyCollisionEnter(touched.Get());
  switch (_projectileType) {
    case Enums::ProjectileType::CollisionScan:
      if (engine::GameObject* object = touched.Get()) {
        if (auto* visitor = object->GetComponent<Visitors::Interfaces::IAttackVisitor>()) {
          visitor->Visit(Sender(), _damage ? _damage->CurrentValue() : 0.0f);
          OnTargetCollisionEnter(touched.Get());
        }
      }
      break;
    case Enums::ProjectileType::Explosive:
      _explosionSettings.PerformExplosion(_damage);
      break;
  }
  engine::Object::Destroy(gameObject(), _despawnAfterVisitDelay);
}

// Sender and damage are kept; the next launch overwrites both.
void Projectile::OnDisable() {
  StopBody();
  // An object on its way out is only stopped, as it will not be launched again.
  if (gameObject()->IsDestroying()) return;
  if (engine::Collider* collider = _projectileCollider.Get()) collider->SetEnabled(true);
  if (engine::GameObject* model = _projectileModel.Get()) model->SetActive(true);
  transform()->SetRotation(engine::Quaternion::identity);
  if (engine::Rigidbody* body = _projectileBody.Get()) body->SetIsKinematic(false);
  _contacted = false;
}

}  // namespace Scripts::Attacks::Base::Projectile
