/*
 * Entering saves the agent's stopping distance before setting it to 0, and leaving puts the saved
 * value back, so the two calls must stay paired.
 */
#include "Scripts/Minions/States/AwaitResourcesState.h"

#include "Scripts/Minions/Minion.h"
#include "Scripts/Minions/MinionAwaitingPoints.h"
#include "Scripts/Units/UnitAgent.h"

namespace Scripts::Minions::States {

// The point is looked up once; a worker whose resource is Crystals makes the lookup throw here,
// during construction.
AwaitResourcesState::AwaitResourcesState(Minion& minion) : _minion(&minion) {
  if (const MinionAwaitingPoints* points = minion.AwaitingPoints())
    _waitingPoint = points->GetMinionAwaitingPoint(minion.ResourceType());
}

void AwaitResourcesState::OnEnter() {
  Units::UnitAgent& agent = _minion->Agent();
  _stoppingDistance = agent.GetStoppingDistance();
  // Without a waiting point it stays where it is.
  if (const engine::Transform* point = _waitingPoint.Get()) _minion->SetDestination(point->position());
  agent.SetStoppingDistance(0);
}

void AwaitResourcesState::OnExit() { _minion->Agent().SetStoppingDistance(_stoppingDistance); }

}  // namespace Scripts::Minions::States
