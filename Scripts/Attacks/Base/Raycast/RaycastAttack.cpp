/*
 * Fires the rays of a shot, gathers the receivers they strike and damages them only after the last
 * ray. CastRay aims each ray, adds the spread and, if nothing was struck, tries once more from
 * further back. Cast does the physics query, records a new receiver in _results and shows the hit
 * effect. The shared _results is empty before and after each shot, which keeps raw pointers from
 * outliving it.
 */
#include "Scripts/Attacks/Base/Raycast/RaycastAttack.h"

#include <algorithm>
#include <cmath>

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Physics.h"
#include "Scripts/Core/Extensions/ParticleSystemExtensions.h"
#include "Scripts/Core/Extensions/VectorExtensions.h"
#include "Scripts/Units/Base/Unit.h"

namespace Scripts::Attacks::Base::Raycast {

using Core::Extensions::ParticleSystemExtensions;
using Core::Extensions::VectorExtensions;
using Visitors::Interfaces::IAttackVisitor;

namespace {
constexpr float HitEffectLifetime = 5;
// Back-off of the second ray when the muzzle is not inside the target's capsule.
constexpr float FarBackOffset = 10;

// Aim and spread can cancel out, as (1, 0, 0) plus (-1, 0, 0) do; so short a vector becomes zero
// instead of being divided by its tiny length.
engine::Vector3 NormalizedOrZero(const engine::Vector3& v) {
  return v.magnitude() > 0.00001f ? v.normalized() : engine::Vector3::zero;
}
}  // namespace

RaycastAttack::RaycastAttack(RaycastAttackSettings* settings, engine::LayerMask layerMask, engine::Transform* startPoint,
                             std::shared_ptr<Abilities::Damage> damage, engine::Object* sender)
    : Attack(layerMask, startPoint, std::move(damage), sender), _settings(settings) {}

engine::Vector3 RaycastAttack::Spread(const engine::Vector3& factor, bool random, int index, int shotCount) {
  if (random)
    return {engine::Random::Range(-factor.x, factor.x), engine::Random::Range(-factor.y, factor.y),
            engine::Random::Range(-factor.z, factor.z)};
  // With 4 shots and a factor of 1 on an axis, t is 0, 0.25, 0.5 and 0.75, giving -1, -0.5, 0 and
  // 0.5. The cast to float keeps the division from truncating to 0.
  const float t = engine::Mathf::Clamp01(static_cast<float>(index) / static_cast<float>(shotCount));
  return -factor + factor * (2 * t);
}

void RaycastAttack::PerformAttack(Units::Base::Unit& target) {
  const RaycastAttackSettings* settings = _settings.Get();
  if (settings == nullptr || StartPoint() == nullptr) return;
  _results.clear();
  for (int i = 0; i < settings->ShotCount(); ++i) CastRay(target, i);
  // Receivers are looked up again, since a hit may destroy another receiver's unit.
  std::vector<engine::Ref<engine::Component>> hit;
  hit.reserve(_results.size());
  // Refs are made for all receivers before the first visit, while the pointers are still good. The
  // cast goes from the interface across to the component, so a receiver that is no component
  // becomes null and is skipped.
  for (IAttackVisitor* visitor : _results) hit.emplace_back(dynamic_cast<engine::Component*>(visitor));
  _results.clear();
  for (const engine::Ref<engine::Component>& component : hit)
    if (auto* visitor = dynamic_cast<IAttackVisitor*>(component.Get())) visitor->Visit(Sender(), DamageValue());
}

// Relies on PerformAttack having checked the settings and the start point; both are used here
// without a test.
void RaycastAttack::CastRay(Units::Base::Unit& target, int index) {
  const RaycastAttackSettings& settings = *_settings.Get();
  const engine::Vector3 start = StartPoint()->position();
  const engine::Vector3 targetPosition = target.transform()->position();
  const engine::Vector3 aim = VectorExtensions::Direction(start, targetPosition + settings.Offset());
  const engine::Vector3 spread = Spread(settings.SpreadFactor(), settings.RandomSpread(), index, settings.ShotCount());
  const engine::Vector3 d = settings.UseSpread() ? aim + spread : aim;
  const engine::Vector3 direction = NormalizedOrZero(d);

  if (!Cast(start, direction)) {
    // The first ray cannot see a capsule that encloses or stands behind the muzzle: try again from
    // behind it.
    const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(target.GetCollider());
    const float radius = capsule ? capsule->radius() : 0.0f;
    const float distance = engine::Vector3::Distance(start, targetPosition);
    // Inside the capsule's radius the ray backs off just past its surface: with radius 0.5 and
    // distance 0.2 it is 0.525 - 0.2 = 0.325, which puts the origin 0.525 from the target position
    // if d has length 1 and points straight at it. A target without a capsule has radius 0 and
    // gets the far back-off.
    const float back = distance < radius ? std::abs(1.05f * radius - distance) : FarBackOffset;
    Cast(start - d * back, direction);
  }
  // Runs for each ray, hit or miss, so a shot of 5 rays shows 5 muzzle effects.
  MakeMuzzleEffect(d, spread);
}

// Returns whether the ray struck any collider, not whether it found a receiver. A wall therefore
// counts as a hit: it shows the effect and stops CastRay from trying the second ray. Triggers are
// ignored.
bool RaycastAttack::Cast(const engine::Vector3& origin, const engine::Vector3& direction) {
  const RaycastAttackSettings& settings = *_settings.Get();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(origin, direction, hit, settings.RayRange(), LayerMask(),
                                engine::QueryTriggerInteraction::Ignore))
    return false;
  if (engine::Collider* collider = hit.collider.Get()) {
    // Several rays may strike the same receiver; the search keeps it in the list once, so it is
    // visited once.
    if (auto* visitor = collider->gameObject()->GetComponent<IAttackVisitor>();
        visitor && std::find(_results.begin(), _results.end(), visitor) == _results.end())
      _results.push_back(visitor);
  }
  if (engine::ParticleSystem* effect = settings.HitEffect())
    ParticleSystemExtensions::SpawnAndDestroy(effect, hit.point, engine::Quaternion::LookRotation(hit.normal),
                                              HitEffectLifetime);
  return true;
}

void RaycastAttack::MakeMuzzleEffect(const engine::Vector3& direction, const engine::Vector3& spread) {
  const RaycastAttackSettings& settings = *_settings.Get();
  engine::ParticleSystem* effectTemplate = settings.MuzzleEffect();
  engine::Transform* start = StartPoint();
  if (effectTemplate == nullptr || start == nullptr) return;
  engine::ParticleSystem* effect = engine::Instantiate(effectTemplate, start->position(), start->rotation());
  if (effect == nullptr) return;
  engine::Transform* effectTransform = effect->transform();
  // The copy was spawned with the start point's rotation, so its own forward is the muzzle's. The
  // other choice drops the height of the ray, keeping the effect level.
  effectTransform->SetForward(settings.EffectUseMuzzleForward() ? effectTransform->forward() + spread
                                                                : engine::Vector3(direction.x, 0, direction.z));
  engine::Object::Destroy(effect->gameObject(), effect->main().duration);
}

}  // namespace Scripts::Attacks::Base::Raycast
