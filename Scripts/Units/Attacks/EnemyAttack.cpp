/*
 * Pairs an owned attack with a reference to the hero and a shared damage object, which it only
 * stores and hands out.
 */
#include "Scripts/Units/Attacks/EnemyAttack.h"

#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Units::Attacks {

EnemyAttack::EnemyAttack(Player::PlayerUnit* playerUnit, std::unique_ptr<Scripts::Attacks::Base::Attack> attack,
                         std::shared_ptr<Abilities::Damage> damage)
    : _playerUnit(playerUnit), _attack(std::move(attack)), _damage(std::move(damage)) {}

bool EnemyAttack::TryPerformAttack() {
  // Looked up on each call, so a missing hero gives false instead of a null dereference.
  Player::PlayerUnit* hero = _playerUnit.Get();
  if (hero == nullptr || _attack == nullptr) return false;
  _attack->PerformAttack(*hero);
  return true;
}

}  // namespace Scripts::Units::Attacks
