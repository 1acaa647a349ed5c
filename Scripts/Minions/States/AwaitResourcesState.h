#pragma once
// The worker walks to its waiting point and stands there (no stopping short of it).
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/FSM/IState.h"

namespace Scripts::Minions {
class Minion;
}

namespace Scripts::Minions::States {

class AwaitResourcesState : public engine::IState<Minion> {
 public:
  // The waiting point is the one of the worker's resource as it is now.
  explicit AwaitResourcesState(Minion& minion);

  void OnEnter() override;
  void OnExit() override;
  Minion& Initializer() const override { return *_minion; }

  engine::Transform* WaitingPoint() const { return _waitingPoint.Get(); }

 private:
  // The owner: the state lives in its machine.
  Minion* _minion;
  engine::Ref<engine::Transform> _waitingPoint;
  float _stoppingDistance = 0;
};

}  // namespace Scripts::Minions::States
