#pragma once
// The hero walking freely: his view turns toward the walking direction.
#include "Engine/Core/Ref.h"
#include "Engine/FSM/IState.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"

namespace Scripts::Units::Player {
class PlayerUnit;
}

namespace Scripts::Units::Player::States {

class DefaultState : public engine::IState<PlayerUnit> {
 public:
  DefaultState(PlayerUnit& player, Base::Configs::PlayerConfig& config) : _player(&player), _config(&config) {}

  void OnEnter() override;
  // The view turns only when both ground components of the direction are non-zero; walking exactly
  // along a world axis keeps the facing and reports no turn.
  void OnRun() override;
  PlayerUnit& Initializer() const override { return *_player; }

 private:
  // The owner: the state lives in its machine.
  PlayerUnit* _player;
  engine::Ref<Base::Configs::PlayerConfig> _config;
};

}  // namespace Scripts::Units::Player::States
