#pragma once
// An enemy's attack on the hero: one attack kind aimed at him.
#include <memory>

#include "Engine/Core/Ref.h"
#include "Scripts/Abilities/Damage.h"
#include "Scripts/Attacks/Base/Attack.h"

namespace Scripts::Units::Player {
class PlayerUnit;
}

namespace Scripts::Units::Attacks {

class EnemyAttack {
 public:
  EnemyAttack(Player::PlayerUnit* playerUnit, std::unique_ptr<Scripts::Attacks::Base::Attack> attack,
              std::shared_ptr<Abilities::Damage> damage);

  Scripts::Attacks::Base::Attack* Attack() const { return _attack.get(); }
  Abilities::Damage* Damage() const { return _damage.get(); }

  // Performs the attack on the hero; false only when there is no hero (or no attack) to perform it.
  bool TryPerformAttack();

 private:
  engine::Ref<Player::PlayerUnit> _playerUnit;
  std::unique_ptr<Scripts::Attacks::Base::Attack> _attack;
  std::shared_ptr<Abilities::Damage> _damage;
};

}  // namespace Scripts::Units::Attacks
