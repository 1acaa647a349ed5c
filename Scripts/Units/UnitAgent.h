#pragma once
// A unit's navigation agent, each command guarded by the unit's life (enemies and workers).
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/Fwd.h"
#include "Scripts/Units/Fwd.h"

namespace Scripts::Units {

class UnitAgent {
 public:
  UnitAgent(Base::Unit* unit, engine::NavMeshAgent* agent);

  engine::NavMeshAgent* Agent() const;
  // Only while the unit is alive.
  void EnableAgent();
  void DisableAgent();
  // Speed 0 and no more driving of the transform, then disabled: the body stays where it fell.
  void DisableAgentAggressive();
  // Only while the unit is alive.
  void SetStopped(bool value);
  bool IsStopped() const;
  bool HasPath() const;
  bool IsOnNavigationMesh() const;
  float RemainingDistance() const;
  engine::Vector3 Velocity() const;
  float GetStoppingDistance() const;
  void SetStoppingDistance(float value);
  float GetSpeed() const;
  void SetSpeed(float value);
  // Only for a live unit whose agent is active, enabled and on the mesh, and never for an enemy
  // that is being removed.
  void SetDestination(const engine::Vector3& position);
  void AllowRotation();
  void DisallowRotation();
  bool TryWarp(const engine::Vector3& position);

 private:
  bool IsUnitAlive() const;

  engine::Ref<Base::Unit> _unit;
  engine::Ref<engine::NavMeshAgent> _agent;
};

}  // namespace Scripts::Units
