/*
 * Sends the enemy to the closest exit and polls two timers on the way: one ends the run at the
 * exit, the other may return it to FindResourcesState. The agent's stopping distance is zero
 * during the run, and the former value is kept until OnExit.
 */
#include "Scripts/Units/Enemies/States/RunAwayState.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/Enemies/States/FindResourcesState.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Spawner/EnemyRunAwayPoints.h"
#include "Scripts/Units/UnitAgent.h"
#include "Scripts/Units/UnitLookAt.h"

namespace Scripts::Units::Enemies::States {

RunAwayState::RunAwayState(EnemyUnit& enemy)
    : _enemy(&enemy), _finishTimer([this] { CheckFinish(); }), _resourcesTimer([this] { CheckResources(); }) {
  const Base::Configs::EnemyConfig* config = enemy.EnemyConfig();
  const float cooldown = config ? config->CheckDistanceCooldown() : 0.15f;
  _finishTimer.SetCooldown(cooldown);
  _resourcesTimer.SetCooldown(cooldown);
}

void RunAwayState::OnEnter() {
  if (_enemy->InDestroying()) return;
  const Spawner::EnemyRunAwayPoints* points = _enemy->RunAwayPoints();
  const engine::Transform* exit = points ? points->GetClosest(_enemy->transform()->position()) : nullptr;
  // Without an exit the enemy gets no movement order and can't escape, but the resource check
  // still runs.
  _hasDestination = exit != nullptr;
  if (_hasDestination) _destination = exit->position();
  UnitAgent* agent = _enemy->Agent();
  _rememberedStoppingDistance = agent->GetStoppingDistance();
  _hasRememberedStoppingDistance = true;
  // A larger stopping distance, say 3, could halt the agent before it comes within the 2.5 that
  // counts as escaped.
  agent->SetStoppingDistance(0);
  if (_hasDestination) {
    agent->EnableAgent();
    agent->SetStopped(false);
    agent->SetDestination(_destination);
  }
  UnitLookAt* lookAt = _enemy->LookAt();
  lookAt->SetTargetPosition(_destination);
  lookAt->SetIsEnabled(false);
}

void RunAwayState::OnRun() {
  if (_escaped) return;
  const float deltaTime = engine::Time::deltaTime();
  _finishTimer.Tick(deltaTime);
  // The finish check may just have destroyed the enemy, which must not be sent back to a
  // container.
  if (_escaped || !_enemy->StateMachine().IsInState<RunAwayState>()) return;
  _resourcesTimer.Tick(deltaTime);
}

void RunAwayState::OnExit() {
  // OnEnter returns early for an enemy being destroyed; without this flag, OnExit would then set a
  // distance that was never read from the agent.
  if (!_hasRememberedStoppingDistance) return;
  _hasRememberedStoppingDistance = false;
  _enemy->Agent()->SetStoppingDistance(_rememberedStoppingDistance);
}

void RunAwayState::CheckFinish() {
  if (!_hasDestination) return;
  if (engine::Vector3::Distance(_enemy->transform()->position(), _destination) > kEscapeDistance) return;
  _escaped = true;
  // Raised before Destroy, because it still reads the inventory and hands the enemy to listeners.
  _enemy->RaiseEnemyRanAway();
  engine::Object::Destroy(_enemy->gameObject());
}

void RunAwayState::CheckResources() {
  // A single carried item is enough to keep the thief running.
  if (_enemy->Inventory().GetBusySlotsCount() > 0) return;
  const Buildings::ResourceContainers* registry = _enemy->ResourceContainers();
  if (registry == nullptr || !registry->HasAnyResourcesInContainers()) return;
  _enemy->StateMachine().SetState<FindResourcesState>();
}

}  // namespace Scripts::Units::Enemies::States
