#pragma once
// Walks the thief to a slot of the nearest stocked container; at the slot it starts stealing,
// without any stock left it runs away. The slot is held only while walking to it.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/FSM/IState.h"
#include "Scripts/Units/Deaths/UnitDeath.h"

namespace Scripts::Buildings::Base {
class ResourceContainer;
}
namespace Scripts::Units {
class EnemyUnit;
}
namespace Scripts::Units::Enemies {
class UnitArrivalPoint;
}

namespace Scripts::Units::Enemies::States {

class FindResourcesState : public engine::IState<EnemyUnit> {
 public:
  // The stealing distance comes from the unit's config as it is now (the wave's).
  explicit FindResourcesState(EnemyUnit& enemy);

  void OnEnter() override;
  void OnRun() override;
  void OnExit() override;
  EnemyUnit& Initializer() const override { return *_enemy; }

  float StealingDistance() const { return _stealingDistance; }
  UnitArrivalPoint* TargetPoint() const;

 private:
  bool TryGetTarget();
  void ConfigureForNewTarget();
  void FreePoint();
  void OnDeath(Deaths::UnitDeath*) { FreePoint(); }

  // The owner: the state lives in its machine.
  EnemyUnit* _enemy;
  float _stealingDistance = 0.5f;
  engine::Ref<Buildings::Base::ResourceContainer> _targetContainer;
  engine::Ref<UnitArrivalPoint> _targetPoint;
  engine::ScopedConnection _deathPerformed;
};

}  // namespace Scripts::Units::Enemies::States
