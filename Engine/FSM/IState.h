#pragma once
// A state of a StateMachine<TInitializer>. Initializer() is the object the state works for (the one
// that owns the machine); the machine itself never calls it.
namespace engine {

template <class TInitializer>
class IState {
 public:
  virtual ~IState() = default;
  virtual void OnEnter() {}
  virtual void OnRun() {}
  virtual void OnExit() {}
  virtual TInitializer& Initializer() const = 0;
};

}  // namespace engine
