#pragma once
// One tower's firing. A cycle plays the muzzle effect, lands the shot on the tower's target (at once,
// or after a projectile's arced flight), deals the damage to the target alone or to every enemy
// around it, may slow the target and may jump on to further enemies, then holds the tower back for
// its fire cool-down.
#include <array>
#include <unordered_set>

#include "Engine/Async/Task.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/LayerMask.h"

namespace Scripts::Units {
class EnemyUnit;
}

namespace Scripts::TowerDefence::Towers {

class Tower;
class TowerProjectile;

class TowerAttack {
 public:
  // Every overlap query of a tower shares one buffer; colliders past it do not count.
  static constexpr int OverlapResultsCount = 16;

  TowerAttack(Tower* tower, engine::LayerMask enemiesMask);
  TowerAttack(const TowerAttack&) = delete;
  TowerAttack& operator=(const TowerAttack&) = delete;

  bool InAttack() const { return _inAttack; }
  // Starts a cycle without waiting for it; the tower calls it only while no cycle runs.
  void PerformAttackAndAwait();
  // Starts a cycle when none runs.
  bool TryPerformAttack();

 private:
  engine::Task<void> AttackCycle();
  engine::Task<void> PerformAttack();
  void MuzzleEffect();
  engine::Task<void> PerformRaycastAttack();
  engine::Task<void> PerformProjectileAttack();
  engine::Task<void> VisitEnemies(engine::Ref<Units::EnemyUnit> target, engine::Ref<TowerProjectile> projectile);
  engine::Task<void> PerformChainShot(engine::Ref<Units::EnemyUnit> target, engine::Ref<TowerProjectile> projectile);
  Units::EnemyUnit* TryGetNearestUnusedEnemy(const engine::Vector3& from, int count);
  void VisitTarget(Units::EnemyUnit* enemy);
  void OneTargetVisit(Units::EnemyUnit& enemy);
  void OverlapVisit(Units::EnemyUnit& enemy);
  int FindEnemyColliders(Units::EnemyUnit& enemy, float radius);
  void PerformHitEffectRaycast(const engine::Vector3& targetPosition);
  void PerformHitEffectProjectile(TowerProjectile* projectile);

  engine::Ref<Tower> _tower;
  engine::LayerMask _enemiesMask;
  engine::CancellationToken _cancellationToken;
  std::array<engine::Collider*, OverlapResultsCount> _overlapResults{};
  std::unordered_set<engine::Ref<Units::EnemyUnit>> _damagedEnemiesByOneChainAttack;
  bool _inAttack = false;
};

}  // namespace Scripts::TowerDefence::Towers
