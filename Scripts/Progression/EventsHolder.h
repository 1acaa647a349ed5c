#pragma once
// Game-wide events that no single object owns. They belong to the current world, so each world (each
// test) starts without listeners.
#include "Engine/Core/Event.h"
#include "Engine/Core/World.h"

namespace Scripts::Units {
class EnemyUnit;
}

namespace Scripts::Progression {

class EventsHolderState : public engine::WorldService {
 public:
  explicit EventsHolderState(engine::World&) {}
  engine::Event<Units::EnemyUnit&> StealingPerformed;
};

class EventsHolder {
 public:
  // Raised by an enemy at each theft, with that enemy.
  static engine::Event<Units::EnemyUnit&>& StealingPerformed() { return State().StealingPerformed; }
  static void RaiseStealingPerformed(Units::EnemyUnit& enemy) { State().StealingPerformed.Invoke(enemy); }

 private:
  static EventsHolderState& State() { return engine::World::Current().Service<EventsHolderState>(); }
};

}  // namespace Scripts::Progression
