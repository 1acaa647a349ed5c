#pragma once
// Forward declarations of the state machine package.
namespace engine {
template <class TInitializer> class IState;
template <class TInitializer> class StateMachine;
}  // namespace engine
