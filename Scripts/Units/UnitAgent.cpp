/*
 * Forwards movement commands and queries to a navigation agent, tolerating the loss of the agent
 * or the unit. Enabling, stopping and setting a destination also need a living unit; the other
 * setters need only the agent. Queries answer false or zero when there is no agent, so callers
 * needn't test for it.
 */
#include "Scripts/Units/UnitAgent.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Units/EnemyUnit.h"

namespace Scripts::Units {

// A unit that is gone counts as dead, which blocks the guarded commands.
bool UnitAgent::IsUnitAlive() const {
  const Base::Unit* unit = _unit.Get();
  return unit != nullptr && unit->Health().IsAlive();
}

void UnitAgent::EnableAgent() {
  engine::NavMeshAgent* agent = _agent.Get();
  // The life test keeps a late call from switching a dead unit's agent back on.
  if (agent == nullptr || !IsUnitAlive()) return;
  agent->SetEnabled(true);
}

// Has no life test, so it also works for a unit that has just died.
void UnitAgent::DisableAgent() {
  if (engine::NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(false);
}

void UnitAgent::DisableAgentAggressive() {
  engine::NavMeshAgent* agent = _agent.Get();
  if (agent == nullptr) return;
  // EnableAgent undoes none of these three settings. Speed and rotation have their own setters
  // here, but position updates can only be restored through Agent().
  agent->SetSpeed(0);
  agent->SetUpdatePosition(false);
  agent->SetUpdateRotation(false);
  agent->SetEnabled(false);
}

void UnitAgent::SetStopped(bool value) {
  engine::NavMeshAgent* agent = _agent.Get();
  // For a dead unit the stop flag keeps its last value, whether stopping or resuming was asked.
  if (agent == nullptr || !IsUnitAlive()) return;
  agent->SetIsStopped(value);
}

bool UnitAgent::IsStopped() const {
  const engine::NavMeshAgent* agent = _agent.Get();
  return agent != nullptr && agent->isStopped();
}

bool UnitAgent::HasPath() const {
  const engine::NavMeshAgent* agent = _agent.Get();
  return agent != nullptr && agent->hasPath();
}

bool UnitAgent::IsOnNavigationMesh() const {
  const engine::NavMeshAgent* agent = _agent.Get();
  return agent != nullptr && agent->isOnNavMesh();
}

// Zero also stands for a missing agent, so by itself it doesn't prove arrival.
float UnitAgent::RemainingDistance() const {
  const engine::NavMeshAgent* agent = _agent.Get();
  return agent != nullptr ? agent->remainingDistance() : 0.0f;
}

engine::Vector3 UnitAgent::Velocity() const {
  const engine::NavMeshAgent* agent = _agent.Get();
  return agent != nullptr ? agent->velocity() : engine::Vector3::zero;
}

float UnitAgent::GetStoppingDistance() const {
  const engine::NavMeshAgent* agent = _agent.Get();
  return agent != nullptr ? agent->stoppingDistance() : 0.0f;
}

void UnitAgent::SetStoppingDistance(float value) {
  if (engine::NavMeshAgent* agent = _agent.Get()) agent->SetStoppingDistance(value);
}

float UnitAgent::GetSpeed() const {
  const engine::NavMeshAgent* agent = _agent.Get();
  return agent != nullptr ? agent->speed() : 0.0f;
}

void UnitAgent::SetSpeed(float value) {
  if (engine::NavMeshAgent* agent = _agent.Get()) agent->SetSpeed(value);
}

void UnitAgent::SetDestination(const engine::Vector3& position) {
  engine::NavMeshAgent* agent = _agent.Get();
  if (agent == nullptr || !IsUnitAlive()) return;
  // A destination refused here is dropped, not stored; the caller has to send it again once the
  // agent is back on the mesh.
  if (!agent->isActiveAndEnabled() || !agent->isOnNavMesh()) return;
  // Other kinds of unit fail the cast and pass straight on.
  if (const auto* enemy = dynamic_cast<const EnemyUnit*>(_unit.Get()); enemy && enemy->InDestroying()) return;
  agent->SetDestination(position);
}

void UnitAgent::AllowRotation() {
  if (engine::NavMeshAgent* agent = _agent.Get()) agent->SetUpdateRotation(true);
}

void UnitAgent::DisallowRotation() {
  if (engine::NavMeshAgent* agent = _agent.Get()) agent->SetUpdateRotation(false);
}

// Warps dead units too; false means either no agent or a warp the agent refused.
bool UnitAgent::TryWarp(const engine::Vector3& position) {
  engine::NavMeshAgent* agent = _agent.Get();
  return agent != nullptr && agent->Warp(position);
}

engine::NavMeshAgent* UnitAgent::Agent() const { return _agent.Get(); }

UnitAgent::UnitAgent(Base::Unit* unit, engine::NavMeshAgent* agent) : _unit(unit), _agent(agent) {}

}  // namespace Scripts::Units
