/*
 * Conveyors and carried components enlist in Locator filters while enabled, and the runner's
 * LateUpdate pairs the members of the two filters. Collider and agent are fetched when first asked
 * for and kept, so later frames skip the lookup.
 */
#include "ZorrelCommons/Runtime/Navigation/NMAgentConveyor.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Navigation {

using ZorrelCore::DependencyManagement::Locator;

engine::Collider* NMAgentConveyor::Hitbox() {
  if (!_hitbox) _hitbox = GetComponent<engine::Collider>();
  return _hitbox.Get();
}
void NMAgentConveyor::OnEnable() { Locator::Filter<NMAgentConveyor>().Add(this); }
void NMAgentConveyor::OnDisable() { Locator::Filter<NMAgentConveyor>().Remove(this); }

engine::NavMeshAgent* ConveyorNMAgentComponent::Agent() {
  if (!_agent) _agent = GetComponent<engine::NavMeshAgent>();
  return _agent.Get();
}
void ConveyorNMAgentComponent::OnEnable() { Locator::Filter<ConveyorNMAgentComponent>().Add(this); }
void ConveyorNMAgentComponent::OnDisable() { Locator::Filter<ConveyorNMAgentComponent>().Remove(this); }

void ServiceNMAgentConveyorRunner::LateUpdate() {
  const float dt = engine::Time::deltaTime();
  for (NMAgentConveyor* conveyor : Locator::Filter<NMAgentConveyor>()) {
    engine::Collider* hitbox = conveyor->Hitbox();
    if (!hitbox) continue;
    // Containment is tested against this bounding box, not the collider's exact shape. It is read
    // once per conveyor, before the inner loop.
    const engine::Bounds bounds = hitbox->bounds();
    for (ConveyorNMAgentComponent* carried : Locator::Filter<ConveyorNMAgentComponent>()) {
      engine::NavMeshAgent* agent = carried->Agent();
      // With direction (1, 0, 0) and a frame of 0.02 s the push is 0.02 units along x.
      if (agent && bounds.Contains(carried->transform()->position())) agent->Move(conveyor->direction * dt);
    }
  }
}

}  // namespace ZorrelCommons::Runtime::Navigation
