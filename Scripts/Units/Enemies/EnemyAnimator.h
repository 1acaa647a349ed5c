#pragma once
// Drives an enemy's animator: its walking speed, the theft swing and the reset on death.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Units/Fwd.h"

namespace Scripts::Units {
class EnemyUnit;
}

namespace Scripts::Units::Enemies {

class EnemyAnimator : public engine::Behaviour {
 public:
  bool HasAttackAnimation() const { return _hasAttackAnimation; }
  float AngleToAttack() const { return _angleToAttack; }
  float CrossFadeTime() const { return _crossFadeTime; }

  // Plays the swing only while the enemy faces its target within AngleToAttack degrees.
  void AttackAnimation();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("_enemyUnit", _enemyUnit);
    v("_overrideTorso", _overrideTorso);
    v("_hasAttackAnimation", _hasAttackAnimation);
    v("_angleToAttack", _angleToAttack);
    v("_crossFadeTime", _crossFadeTime);
  }

 private:
  void OnDeathPerformed(Deaths::UnitDeath* death);

  engine::Ref<EnemyUnit> _enemyUnit;
  bool _overrideTorso = false;
  bool _hasAttackAnimation = true;
  float _angleToAttack = 10;
  float _crossFadeTime = 0;
  engine::ScopedConnection _deathPerformed;
};

}  // namespace Scripts::Units::Enemies
