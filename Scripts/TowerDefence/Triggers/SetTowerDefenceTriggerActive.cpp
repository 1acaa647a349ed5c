#include "Scripts/TowerDefence/Triggers/SetTowerDefenceTriggerActive.h"

#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"

namespace Scripts::TowerDefence::Triggers {

void SetTowerDefenceTriggerActive::Construct(Levels::Game& game, Buildings::ResourceContainers& resourceContainers,
                                             TowerDefenceTrigger& trigger) {
  _game = &game;
  _resourceContainers = &resourceContainers;
  _trigger = &trigger;
}

void SetTowerDefenceTriggerActive::Init() {
  if (_game) _connections += _game->StateChanged.Subscribe([this](Levels::Game::State) { UpdateTriggerActive(); });
  TowerDefenceTrigger* trigger = _trigger.Get();
  if (!trigger) return;
  if (HasResources()) trigger->EnableTriggerImmediate();
  else trigger->DisableTriggerImmediate();
}

void SetTowerDefenceTriggerActive::UpdateTriggersActive() {
  if (TowerDefenceTrigger* trigger = _trigger.Get(); trigger && HasResources()) trigger->EnableTrigger();
}

bool SetTowerDefenceTriggerActive::HasResources() const { return false; }

void SetTowerDefenceTriggerActive::UpdateTriggerActive() {
  TowerDefenceTrigger* trigger = _trigger.Get();
  if (!trigger || !_game) return;
  const Levels::Game::State state = _game->CurrentState();
  if (state == Levels::Game::State::TowerDefence) return;
  if (state == Levels::Game::State::Siege || !HasResources()) trigger->DisableTrigger();
  else trigger->EnableTrigger();
}

}  // namespace Scripts::TowerDefence::Triggers
