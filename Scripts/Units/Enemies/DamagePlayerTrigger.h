#pragma once
// The enemy's contact trigger: the hero takes the enemy's contact damage once per touch.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"

namespace Scripts::Units {
class EnemyUnit;
}

namespace Scripts::Units::Enemies {

class DamagePlayerTrigger : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider* other) override;

  template <class V>
  void Fields(V& v) {
    v("_enemyUnit", _enemyUnit);
  }

 private:
  engine::Ref<EnemyUnit> _enemyUnit;
};

}  // namespace Scripts::Units::Enemies
