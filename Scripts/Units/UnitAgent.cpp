#include "Scripts/Units/UnitAgent.h"

namespace Scripts::Units {

void UnitAgent::EnableAgent() {
  Base::Unit* unit = _unit.Get();
  engine::NavMeshAgent* agent = _agent.Get();
  if (unit == nullptr || agent == nullptr || !unit->Health().IsAlive()) return;
  agent->SetEnabled(true);
}

void UnitAgent::DisableAgent() {
  if (engine::NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(false);
}

}  // namespace Scripts::Units
