/*
 * Feeds an enemy's state into its animator. Start sets the torso override and subscribes to the
 * death, Update passes on the agent's speed, and the death handler puts both parameters back to
 * rest.
 */
#include "Scripts/Units/Enemies/EnemyAnimator.h"

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Rendering/Animator.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Animations/AnimatorHashes.h"
#include "Scripts/Units/Deaths/UnitDeath.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/UnitAgent.h"
#include "Scripts/Units/UnitLookAt.h"

namespace Scripts::Units::Enemies {

using Animations::AnimatorHashes;

void EnemyAnimator::AttackAnimation() {
  EnemyUnit* enemy = _enemyUnit.Get();
  if (enemy == nullptr || !_hasAttackAnimation) return;
  const UnitLookAt* lookAt = enemy->LookAt();
  // The limit itself still counts: with the default of 10, an angle of 10 swings and 10.5 does
  // not.
  if (lookAt == nullptr || lookAt->Angle() > _angleToAttack) return;
  if (engine::Animator* animator = enemy->Animator()) animator->CrossFade(AnimatorHashes::Attack, _crossFadeTime, 1);
}

void EnemyAnimator::Start() {
  EnemyUnit* enemy = _enemyUnit.Get();
  if (enemy == nullptr) return;
  if (engine::Animator* animator = enemy->Animator()) animator->SetBool(AnimatorHashes::OverrideTorso, _overrideTorso);
  // The enemy's death object has to exist by now, since the subscription is tried only here.
  if (Deaths::UnitDeath* death = enemy->Death())
    _deathPerformed = death->DeathPerformed.Subscribe(this, &EnemyAnimator::OnDeathPerformed);
}

void EnemyAnimator::Update() {
  EnemyUnit* enemy = _enemyUnit.Get();
  // Stops once health is gone, so the zero movement set on death is not overwritten by the speed
  // of an agent still slowing down.
  if (enemy == nullptr || !enemy->Health().IsAlive()) return;
  engine::Animator* animator = enemy->Animator();
  const UnitAgent* agent = enemy->Agent();
  if (animator && agent) animator->SetFloat(AnimatorHashes::Movement, agent->Velocity().magnitude());
}

void EnemyAnimator::OnDestroy() { _deathPerformed.Disconnect(); }

void EnemyAnimator::OnDeathPerformed(Deaths::UnitDeath*) {
  EnemyUnit* enemy = _enemyUnit.Get();
  engine::Animator* animator = enemy ? enemy->Animator() : nullptr;
  if (animator == nullptr) return;
  animator->SetFloat(AnimatorHashes::Movement, 0);
  animator->SetBool(AnimatorHashes::OverrideTorso, false);
}

}  // namespace Scripts::Units::Enemies
