#pragma once
// The hero aiming at and shooting his current target: he slows down, his view turns to the target
// and the weapon is asked to fire once the aim has settled.
#include <functional>
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/FSM/IState.h"
#include "Scripts/Abilities/Modifiers/MultiplierModifier.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"

namespace Scripts::Units {
class EnemyUnit;
}
namespace Scripts::Units::Player {
class PlayerUnit;
}

namespace Scripts::Units::Player::States {

class AttackEnemyState : public engine::IState<PlayerUnit> {
 public:
  // getTarget: the hero's latest search result.
  AttackEnemyState(PlayerUnit& player, Base::Configs::PlayerConfig& config, std::function<EnemyUnit*()> getTarget);

  void OnEnter() override;
  void OnRun() override;
  void OnExit() override;
  PlayerUnit& Initializer() const override { return *_player; }

  EnemyUnit* CurrentEnemy() const;
  // How well the view faces the target: (dot + 1) / 2 of the two directions, 0..1.
  float DirectionEqualityPercent() const { return _directionEqualityPercent; }
  float Duration() const { return _duration; }

 private:
  void LookAtEnemy(const Base::Configs::PlayerConfig& config, float deltaTime);
  void Select(EnemyUnit* enemy);

  // The owner: the state lives in its machine.
  PlayerUnit* _player;
  engine::Ref<Base::Configs::PlayerConfig> _config;
  std::function<EnemyUnit*()> _getTarget;
  std::shared_ptr<Abilities::Modifiers::MultiplierModifier> _speedModifier;
  engine::Ref<EnemyUnit> _currentEnemy;
  float _directionEqualityPercent = 0;
  float _duration = 0;
  float _maxDuration = 0;
};

}  // namespace Scripts::Units::Player::States
