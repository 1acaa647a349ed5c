#pragma once
// The level holder: a state machine of three states (idle base building, a tower-defence level, a
// siege) and the state kind that gates the rest of the game. States change only through explicit
// switches of the machine (SetState<S>); nothing runs it.
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/FSM/IState.h"
#include "Engine/FSM/StateMachine.h"
#include "Scripts/Core/Fwd.h"

namespace Scripts::Buildings {
class BuildingsContainer;
}
namespace Scripts::Units::Player {
class PlayerUnit;
}

namespace Scripts::Levels {

namespace States {
class IdleState;
class TowerDefenceState;
class SiegeState;
}  // namespace States

class Game {
 public:
  // Stored and compared as these numbers.
  enum class State : int { Idle = 0, TowerDefence = 1, Siege = 2 };

  using Inject = void(engine::IObjectResolver&, Core::GameSettings&, Units::Player::PlayerUnit&,
                      Buildings::BuildingsContainer&);
  // Builds the idle, tower-defence and siege states in this order; the tower-defence and siege
  // states resolve their collaborators now.
  Game(engine::IObjectResolver& resolver, Core::GameSettings& gameSettings, Units::Player::PlayerUnit& playerUnit,
       Buildings::BuildingsContainer& buildingsContainer);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Core::GameSettings* GameSettings() const;
  engine::StateMachine<Game>& StateMachine() { return _stateMachine; }
  States::IdleState& IdleGameState() const { return *_idleGameState; }
  States::TowerDefenceState& TowerDefenceGameState() const { return *_towerDefenceGameState; }
  States::SiegeState& SiegeGameState() const { return *_siegeGameState; }

  State CurrentState() const { return _currentState; }
  // Carries the new kind, raised after CurrentState already reads it.
  engine::Event<State> StateChanged;

  // Every state entry calls it first: the state's kind becomes CurrentState and StateChanged is
  // raised, unless the kind is already current. Anything but the three states changes nothing.
  void UpdateState(const engine::IState<Game>* state);

 private:
  engine::Ref<Core::GameSettings> _gameSettings;
  engine::StateMachine<Game> _stateMachine;
  States::IdleState* _idleGameState = nullptr;
  States::TowerDefenceState* _towerDefenceGameState = nullptr;
  States::SiegeState* _siegeGameState = nullptr;
  State _currentState = State::Idle;
};

}  // namespace Scripts::Levels
