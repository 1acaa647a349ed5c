#pragma once
// Runs the thief to the nearest exit, where it escapes with what it carries. An empty-handed thief
// turns back as soon as any container holds stock again.
#include "Engine/FSM/IState.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Core/Components/Timer.h"

namespace Scripts::Units {
class EnemyUnit;
}

namespace Scripts::Units::Enemies::States {

class RunAwayState : public engine::IState<EnemyUnit> {
 public:
  static constexpr float kEscapeDistance = 2.5f;

  explicit RunAwayState(EnemyUnit& enemy);

  void OnEnter() override;
  void OnRun() override;
  void OnExit() override;
  EnemyUnit& Initializer() const override { return *_enemy; }

  const engine::Vector3& Destination() const { return _destination; }
  bool HasDestination() const { return _hasDestination; }

 private:
  void CheckFinish();
  void CheckResources();

  EnemyUnit* _enemy;
  Core::Components::Timer _finishTimer;
  Core::Components::Timer _resourcesTimer;
  engine::Vector3 _destination;
  bool _hasDestination = false;
  bool _escaped = false;
  bool _hasRememberedStoppingDistance = false;
  float _rememberedStoppingDistance = 0;
};

}  // namespace Scripts::Units::Enemies::States
