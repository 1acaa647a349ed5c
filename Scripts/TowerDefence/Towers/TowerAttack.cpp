/*
 * Carries out a tower's shot as a chain of coroutines, from the muzzle effect to the end of the
 * cooldown. AttackCycle awaits PerformAttack, whose raycast and projectile forms both lead to
 * VisitEnemies; that deals the damage, applies the slow-down and runs the chain jumps. Damage
 * reaches an enemy through its IAttackVisitor, for one target or for everything in a sphere. Two
 * members are scratch state: _overlapResults holds the latest physics search only, and the set of
 * damaged enemies covers one shot. _inAttack keeps cycles apart so that they do not share these.
 * Units and projectiles can vanish during a wait, so they are held by handle and looked up again
 * afterwards.
 */
#include "Scripts/TowerDefence/Towers/TowerAttack.h"

#include <algorithm>
#include <span>

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Attacks/Visitors/Interfaces/IAttackVisitor.h"
#include "Scripts/Core/Extensions/DelayExtensions.h"
#include "Scripts/Core/Extensions/ParticleSystemExtensions.h"
#include "Scripts/Core/Extensions/VectorExtensions.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Enemies/Impacts/EnemyImpactsManager.h"

namespace Scripts::TowerDefence::Towers {

using Attacks::Visitors::Interfaces::IAttackVisitor;
using Core::Extensions::DelayExtensions;
using Core::Extensions::ParticleSystemExtensions;
using Core::Extensions::VectorExtensions;
using engine::Vector3;
using Units::EnemyUnit;

namespace {
constexpr float HitEffectLifetime = 5;
// In the space of the enemy the projectile is parented to: one local unit above its origin. Both
// the first flight and the chain jumps end there.
const Vector3 ProjectileLocalEnd{0, 1, 0};

// A vector shorter than 0.00001 gives zero instead of being divided by a length close to nothing.
Vector3 NormalizedOrZero(const Vector3& v) { return v.magnitude() < 0.00001f ? Vector3::zero : v.normalized(); }
}  // namespace

// The token is taken from the tower up front, so each coroutine can copy it to a local and test it
// even when the tower is gone.
TowerAttack::TowerAttack(Tower* tower, engine::LayerMask enemiesMask)
    : _tower(tower), _enemiesMask(enemiesMask), _cancellationToken(tower->destroyCancellationToken()) {
  _damagedEnemiesByOneChainAttack.reserve(2);
}

// Starts a cycle without waiting for it and without looking at _inAttack. Callers check that
// first, as TryPerformAttack and Tower::LookAtTarget do; two cycles at once would share the search
// results and the damaged set.
void TowerAttack::PerformAttackAndAwait() { AttackCycle().Forget(); }

bool TowerAttack::TryPerformAttack() {
  if (_inAttack) return false;
  PerformAttackAndAwait();
  return true;
}

// After a cancelled wait the tower, and with it this attack, may be gone: only locals are read then.
engine::Task<void> TowerAttack::AttackCycle() {
  const engine::CancellationToken token = _cancellationToken;
  _inAttack = true;
  co_await PerformAttack();
  if (token.IsCancellationRequested()) co_return;
  const Tower* tower = _tower.Get();
  // Read after the attack, so a level gained while the projectile flew already counts for this
  // wait. The cooldown follows flight and chain jumps: a flight of 0.5 and a cooldown of 2 put
  // about 2.5 between two shots.
  const float cooldown = tower && tower->AttackCooldown() ? tower->AttackCooldown()->CurrentValue() : 0.0f;
  const bool cancelled = co_await DelayExtensions::DelayCancelled(cooldown, token);
  // Leaves _inAttack alone, because writing it would touch an object that may no longer exist.
  if (cancelled) co_return;
  _inAttack = false;
}

engine::Task<void> TowerAttack::PerformAttack() {
  const Tower* tower = _tower.Get();
  const TowerConfig* config = tower ? tower->Config() : nullptr;
  // Without a config there is no shot, yet AttackCycle still goes through its cooldown wait.
  if (config == nullptr) co_return;
  // Comes before the choice of attack, so both kinds show it, even if the target has been lost by
  // now.
  MuzzleEffect();
  switch (config->AttackType()) {
    case TowerAttackType::Raycast:
      co_await PerformRaycastAttack();
      break;
    case TowerAttackType::Projectile:
      co_await PerformProjectileAttack();
      break;
    default:
      throw engine::ArgumentOutOfRangeException("AttackType");
  }
}

void TowerAttack::MuzzleEffect() {
  const Tower& tower = *_tower.Get();
  const engine::Transform* muzzle = tower.View()->Muzzle();
  engine::ParticleSystem* effect = tower.Config()->MuzzleEffect();
  // The effect lives as long as its own main duration; the test keeps a config without an effect
  // from being dereferenced here.
  ParticleSystemExtensions::SpawnAndDestroy(effect, muzzle->position(), muzzle->rotation(),
                                            effect ? effect->main().duration : 0.0f);
}

engine::Task<void> TowerAttack::PerformRaycastAttack() {
  // The empty projectile handle tells the later steps that nothing is flying: they skip the
  // projectile's hit effect, and chain jumps become plain waits between hits.
  co_await VisitEnemies(engine::Ref<EnemyUnit>(_tower->CurrentTarget()), {});
}

engine::Task<void> TowerAttack::PerformProjectileAttack() {
  const engine::CancellationToken token = _cancellationToken;
  const Tower& tower = *_tower.Get();
  const TowerConfig& config = *tower.Config();
  // Holds on to the enemy chosen at launch. The tower may pick another target during the flight,
  // but this shot still belongs to the first one.
  const engine::Ref<EnemyUnit> target(tower.CurrentTarget());
  if (!target) co_return;

  TowerProjectile* projectile = engine::Instantiate(config.ProjectileTemplate(), tower.View()->Muzzle()->position(),
                                                    tower.View()->transform()->rotation());
  // Riding in the target's space, the projectile follows the moving enemy (and dies with it).
  projectile->transform()->SetParent(target->transform(), true);
  const float duration = config.ProjectileMoveDuration();
  // The link ties the tween to the projectile's object, so it does not go on moving a transform
  // that was destroyed together with the enemy.
  engine::Tween::LocalJump(projectile->transform(), ProjectileLocalEnd, config.ProjectileJumpPower(), 1, duration)
      .SetEase(config.ProjectileJumpEase())
      .SetLink(projectile->gameObject());
  const engine::Ref<TowerProjectile> flying(projectile);

  // Waits exactly as long as the tween runs, so the damage falls when the projectile arrives.
  const bool cancelled = co_await DelayExtensions::DelayCancelled(duration, token);
  // If the target is gone, the projectile went with it as its child, and there is nothing left to
  // hit or destroy.
  if (cancelled || !target) co_return;
  co_await VisitEnemies(target, flying);
  if (token.IsCancellationRequested()) co_return;
  // The chain may have destroyed the projectile already, or it may have gone with an enemy it was
  // riding on; the handle is then empty.
  if (TowerProjectile* landed = flying.Get()) engine::Object::Destroy(landed->gameObject());
}

engine::Task<void> TowerAttack::VisitEnemies(engine::Ref<EnemyUnit> target, engine::Ref<TowerProjectile> projectile) {
  const TowerConfig& config = *_tower->Config();
  // The hit may destroy the target, which is why the slow-down below asks the handle again instead
  // of keeping a pointer.
  VisitTarget(target.Get());
  if (TowerProjectile* p = projectile.Get()) PerformHitEffectProjectile(p);

  if (config.SlowDown()) {
    EnemyUnit* enemy = target.Get();
    if (auto* impacts = enemy ? enemy->EnemyImpactsManager() : nullptr) {
      Units::Enemies::Impacts::SlowDown slowDown;
      slowDown.Multiplier = config.SlowDownSpeedMultiplier();
      slowDown.Duration = config.SlowDownDuration();
      slowDown.Effect = config.SlowDownEffect();
      slowDown.EffectOffset = config.SlowDownEffectOffset();
      impacts->ApplyImpact(slowDown);
    }
  }

  if (config.ChainShot()) {
    // Starts the record afresh for this shot and enters the first target, so no jump returns to
    // it. Neighbours hit by an overlap are not entered and can still be jumped to.
    _damagedEnemiesByOneChainAttack.clear();
    _damagedEnemiesByOneChainAttack.insert(target);
    co_await PerformChainShot(target, projectile);
  }
}

engine::Task<void> TowerAttack::PerformChainShot(engine::Ref<EnemyUnit> target,
                                                 engine::Ref<TowerProjectile> projectile) {
  const engine::CancellationToken token = _cancellationToken;
  // Counts the jumps after the first hit: a value of 3 means up to four targets. It is fixed for
  // the whole chain, while the other numbers are read again for each jump and follow a level
  // change.
  const int count = _tower->Config()->ChainShotCount();
  for (int i = 0; i < count; ++i) {
    const TowerConfig& config = *_tower->Config();
    EnemyUnit* main = target.Get();
    if (main == nullptr) break;
    // Every jump searches around the first target, not the last one hit.
    const int found = FindEnemyColliders(*main, config.ChainShotFindEnemyRadius());
    if (found == 0) break;
    // Has to directly follow the search, since it reads _overlapResults, and an overlap hit later
    // in this pass fills that array anew.
    EnemyUnit* next = TryGetNearestUnusedEnemy(main->transform()->position(), found);
    if (next == nullptr) break;
    const engine::Ref<EnemyUnit> jumpTarget(next);
    // Entered before the wait, so the enemy counts as used even if it dies before the jump
    // arrives.
    _damagedEnemiesByOneChainAttack.insert(jumpTarget);

    const float between = config.ChainShotDurationBetween();
    if (TowerProjectile* p = projectile.Get()) {
      engine::Transform* t = p->transform();
      // Changes parent with the world position kept, so the projectile starts its jump from where
      // it is now. The old tween is killed before the new one starts, or both could move the same
      // transform.
      t->SetParent(next->transform(), true);
      engine::Tween::Kill(t);
      engine::Tween::LocalMove(t, ProjectileLocalEnd, between).SetEase(engine::Ease::Linear).SetLink(p->gameObject());
    }

    const bool cancelled = co_await DelayExtensions::DelayCancelled(between, token);
    if (cancelled) co_return;
    // The enemy may have gone during the wait; VisitTarget then gets null and does nothing, and
    // the chain goes on while the first target exists.
    VisitTarget(jumpTarget.Get());
    if (TowerProjectile* p = projectile.Get()) PerformHitEffectProjectile(p);

    // Without the first target there is no centre for another search, so the chain ends. The
    // projectile may by now ride on a different enemy and outlive the first, so it is destroyed
    // here.
    if (!target) {
      if (TowerProjectile* p = projectile.Get()) engine::Object::Destroy(p->gameObject());
      break;
    }
  }
}

// Looks at the first count entries of the last search and skips colliders whose own object has no
// EnemyUnit, as well as enemies already used. Of distances 4, 2.5 and 2.5 the second entry wins,
// as an equal distance does not replace an earlier one. Null means no candidate is left.
EnemyUnit* TowerAttack::TryGetNearestUnusedEnemy(const Vector3& from, int count) {
  EnemyUnit* nearest = nullptr;
  float nearestDistance = 0;
  for (int i = 0; i < count; ++i) {
    engine::Collider* collider = _overlapResults[static_cast<size_t>(i)];
    if (collider == nullptr) continue;
    auto* enemy = collider->gameObject()->GetComponent<EnemyUnit>();
    if (enemy == nullptr || _damagedEnemiesByOneChainAttack.contains(engine::Ref<EnemyUnit>(enemy))) continue;
    const float distance = Vector3::Distance(from, enemy->transform()->position());
    if (nearest == nullptr || distance < nearestDistance) {
      nearest = enemy;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void TowerAttack::VisitTarget(EnemyUnit* enemy) {
  if (enemy == nullptr) return;
  switch (_tower->Config()->AttackRadiusType()) {
    case TowerAttackRadiusType::OneTarget:
      OneTargetVisit(*enemy);
      break;
    case TowerAttackRadiusType::Overlap:
      OverlapVisit(*enemy);
      break;
    default:
      throw engine::ArgumentOutOfRangeException("AttackRadiusType");
  }
}

void TowerAttack::OneTargetVisit(EnemyUnit& enemy) {
  auto* visitor = enemy.gameObject()->GetComponent<IAttackVisitor>();
  if (visitor == nullptr) return;
  // Comes before the visit, while the enemy's position can still be read; the damage may destroy
  // it.
  PerformHitEffectRaycast(enemy.transform()->position());
  Tower* tower = _tower.Get();
  visitor->Visit(tower, tower->Damage()->CurrentValue());
}

void TowerAttack::OverlapVisit(EnemyUnit& enemy) {
  Tower* tower = _tower.Get();
  const int found = FindEnemyColliders(enemy, tower->Config()->OverlapRadius());
  // Copied before the loop, because the enemy at the centre may itself be destroyed by one of the
  // hits.
  const Vector3 targetPosition = enemy.transform()->position();
  // Receivers are taken by handle first: a hit may destroy another collider's unit.
  std::array<engine::Ref<engine::Collider>, OverlapResultsCount> hit;
  for (int i = 0; i < found; ++i) hit[static_cast<size_t>(i)] = _overlapResults[static_cast<size_t>(i)];
  // An enemy with several colliders in the sphere is still hit once.
  std::array<engine::Ref<engine::GameObject>, OverlapResultsCount> visited;
  size_t visitedCount = 0;
  for (int i = 0; i < found; ++i) {
    engine::Collider* collider = hit[static_cast<size_t>(i)].Get();
    auto* visitor = collider ? collider->gameObject()->GetComponent<IAttackVisitor>() : nullptr;
    if (visitor == nullptr) continue;
    const engine::Ref<engine::GameObject> owner(collider->gameObject());
    // Searches only the filled part of the array; the rest are empty handles. Colliders of owners
    // A, A, B give two visits and a visitedCount of 2.
    if (std::find(visited.begin(), visited.begin() + static_cast<std::ptrdiff_t>(visitedCount), owner) !=
        visited.begin() + static_cast<std::ptrdiff_t>(visitedCount))
      continue;
    visited[visitedCount++] = owner;
    PerformHitEffectRaycast(targetPosition);
    visitor->Visit(tower, tower->Damage()->CurrentValue());
  }
}

// Overwrites the previous search, so callers must finish with the results or copy them before
// searching again. The array's fixed size limits how many colliders one search can deliver, and
// clearing it first leaves no old pointers behind the new ones.
int TowerAttack::FindEnemyColliders(EnemyUnit& enemy, float radius) {
  _overlapResults.fill(nullptr);
  return engine::Physics::OverlapSphereNonAlloc(enemy.transform()->position(), radius, std::span(_overlapResults),
                                                _enemiesMask);
}

void TowerAttack::PerformHitEffectRaycast(const Vector3& targetPosition) {
  const Tower& tower = *_tower.Get();
  const TowerConfig& config = *tower.Config();
  // Both visit methods call this for projectile attacks too; those show their effect through
  // PerformHitEffectProjectile instead.
  if (config.AttackType() != TowerAttackType::Raycast || config.HitEffect() == nullptr) return;
  const Vector3 origin = tower.View()->Muzzle()->position();
  // The offset is added to the direction, not to the target point, so it tilts the ray before
  // normalising.
  const Vector3 direction =
      NormalizedOrZero(VectorExtensions::Direction(origin, targetPosition) + config.HitEffectOffset());
  engine::RaycastHit hit;
  // A ray that meets nothing on the enemies mask only leaves out the effect; the damage does not
  // depend on it.
  if (!engine::Physics::Raycast(origin, direction, hit, engine::Physics::Infinity, _enemiesMask)) return;
  ParticleSystemExtensions::SpawnAndDestroy(config.HitEffect(), hit.point, engine::Quaternion::LookRotation(hit.normal),
                                            HitEffectLifetime);
}

void TowerAttack::PerformHitEffectProjectile(TowerProjectile* projectile) {
  const TowerConfig& config = *_tower->Config();
  if (config.HitEffect() == nullptr) return;
  // Here the offset shifts the spawn point in world space, unlike in the raycast effect, where the
  // same setting bends the ray.
  ParticleSystemExtensions::SpawnAndDestroy(config.HitEffect(), projectile->transform()->position() + config.HitEffectOffset(),
                                            engine::Quaternion::identity, HitEffectLifetime);
}

}  // namespace Scripts::TowerDefence::Towers
