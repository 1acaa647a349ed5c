/*
 * Spawns a copy of the settings' template at the start point, turns it to the target and pushes it
 * off along the ground plane. Launch does the work and PerformAttack merely drops its result. The
 * new projectile is given the sender and the shared damage, so it can deal its hit later without
 * this attack. Its colliders are set to pass through the shooter's.
 */
#include "Scripts/Attacks/Base/Projectile/ProjectileAttack.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Physics/Physics.h"
#include "Scripts/Attacks/Base/Projectile/Projectile.h"
#include "Scripts/Core/Extensions/VectorExtensions.h"
#include "Scripts/Units/Base/Unit.h"

namespace Scripts::Attacks::Base::Projectile {

using Core::Extensions::VectorExtensions;

ProjectileAttack::ProjectileAttack(ProjectileAttackSettings* settings, engine::LayerMask layerMask,
                                   engine::Transform* startPoint, std::shared_ptr<Abilities::Damage> damage,
                                   engine::Object* sender)
    : Attack(layerMask, startPoint, std::move(damage), sender), _settings(settings) {}

void ProjectileAttack::PerformAttack(Units::Base::Unit& target) { Launch(target); }

Projectile* ProjectileAttack::Launch(Units::Base::Unit& target) {
  const ProjectileAttackSettings* settings = _settings.Get();
  engine::Transform* start = StartPoint();
  // A shot without settings or start point ends silently; only a missing template is logged.
  if (settings == nullptr || start == nullptr) return nullptr;
  Projectile* projectileTemplate = settings->ProjectileTemplate();
  if (projectileTemplate == nullptr) {
    engine::Debug::LogError("ProjectileAttack: the settings name no projectile template", settings);
    return nullptr;
  }
  // The full direction, height included, turns the model, while the push below uses just its x and
  // z.
  const engine::Vector3 f = VectorExtensions::Direction(start->position(), target.transform()->position());
  Projectile* projectile = engine::Instantiate(projectileTemplate, start->position(), engine::Quaternion::LookRotation(f));
  if (projectile == nullptr) return nullptr;
  // Launched level: height changes only by the body's own physics.
  const float force = settings->LaunchProjectileForce();
  // The flat part is not stretched back to full length: with f (0.6, -0.8, 0) and force 20 the
  // body gets (12, 0, 0).
  if (engine::Rigidbody* body = projectile->ProjectileBody())
    body->AddForce(engine::Vector3(f.x * force, 0, f.z * force), settings->LaunchProjectileForceMode());
  // Must be done within the launch, since the first contact reads both sender and damage.
  projectile->SetSender(Sender());
  projectile->SetProjectileAttack(*this);
  IgnoreShooter(*projectile);
  // One that touches nothing would fly on for good.
  engine::Object::Destroy(projectile->gameObject(), projectile->MaxLifetime());
  return projectile;
}

void ProjectileAttack::IgnoreShooter(Projectile& projectile) const {
  // A muzzle inside the shooter's own collider would otherwise hit the shooter at once.
  engine::Object* sender = Sender();
  // The sender may be a game object or a component on one; both casts yield null for a null
  // sender, which ends the method.
  engine::GameObject* shooter = dynamic_cast<engine::GameObject*>(sender);
  if (const auto* component = dynamic_cast<engine::Component*>(sender)) shooter = component->gameObject();
  if (shooter == nullptr) return;
  // Passing true takes in inactive children as well. Pairs are set one by one: two projectile
  // colliders and three of the shooter make six calls.
  const std::vector<engine::Collider*> own = shooter->GetComponentsInChildren<engine::Collider>(true);
  for (engine::Collider* flying : projectile.gameObject()->GetComponentsInChildren<engine::Collider>(true))
    for (engine::Collider* collider : own) engine::Physics::IgnoreCollision(flying, collider);
}

}  // namespace Scripts::Attacks::Base::Projectile
