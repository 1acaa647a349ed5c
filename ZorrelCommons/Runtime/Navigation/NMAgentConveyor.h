#pragma once
// Conveyors: every frame, after all updates, each enabled NMAgentConveyor (newest first) pushes each
// enabled ConveyorNMAgentComponent (newest first) whose position lies inside the conveyor's collider
// by direction x scaled frame time. An agent inside two conveyors is pushed by both. The scene needs
// one ServiceNMAgentConveyorRunner to do it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider.h"

namespace ZorrelCommons::Runtime::Navigation {

class NMAgentConveyor : public engine::Behaviour {
 public:
  // Units a second.
  engine::Vector3 direction{1, 0, 0};

  template <class V>
  void Fields(V& v) {
    v("direction", direction);
  }

  engine::Collider* Hitbox();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Collider> _hitbox;
};

class ConveyorNMAgentComponent : public engine::Behaviour {
 public:
  engine::NavMeshAgent* Agent();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::NavMeshAgent> _agent;
};

class ServiceNMAgentConveyorRunner : public engine::Behaviour {
 public:
  void LateUpdate() override;
};

}  // namespace ZorrelCommons::Runtime::Navigation
