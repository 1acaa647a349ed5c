#pragma once
// Decides when the start-wave zone is offered: outside sieges, while some warehouse holds stock. It
// follows the registration of warehouses (mines and other containers do not count), their stock and
// the level state; during a tower-defence level it leaves the zone alone (the level start hid it).
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Scripts::Buildings {
class ResourceContainers;
}
namespace Scripts::Buildings::Base {
class ResourceContainer;
}
namespace Scripts::Buildings::Warehouses {
class Warehouse;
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
  Levels::Game* Game() const { return _game; }
  Buildings::ResourceContainers* ResourceContainers() const { return _resourceContainers.Get(); }

  // Watches newly registered warehouses and the level state, takes the warehouses already
  // registered, then shows or hides the zone at once.
  void Init();
  // Shows the zone when a warehouse holds stock; never hides it.
  void UpdateTriggersActive();
  // Some watched warehouse holds stock above 0.
  bool HasResources() const;

  void OnDestroy() override { _connections.Clear(); }

  template <class V>
  void Fields(V&) {}

 private:
  void HandleContainer(Buildings::Base::ResourceContainer* container);
  void UpdateTriggerActive();

  std::vector<engine::Ref<Buildings::Warehouses::Warehouse>> _warehouses;
  // The game is a plain object of the same scope as this component, so it outlives the subscription.
  Levels::Game* _game = nullptr;
  engine::Ref<Buildings::ResourceContainers> _resourceContainers;
  engine::Ref<TowerDefenceTrigger> _trigger;
  engine::ConnectionBag _connections;
};

}  // namespace Scripts::TowerDefence::Triggers
