/*
 * Shows or hides the start-wave zone from three inputs: the level state, the registered containers
 * and the stock of the warehouses among them. Construct stores the collaborators and must run
 * before Init, which subscribes and sets the first state; from then on stock and state changes
 * lead to UpdateTriggerActive.
 */
#include "Scripts/TowerDefence/Triggers/SetTowerDefenceTriggerActive.h"

#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"

namespace Scripts::TowerDefence::Triggers {

void SetTowerDefenceTriggerActive::Construct(Levels::Game& game, Buildings::ResourceContainers& resourceContainers,
                                             TowerDefenceTrigger& trigger) {
  _game = &game;
  _resourceContainers = &resourceContainers;
  _trigger = &trigger;
  _warehouses.reserve(4);
}

void SetTowerDefenceTriggerActive::Init() {
  Buildings::ResourceContainers* containers = _resourceContainers.Get();
  if (containers)
    _connections += containers->NewContainerRegistered.Subscribe(this, &SetTowerDefenceTriggerActive::HandleContainer);
  // The handlers capture a bare this; OnDestroy clears _connections so that none can run on a
  // destroyed component.
  if (_game) _connections += _game->StateChanged.Subscribe([this](Levels::Game::State) { UpdateTriggerActive(); });
  if (containers)
    for (Buildings::Base::ResourceContainer* container : containers->AllContainers()) HandleContainer(container);
  TowerDefenceTrigger* trigger = _trigger.Get();
  if (!trigger) return;
  // The first state is set without animation and without looking at the level state.
  if (HasResources()) trigger->EnableTriggerImmediate();
  else trigger->DisableTriggerImmediate();
}

void SetTowerDefenceTriggerActive::HandleContainer(Buildings::Base::ResourceContainer* container) {
  auto* warehouse = dynamic_cast<Buildings::Warehouses::Warehouse*>(container);
  // A warehouse without a resource is neither stored nor watched.
  if (!warehouse || !warehouse->Resource()) return;
  _warehouses.emplace_back(warehouse);
  _connections += warehouse->Resource()->ValueChanged.Subscribe([this](float) { UpdateTriggerActive(); });
}

void SetTowerDefenceTriggerActive::UpdateTriggersActive() {
  if (TowerDefenceTrigger* trigger = _trigger.Get(); trigger && HasResources()) trigger->EnableTrigger();
}

bool SetTowerDefenceTriggerActive::HasResources() const {
  // References that give null are passed over, so stale entries need no removal. Stocks of 0, 0
  // and 3 give true at the third.
  for (const engine::Ref<Buildings::Warehouses::Warehouse>& ref : _warehouses)
    if (const Buildings::Warehouses::Warehouse* warehouse = ref.Get())
      if (const Abilities::Resource* stock = warehouse->Resource(); stock && stock->CurrentValue() > 0) return true;
  return false;
}

void SetTowerDefenceTriggerActive::UpdateTriggerActive() {
  TowerDefenceTrigger* trigger = _trigger.Get();
  if (!trigger || !_game) return;
  const Levels::Game::State state = _game->CurrentState();
  if (state == Levels::Game::State::TowerDefence) return;
  // Runs on each stock change, which is harmless: when stock falls from 5 to 4, EnableTrigger
  // finds the zone already active and returns.
  if (state == Levels::Game::State::Siege || !HasResources()) trigger->DisableTrigger();
  else trigger->EnableTrigger();
}

}  // namespace Scripts::TowerDefence::Triggers
