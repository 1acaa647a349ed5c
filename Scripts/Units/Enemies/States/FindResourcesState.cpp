/*
 * Chooses the closest filled container, claims its arrival point and steers the agent there until
 * the enemy is near enough to start stealing. OnEnter and OnRun both choose through TryGetTarget
 * and then pass the choice on through ConfigureForNewTarget. That call also stores the container
 * on the enemy, where StealResourcesState reads it. The claimed point is given back on exit, on
 * death and before a new choice is stored.
 */
#include "Scripts/Units/Enemies/States/FindResourcesState.h"

#include "Engine/Core/Transform.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Scripts/Buildings/Base/ResourceContainer.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/Enemies/States/RunAwayState.h"
#include "Scripts/Units/Enemies/States/StealResourcesState.h"
#include "Scripts/Units/Enemies/UnitArrivalPoint.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/UnitAgent.h"
#include "Scripts/Units/UnitLookAt.h"

namespace Scripts::Units::Enemies::States {

namespace {
// A container without slots has its thieves stand at the container itself.
engine::Vector3 StandingPoint(const UnitArrivalPoint* point, const Buildings::Base::ResourceContainer& container) {
  return point ? point->transform()->position() : container.transform()->position();
}
}  // namespace

FindResourcesState::FindResourcesState(EnemyUnit& enemy) : _enemy(&enemy) {
  // Without an EnemyConfig the default distance of 0.5 stays.
  if (const auto* config = dynamic_cast<const Base::Configs::EnemyConfig*>(enemy.Config()))
    _stealingDistance = config->DistanceToStealing();
}

UnitArrivalPoint* FindResourcesState::TargetPoint() const { return _targetPoint.Get(); }

void FindResourcesState::OnEnter() {
  if (_enemy->InDestroying()) return;
  _enemy->SetHasTarget(TryGetTarget());
  if (!_enemy->HasTarget()) {
    _enemy->StateMachine().SetState<RunAwayState>();
    return;
  }
  _enemy->LookAt()->SetIsEnabled(false);
  _enemy->Agent()->EnableAgent();
  // A thief killed on the way gives its point back through this, without waiting for OnExit.
  if (Deaths::UnitDeath* death = _enemy->Death())
    _deathPerformed = death->DeathPerformed.Subscribe(this, &FindResourcesState::OnDeath);
  ConfigureForNewTarget();
}

void FindResourcesState::OnRun() {
  if (!_enemy->HasTarget()) return;
  Buildings::Base::ResourceContainer* container = _targetContainer.Get();
  const Abilities::Resource* stock = container ? container->Resource() : nullptr;
  // The stock can run out while the thief is still walking. PerformStealing clamps it at zero, so
  // a container emptied by thieves matches exactly.
  if (stock == nullptr || stock->CurrentValue() == 0) {
    _enemy->SetHasTarget(TryGetTarget());
    if (!_enemy->HasTarget()) {
      _enemy->StateMachine().SetState<RunAwayState>();
      return;
    }
    ConfigureForNewTarget();
    // The local still holds the old container or null and is dereferenced below, so it must be
    // read again.
    container = _targetContainer.Get();
  }
  const engine::Vector3 standingPoint = StandingPoint(_targetPoint.Get(), *container);
  if (engine::Vector3::Distance(_enemy->transform()->position(), standingPoint) <= _stealingDistance)
    _enemy->StateMachine().SetState<StealResourcesState>();
}

void FindResourcesState::OnExit() {
  FreePoint();
  _deathPerformed.Disconnect();
}

bool FindResourcesState::TryGetTarget() {
  Buildings::ResourceContainers* registry = _enemy->ResourceContainers();
  const auto [container, point] = registry ? registry->GetClosestFilledContainer(_enemy->transform()->position())
                                           : std::pair<Buildings::Base::ResourceContainer*, UnitArrivalPoint*>{};
  // Must come before the reference is overwritten, or the old point would stay claimed with
  // nothing left to free it.
  FreePoint();
  _targetContainer = container;
  _targetPoint = point;
  // Claimed even when another thief stands there already: with every slot taken, thieves share.
  if (point) point->SetUnit(_enemy);
  return container != nullptr;
}

void FindResourcesState::ConfigureForNewTarget() {
  Buildings::Base::ResourceContainer* container = _targetContainer.Get();
  if (container == nullptr || _enemy->InDestroying()) return;
  _enemy->SetTargetResourceContainer(container);
  UnitAgent* agent = _enemy->Agent();
  agent->EnableAgent();
  agent->SetStopped(false);
  agent->SetDestination(StandingPoint(_targetPoint.Get(), *container));
  // This only prepares the aim: OnEnter switched looking off, and StealResourcesState switches it
  // on at the container.
  const engine::Transform* lookAtPoint = container->GetEnemyPointToLookAt();
  _enemy->LookAt()->SetTargetPosition(lookAtPoint ? lookAtPoint->position() : container->transform()->position());
}

// Clearing the reference makes a second call do nothing. After a death has freed the point, OnExit
// can't wipe a claim another thief has made since.
void FindResourcesState::FreePoint() {
  if (UnitArrivalPoint* point = _targetPoint.Get()) point->Unset();
  _targetPoint = nullptr;
}

}  // namespace Scripts::Units::Enemies::States
