#pragma once
// Base building: the buildings work and the hero holds no weapon.
#include "Engine/Core/Ref.h"
#include "Engine/FSM/IState.h"

namespace Scripts::Buildings {
class BuildingsContainer;
}
namespace Scripts::Units::Player {
class PlayerUnit;
}

namespace Scripts::Levels {
class Game;
}

namespace Scripts::Levels::States {

class IdleState : public engine::IState<Game> {
 public:
  IdleState(Game& game, Units::Player::PlayerUnit& playerUnit, Buildings::BuildingsContainer& buildingsContainer);

  // The kind becomes Idle, every building works again, the hero's weapon is put away.
  void OnEnter() override;
  Game& Initializer() const override { return _game; }

 private:
  Game& _game;
  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  engine::Ref<Buildings::BuildingsContainer> _buildingsContainer;
};

}  // namespace Scripts::Levels::States
