#pragma once
// StateMachine<TInitializer>: the game's finite-state machine, its states keyed by the type they were
// added under.
//
// SetState<S>() exits the current state, then enters S, also when S is the current state (it is
// exited and entered again). The first SetState enters at once; there is no state before it.
//
// Run(): while transitions are enabled (the default), the any-state transitions are tested first, in
// the order added, then the current state's own. The first whose condition holds ends the tests: it
// switches to its target, unless the target is the current state, in which case nothing happens. Then
// the current state's OnRun runs (also after a switch, on the new state).
//
// stateChanged() is raised after a switch, once the new state's OnEnter has run. When that OnEnter
// switches again, only the later switch is reported.
//
// Misuse (a state type added twice, a switch or transition to a type never added) raises EngineError
// naming the type.
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/TypeName.h"
#include "Engine/FSM/IState.h"

namespace engine {

template <class TInitializer>
class StateMachine {
 public:
  using State = IState<TInitializer>;

  StateMachine() = default;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  template <class S> S& AddState(std::unique_ptr<S> state) {
    static_assert(std::is_base_of_v<State, S>, "a state implements IState of the machine's initializer");
    if (!state) throw EngineError(Prefix() + "AddState<" + TypeName<S>() + ">: the state is null");
    if (Find(typeid(S)) != kNone) throw EngineError(Prefix() + "state " + TypeName<S>() + " is already added");
    S& added = *state;
    _states.push_back(Entry{std::type_index(typeid(S)), std::move(state), {}});
    return added;
  }
  template <class S, class... A>
    requires std::constructible_from<S, A...>
  S& AddState(A&&... args) {
    return AddState<S>(std::make_unique<S>(std::forward<A>(args)...));
  }

  template <class S> void SetState() { Switch(IndexOf<S>()); }

  template <class From, class To> void AddTransition(std::function<bool()> condition) {
    const size_t from = IndexOf<From>();
    const size_t to = IndexOf<To>();
    if (!condition) throw EngineError(Prefix() + "the transition to " + TypeName<To>() + " has no condition");
    _states[from].transitions.push_back({to, std::move(condition)});
  }
  template <class To> void AddAnyTransition(std::function<bool()> condition) {
    const size_t to = IndexOf<To>();
    if (!condition) throw EngineError(Prefix() + "the transition to " + TypeName<To>() + " has no condition");
    _anyTransitions.push_back({to, std::move(condition)});
  }
  void SetTransitionsEnabled(bool enabled) { _transitionsEnabled = enabled; }
  bool transitionsEnabled() const { return _transitionsEnabled; }

  void Run() {
    if (_transitionsEnabled) TestTransitions();
    if (_current != kNone) _states[_current].state->OnRun();
  }

  template <class S> S& GetState() const { return static_cast<S&>(*_states[IndexOf<S>()].state); }
  // Null before the first switch.
  State* CurrentState() const { return _current == kNone ? nullptr : _states[_current].state.get(); }
  template <class S> bool IsInState() const {
    return _current != kNone && _states[_current].type == std::type_index(typeid(S));
  }

  Event<State&>& stateChanged() { return _stateChanged; }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  struct Transition {
    size_t to;
    std::function<bool()> condition;
  };
  // Deques, so that a condition or an entry that adds states or transitions leaves the ones in use in place.
  struct Entry {
    std::type_index type;
    std::unique_ptr<State> state;
    std::deque<Transition> transitions;
  };

  static std::string Prefix() { return "StateMachine<" + TypeName<TInitializer>() + ">: "; }

  size_t Find(const std::type_info& type) const {
    for (size_t i = 0; i < _states.size(); ++i)
      if (_states[i].type == std::type_index(type)) return i;
    return kNone;
  }
  template <class S> size_t IndexOf() const {
    const size_t i = Find(typeid(S));
    if (i == kNone) throw EngineError(Prefix() + "no state " + TypeName<S>());
    return i;
  }

  void Switch(size_t to) {
    const uint64_t serial = ++_switches;
    if (_current != kNone) _states[_current].state->OnExit();
    _current = to;
    State& entered = *_states[to].state;
    entered.OnEnter();
    if (_switches == serial) _stateChanged.Invoke(entered);
  }

  void TestTransitions() {
    for (size_t i = 0; i < _anyTransitions.size(); ++i)
      if (_anyTransitions[i].condition()) return Follow(_anyTransitions[i].to);
    if (_current == kNone) return;
    const std::deque<Transition>& own = _states[_current].transitions;
    for (size_t i = 0; i < own.size(); ++i)
      if (own[i].condition()) return Follow(own[i].to);
  }
  void Follow(size_t to) {
    if (to != _current) Switch(to);
  }

  std::deque<Entry> _states;
  std::deque<Transition> _anyTransitions;
  size_t _current = kNone;
  uint64_t _switches = 0;
  bool _transitionsEnabled = true;
  Event<State&> _stateChanged;
};

}  // namespace engine
