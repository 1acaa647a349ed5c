/*
 * Owns the three level states inside one state machine and reduces the active one to a single
 * public kind. A state reports itself through UpdateState as it is entered; that call maps the
 * object to a State value, stores it, then tells the event stream and the StateChanged
 * subscribers.
 */
#include "Scripts/Levels/Game.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/EventStream.h"

#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Levels/States/IdleState.h"
#include "Scripts/Levels/States/SiegeState.h"
#include "Scripts/Levels/States/TowerDefenceState.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Levels {

Game::Game(engine::IObjectResolver& resolver, Core::GameSettings& gameSettings, Units::Player::PlayerUnit& playerUnit,
           Buildings::BuildingsContainer& buildingsContainer)
    : _gameSettings(&gameSettings) {
  auto idle = std::make_unique<States::IdleState>(*this, playerUnit, buildingsContainer);
  auto towerDefence = std::make_unique<States::TowerDefenceState>(*this, resolver, buildingsContainer);
  auto siege = std::make_unique<States::SiegeState>(*this, resolver, buildingsContainer, playerUnit);
  _stateMachine.SetTransitionsEnabled(false);
  // The unique_ptr hands ownership over; the raw pointer kept here only observes the state.
  _idleGameState = &_stateMachine.AddState<States::IdleState>(std::move(idle));
  _towerDefenceGameState = &_stateMachine.AddState<States::TowerDefenceState>(std::move(towerDefence));
  _siegeGameState = &_stateMachine.AddState<States::SiegeState>(std::move(siege));
}

Game::~Game() = default;

void Game::UpdateState(const engine::IState<Game>* state) {
  // An unknown or null state keeps this value, so the equality test below ends the call after the
  // log line.
  State kind = _currentState;
  if (dynamic_cast<const States::IdleState*>(state) != nullptr) kind = State::Idle;
  else if (dynamic_cast<const States::TowerDefenceState*>(state) != nullptr) kind = State::TowerDefence;
  else if (dynamic_cast<const States::SiegeState*>(state) != nullptr) kind = State::Siege;
  // Indexed by State's number, so the order must follow the enum: TowerDefence = 1 reads
  // kNames[1].
  static constexpr const char* kNames[] = {"Idle", "TowerDefence", "Siege"};
  const char* name = kNames[static_cast<int>(kind)];
  engine::Debug::Log(std::string("Game state: ") + name);
  // _currentState starts as Idle, so a first entry into IdleState is logged but raises no event.
  if (kind == _currentState) return;
  _currentState = kind;
  engine::EventStream::Emit("game_state_changed", {{"state", static_cast<int>(kind)}, {"name", name}});
  StateChanged.Invoke(kind);
}

Core::GameSettings* Game::GameSettings() const { return _gameSettings.Get(); }

}  // namespace Scripts::Levels
