/*
 * Sends the worker to a drop point and empties its stack there one item at a time. OnEnter fixes
 * the destination once, OnRun waits until the worker is in range and paces the hand-ins, and
 * HandIn moves one item and updates the flag telling whether the stack is used up. The agent's
 * stopping distance is saved on entering and restored on leaving.
 */
#include "Scripts/Minions/States/TransportResourcesState.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Buildings/Warehouses/WarehouseTrigger.h"
#include "Scripts/Buildings/Warehouses/WarehouseView.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Minions/MinionDropResourcePoints.h"
#include "Scripts/Minions/Minion_Config.h"
#include "Scripts/Units/UnitAgent.h"

namespace Scripts::Minions::States {

void TransportResourcesState::OnEnter() {
  const Buildings::Warehouses::Warehouse* warehouse = _minion->ConnectedWarehouse();
  const Buildings::Warehouses::WarehouseView* view = warehouse ? warehouse->View() : nullptr;
  const MinionDropResourcePoints* points = view ? view->MinionDropResourcePoints() : nullptr;
  // Any missing link from warehouse to view to points makes the origin the destination.
  _dropPosition = points ? points->GetClosestPosition(*_minion) : engine::Vector3::zero;
  Units::UnitAgent& agent = _minion->Agent();
  _stoppingDistance = agent.GetStoppingDistance();
  _minion->SetDestination(_dropPosition);
  agent.SetStoppingDistance(0);
  // Cleared on entering so that a value left from an earlier trip does not count for this one.
  _minion->SetAllResourcesWasSpent(false);
}

void TransportResourcesState::OnRun() {
  const Minion_Config* config = _minion->MinionConfig();
  const float dropDistance = config ? config->DistanceToDropResources() : 2.0f;
  // Time gathers only within range, so the walk itself does not count towards the first hand-in.
  if (engine::Vector3::Distance(_minion->transform()->position(), _dropPosition) >= dropDistance) return;
  _accumulator += engine::Time::deltaTime();
  if (_accumulator < kHandInCooldown) return;
  HandIn();
  // The surplus is dropped, not carried over, so at most one item goes per run. With steps of 0.15
  // s the sum reaches 0.15, then 0.30, one item is handed in, and counting restarts at 0.
  _accumulator = 0;
}

// The item leaves the worker's own stack first and only then counts into its own warehouse, and only
// while that warehouse has room: nothing is booked without an item, and no item is lost unbooked.
void TransportResourcesState::HandIn() {
  Buildings::Warehouses::Warehouse* warehouse = _minion->ConnectedWarehouse();
  Abilities::Resource* stock = warehouse ? warehouse->Resource() : nullptr;
  Buildings::Warehouses::WarehouseView* view = warehouse ? warehouse->View() : nullptr;
  Buildings::Warehouses::WarehouseTrigger* zone = view ? view->Trigger() : nullptr;
  if (stock != nullptr && !stock->IsMax() && zone != nullptr && zone->TakeItemWithAnimation(*_minion))
    stock->SetCurrentValue(stock->CurrentValue() + 1);
  // Recomputed after a refused hand-in as well: with a full warehouse it stays false while the
  // worker still holds an item of its resource, and an empty stack makes it true.
  _minion->SetAllResourcesWasSpent(!_minion->Inventory().HasItem(_minion->ResourceType()));
}

void TransportResourcesState::OnExit() { _minion->Agent().SetStoppingDistance(_stoppingDistance); }

}  // namespace Scripts::Minions::States
