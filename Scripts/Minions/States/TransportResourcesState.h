#pragma once
// The worker carries its stack to the nearest drop point of its warehouse and, standing there, hands
// in one item every 0.2 s while the warehouse has room.
#include "Engine/FSM/IState.h"
#include "Engine/Math/Vector3.h"

namespace Scripts::Minions {
class Minion;
}

namespace Scripts::Minions::States {

class TransportResourcesState : public engine::IState<Minion> {
 public:
  static constexpr float kHandInCooldown = 0.2f;

  explicit TransportResourcesState(Minion& minion) : _minion(&minion) {}

  void OnEnter() override;
  void OnRun() override;
  void OnExit() override;
  Minion& Initializer() const override { return *_minion; }

  const engine::Vector3& DropPosition() const { return _dropPosition; }
  float Accumulator() const { return _accumulator; }

 private:
  void HandIn();

  // The owner: the state lives in its machine.
  Minion* _minion;
  engine::Vector3 _dropPosition;
  float _stoppingDistance = 0;
  // Kept between visits.
  float _accumulator = 0;
};

}  // namespace Scripts::Minions::States
