#pragma once
// AState<TSubject, TState>: the base of a family of states run by FSM<TSubject, TState>. TState is
// the family's own base (it derives from AState and may add operations of its own); concrete states
// override Enter and Exit.
//
// ChangeState<S>() makes a fresh S each time: states carry nothing from one visit to the next.
// A state whose machine has gone logs an error on ChangeState and changes nothing.
#include <concepts>
#include <memory>
#include <utility>

#include "Engine/Core/Debug.h"
#include "ZorrelCommons/Runtime/ZorrelCore/StateMachine/FSM.h"

namespace ZorrelCommons::Runtime::ZorrelCore::StateMachine {

template <class TSubject, class TState>
class AState {
 public:
  using Machine = FSM<TSubject, TState>;

  virtual ~AState() = default;

  virtual void Enter() {}
  virtual void Exit() {}

  // The machine's subject; null when the machine (or a subject that is an engine object) is gone.
  TSubject* Subject() const {
    Machine* machine = fsm();
    return machine ? machine->Subject() : nullptr;
  }

  // Called by the machine when it enters this state.
  void Init(Machine& machine) {
    _fsm = &machine;
    _fsmLife = machine._life;
  }

  void ChangeState(std::shared_ptr<TState> next) {
    if (Machine* machine = fsm()) machine->SetState(std::move(next));
    else engine::Debug::LogError("AState.ChangeState: the state machine is gone");
  }
  template <class S>
    requires std::derived_from<S, TState> && std::default_initializable<S>
  void ChangeState() {
    ChangeState(std::make_shared<S>());
  }

 protected:
  Machine* fsm() const { return _fsmLife.expired() ? nullptr : _fsm; }

 private:
  Machine* _fsm = nullptr;
  std::weak_ptr<const char> _fsmLife;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::StateMachine
