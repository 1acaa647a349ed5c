#pragma once
// FSM<TSubject, TState>: one current state object for a subject, switched synchronously. There is no
// per-frame tick: states work in Enter and Exit and in whatever they start there.
//
//   class WorkerState : public AState<StackWorker, WorkerState> {};
//   class Idle : public WorkerState { void Enter() override { ... ChangeState<Walk>(); } };
//   _fsm.Init(this, std::make_shared<Idle>());
//
// A change runs the old state's Exit, then makes the new state current and runs its Enter. There is
// no queue and no same-state check: a change made inside Enter runs at once, nested (the state being
// entered gets its Exit before its own Enter returns), and the machine ends in the newest state.
//
// The machine owns its current state. State() hands out shared ownership, so a state whose operation
// changes the state (`fsm.State()->FinishLevel()`) lives until that operation returns. A subject that
// is an engine object is held by handle and reads as null once destroyed.
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

namespace ZorrelCommons::Runtime::ZorrelCore::StateMachine {

template <class TSubject, class TState>
class AState;

template <class TSubject, class TState>
class FSM {
 public:
  FSM() = default;
  FSM(const FSM&) = delete;
  FSM& operator=(const FSM&) = delete;

  // Stores the subject, then enters initial.
  void Init(TSubject* subject, std::shared_ptr<TState> initial) {
    _subject = subject;
    if constexpr (std::is_base_of_v<engine::Object, TSubject>) _subjectHandle = engine::Ref<engine::Object>(subject);
    EnterState(std::move(initial));
  }

  // The current state. Throws EngineError "FSM not initialized" before Init.
  std::shared_ptr<TState> State() const {
    if (!_state) throw engine::EngineError("FSM not initialized");
    return _state;
  }
  // Exits the current state (when there is one), then enters next.
  void SetState(std::shared_ptr<TState> next) {
    if (!next) throw engine::EngineError("FSM: cannot enter a null state");
    if (std::shared_ptr<TState> current = _state) current->Exit();
    EnterState(std::move(next));
  }

  TSubject* Subject() const {
    if constexpr (std::is_base_of_v<engine::Object, TSubject>) return _subjectHandle ? _subject : nullptr;
    else return _subject;
  }

 private:
  friend class AState<TSubject, TState>;
  void EnterState(std::shared_ptr<TState> next) {
    if (!next) throw engine::EngineError("FSM: cannot enter a null state");
    _state = next;
    static_cast<AState<TSubject, TState>&>(*next).Init(*this);
    // `next` stays alive here even when its Enter changes the state again.
    next->Enter();
  }

  // The subject may still be incomplete where the machine is declared (as a member of it), so the
  // handle is of the base type and the pointer is only handed out while the handle is alive.
  TSubject* _subject = nullptr;
  engine::Ref<engine::Object> _subjectHandle;
  std::shared_ptr<TState> _state;
  // States tell by this whether their machine still exists.
  std::shared_ptr<const char> _life = std::make_shared<const char>('\0');
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::StateMachine
