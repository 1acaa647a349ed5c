/*
 * Puts the base back to work when the level machine enters idle: it reports the new kind to Game
 * first, then touches the buildings and the hero.
 */
#include "Scripts/Levels/States/IdleState.h"

#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"

namespace Scripts::Levels::States {

IdleState::IdleState(Game& game, Units::Player::PlayerUnit& playerUnit,
                     Buildings::BuildingsContainer& buildingsContainer)
    : _game(game), _playerUnit(&playerUnit), _buildingsContainer(&buildingsContainer) {}

void IdleState::OnEnter() {
  _game.UpdateState(this);
  // TowerDefenceState::OnExit does not re-enable the buildings, so after a level this call does
  // it.
  if (Buildings::BuildingsContainer* buildings = _buildingsContainer.Get()) buildings->EnableAllBuildings();
  if (Units::Player::PlayerUnit* player = _playerUnit.Get()) player->WeaponAttack().DisposeWeapon();
}

}  // namespace Scripts::Levels::States
