#pragma once
// The worker walks to its target source, takes the source's tool and swings it while standing there.
// Every check period it follows a changed target and decides whether it has arrived and whether to
// face the source itself.
#include "Engine/Core/Ref.h"
#include "Engine/FSM/IState.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Core/Components/Timer.h"

namespace Scripts::Minions {
class Minion;
}
namespace Scripts::Sources {
class Source;
}

namespace Scripts::Minions::States {

class GatherResourcesState : public engine::IState<Minion> {
 public:
  // At most this agent speed counts as standing still for a swing.
  static constexpr float kMaxSwingSpeed = 0.1f;
  // The agent stops on its stopping circle, which rounding can leave a hair outside.
  static constexpr float kArrivalTolerance = 0.01f;

  explicit GatherResourcesState(Minion& minion);

  void OnEnter() override;
  void OnRun() override;
  void OnExit() override;
  Minion& Initializer() const override { return *_minion; }

  Sources::Source* CurrentTarget() const;
  bool Arrived() const { return _arrived; }
  const engine::Vector3& LastTargetPosition() const { return _lastTargetPosition; }

 private:
  void CheckDistanceToTarget();
  // The mesh point nearest to the source, remembered as the last target position.
  engine::Vector3 TargetPosition();

  // The owner: the state lives in its machine.
  Minion* _minion;
  Core::Components::Timer _checkDistanceTimer;
  engine::Ref<Sources::Source> _currentTarget;
  engine::Vector3 _lastTargetPosition;
  float _stoppingDistance = 0;
  bool _arrived = false;
};

}  // namespace Scripts::Minions::States
