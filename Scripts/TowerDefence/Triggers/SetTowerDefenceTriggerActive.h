#pragma once
// Decides when the start-wave zone is offered: outside tower defence and sieges, while a warehouse
// holds stock. Only warehouses count; the warehouse kind of container arrives with the buildings, so
// until then no container counts and the zone stays hidden.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Scripts::Buildings {
class ResourceContainers;
}
namespace Scripts::Levels {
class Game;
}

namespace Scripts::TowerDefence::Triggers {

class TowerDefenceTrigger;

class SetTowerDefenceTriggerActive : public engine::Behaviour {
 public:
  void Construct(Levels::Game& game, Buildings::ResourceContainers& resourceContainers, TowerDefenceTrigger& trigger);

  TowerDefenceTrigger* Trigger() const { return _trigger.Get(); }

  // Follows the level state (and, with the warehouses, their stock) and shows or hides the zone at once.
  void Init();
  // Shows the zone when a warehouse holds stock; never hides it.
  void UpdateTriggersActive();
  bool HasResources() const;

  void OnDestroy() override { _connections.Clear(); }

  template <class V>
  void Fields(V&) {}

 private:
  void UpdateTriggerActive();

  // The game is a plain object of the same scope as this component, so it outlives the subscription.
  Levels::Game* _game = nullptr;
  engine::Ref<Buildings::ResourceContainers> _resourceContainers;
  engine::Ref<TowerDefenceTrigger> _trigger;
  engine::ConnectionBag _connections;
};

}  // namespace Scripts::TowerDefence::Triggers
