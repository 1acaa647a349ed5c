#pragma once
// A unit's navigation agent, each command guarded by the unit's life.
#include "Engine/Core/Ref.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Scripts/Units/Base/Unit.h"

namespace Scripts::Units {

class UnitAgent {
 public:
  UnitAgent(Base::Unit* unit, engine::NavMeshAgent* agent) : _unit(unit), _agent(agent) {}

  engine::NavMeshAgent* Agent() const { return _agent.Get(); }
  // Only while the unit is alive.
  void EnableAgent();
  void DisableAgent();

 private:
  engine::Ref<Base::Unit> _unit;
  engine::Ref<engine::NavMeshAgent> _agent;
};

}  // namespace Scripts::Units
