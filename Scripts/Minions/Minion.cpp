/*
 * Drives a worker through a state machine whose transitions read the warehouse's room, the stack's
 * slots and the last source scan. Construct supplies the level data, agent, stack and speed, then
 * Initialize registers the states; Update does nothing until that is done. CheckForResources, run
 * by a timer, stores the nearest source in _targetSource and _hasTarget for the transitions and
 * states to read. UpLevel reloads the level and pushes its values into the existing stack, speed
 * and agent.
 */
#include "Scripts/Minions/Minion.h"

#include <limits>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Abilities/Speed.h"
#include "Scripts/Animations/AnimatorHashes.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Minions/MinionAwaitingPoints.h"
#include "Scripts/Minions/Minion_Config.h"
#include "Scripts/Minions/States/AwaitResourcesState.h"
#include "Scripts/Minions/States/GatherResourcesState.h"
#include "Scripts/Minions/States/TransportResourcesState.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/Sources/SourcesContainer.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Tools/UnitTools.h"
#include "Scripts/Units/UnitAgent.h"
#include "Scripts/Units/UnitLookAt.h"

namespace Scripts::Minions {

using Progression::GameProgression;
using States::AwaitResourcesState;
using States::GatherResourcesState;
using States::TransportResourcesState;

namespace {
constexpr float kUnlimitedSpeed = std::numeric_limits<float>::max();
}

// Until Construct gives the level's, the worker has an empty stack and a default speed.
Minion::Minion()
    : _inventory(std::make_unique<Idler::IdlerInventory>()),
      _speed(std::make_unique<Abilities::Speed>(0.0f, kUnlimitedSpeed)),
      _unitTools(std::make_unique<Units::Tools::UnitTools>()) {
  _availableSources.reserve(4);
}

// Defaulted here because the unique_ptr members' types are only forward-declared in the header and
// must be complete to be deleted.
Minion::~Minion() = default;

// Also works before Construct has filled the cache. Gives null when the unit's config has another
// type, so callers supply their own fallback values.
Minion_Config* Minion::MinionConfig() const {
  if (Minion_Config* config = _minionConfig.Get()) return config;
  return dynamic_cast<Minion_Config*>(Config());
}

Money::ResourceType Minion::ResourceType() const {
  const Minion_Config* config = MinionConfig();
  return config ? config->ResourceType() : Money::ResourceType::Wood;
}

Buildings::Warehouses::Warehouse* Minion::ConnectedWarehouse() const { return _connectedWarehouse.Get(); }
Sources::Source* Minion::TargetSource() const { return _targetSource.Get(); }
MinionAwaitingPoints* Minion::AwaitingPoints() const { return _minionAwaitingPoints.Get(); }

bool Minion::WarehouseHasRoom() const {
  const Buildings::Warehouses::Warehouse* warehouse = _connectedWarehouse.Get();
  const Abilities::Resource* stock = warehouse ? warehouse->Resource() : nullptr;
  return stock != nullptr && !stock->IsMax();
}

void Minion::Construct(engine::IObjectResolver& objectResolver, Sources::SourcesContainer& sourcesContainer,
                       MinionAwaitingPoints& minionAwaitingPoints, Buildings::BuildingsContainer& buildingsContainer,
                       Units::Player::PlayerUnit& playerUnit) {
  _minionConfig = dynamic_cast<Minion_Config*>(Config());
  const Minion_Config* config = _minionConfig.Get();
  _objectResolver = &objectResolver;
  _sourcesContainer = &sourcesContainer;
  _minionAwaitingPoints = &minionAwaitingPoints;
  _playerUnit = &playerUnit;
  _checkForResourcesTimer = Core::Components::Timer([this] { CheckForResources(); },
                                                    config ? config->CheckForResourcesCooldown() : 0.5f);
  _agent = std::make_unique<Units::UnitAgent>(this, _navigationAgent.Get());
  _agent->SetStoppingDistance(config ? config->DistanceToStop() : 1.0f);
  _connectedWarehouse = buildingsContainer.GetWarehouse(ResourceType());
  // Loads _currentLevel, which the stack and the speed below are built from.
  UpdateData();

  Units::UnitAgent* agent = _agent.get();
  _inventory = std::make_unique<Idler::IdlerInventory>();
  // The velocity callback keeps a raw agent pointer. _inventory is declared after _agent and so
  // destroyed first; replacing _agent later would need a new Setup.
  _inventory->Setup(_inventoryPoint.Get(), _currentLevel.InventoryConfig(), [agent] { return agent->Velocity(); },
                    [] { return 0.0f; });
  _speed = std::make_unique<Abilities::Speed>(_currentLevel.Speed(), kUnlimitedSpeed);
  // The subscription belongs to this Speed object, so building another one means subscribing
  // again.
  _speedChanged = _speed->ValueChanged.Subscribe(this, &Minion::OnSpeedChanged);
  _agent->SetSpeed(_speed->CurrentValue());
  _unitTools = std::make_unique<Units::Tools::UnitTools>(objectResolver, *this,
                                                         config ? config->EnemiesMask() : engine::LayerMask{});
  _unitLookAt = std::make_unique<Units::UnitLookAt>(this, config ? config->LookAtSourceSpeed() : 5.0f, 0.0f);
  _unitLookAt->SetIsEnabled(false);
}

void Minion::InjectDependencies(engine::IObjectResolver& resolver) { resolver.InjectConstruct(*this); }

void Minion::UpdateData() {
  const Minion_Config* config = MinionConfig();
  // An empty list leaves a default record at id 1, since front() on it would be undefined.
  if (config == nullptr || config->Levels().empty()) {
    _currentLevel = MinionLevel{};
    _currentLevelId = 1;
    return;
  }
  if (const Progression::SaveKey* key = config->SaveKey()) {
    _currentLevel = GameProgression::GetLevelConfig(*key, config->Levels(), _currentLevelId);
  } else {
    _currentLevel = config->Levels().front();
    _currentLevelId = 1;
  }
}

void Minion::UpLevel() {
  const Minion_Config* config = MinionConfig();
  if (config == nullptr || config->Levels().empty()) return;
  const int count = static_cast<int>(config->Levels().size());
  // Ids start at 1. With three levels, id 2 gives 3, while id 3 gives clamp(4, 1, 3) = 3 and
  // returns below before anything is stored.
  const int next = std::clamp(_currentLevelId + 1, 1, count);
  if (next == _currentLevelId) return;
  if (const Progression::SaveKey* key = config->SaveKey()) GameProgression::SetLevel(*key, next);
  UpdateData();
  // Without a key the level lives only as long as the worker.
  if (config->SaveKey() == nullptr) {
    // UpdateData has just reset the level to 1, so the id worked out earlier is applied
    // afterwards; id 3 is index 2.
    _currentLevelId = next;
    _currentLevel = config->Levels()[static_cast<size_t>(next - 1)];
  }
  UpdateParameters();
}

void Minion::UpdateParameters() {
  if (_inventory) _inventory->ChangeConfig(_currentLevel.InventoryConfig());
  // Setup changes the Speed object in place, which keeps the subscription made in Construct.
  _speed->Setup(_currentLevel.Speed(), kUnlimitedSpeed);
  if (_agent) _agent->SetSpeed(_speed->CurrentValue());
}

void Minion::OnSpeedChanged(float) {
  if (_agent) _agent->SetSpeed(_speed->CurrentValue());
}

void Minion::Initialize() {
  if (_initialized) return;
  // Update dereferences the agent and the look-at unchecked, so a worker that skipped Construct
  // gets defaults here.
  if (!_agent) _agent = std::make_unique<Units::UnitAgent>(this, _navigationAgent.Get());
  if (!_unitLookAt) _unitLookAt = std::make_unique<Units::UnitLookAt>(this, 5.0f, 0.0f);

  _stateMachine.AddState<AwaitResourcesState>(*this);
  _stateMachine.AddState<GatherResourcesState>(*this);
  _stateMachine.AddState<TransportResourcesState>(*this);

  // A full warehouse, or one not built yet, keeps the worker waiting even with items on its back.
  _stateMachine.AddAnyTransition<AwaitResourcesState>([this] { return !WarehouseHasRoom(); });
  // Carries off a full stack, or a partial one when no source is left: two items and no target
  // start a delivery instead of a wait. With a full warehouse as well, the waiting condition above
  // also holds; it is registered first.
  _stateMachine.AddAnyTransition<TransportResourcesState>([this] {
    return !_inventory->HasEmptySlot() || (!_hasTarget && _inventory->GetBusySlotsCount() > 0);
  });
  // _hasTarget changes only when CheckForResources runs, so these switches follow the scan, not
  // the source itself.
  _stateMachine.AddTransition<AwaitResourcesState, GatherResourcesState>([this] { return _hasTarget; });
  _stateMachine.AddTransition<GatherResourcesState, AwaitResourcesState>([this] { return !_hasTarget; });
  _stateMachine.AddTransition<TransportResourcesState, AwaitResourcesState>([this] { return _allResourcesWasSpent; });
  _stateMachine.SetState<AwaitResourcesState>();
  _initialized = true;
}

void Minion::CheckForResources() {
  _availableSources.clear();
  const Sources::SourcesContainer* container = _sourcesContainer.Get();
  if (container != nullptr)
    for (Sources::Source* source : container->GetSources(ResourceType()))
      if (source != nullptr && source->CanHit()) _availableSources.emplace_back(source);

  const engine::Vector3 position = transform()->position();
  Sources::Source* nearest = nullptr;
  float best = 0;
  for (const engine::Ref<Sources::Source>& handle : _availableSources) {
    Sources::Source* source = handle.Get();
    const float distance = engine::Vector3::Distance(position, source->transform()->position());
    // The null test takes the first source whatever best holds. The strict comparison keeps the
    // earlier of equals: distances 5, 3, 3 pick the second.
    if (nearest == nullptr || distance < best) {
      nearest = source;
      best = distance;
    }
  }
  // With no hittable source both are cleared. Between scans _targetSource can turn null when its
  // object is destroyed, while _hasTarget still reads true.
  _targetSource = nearest;
  _hasTarget = nearest != nullptr;
}

void Minion::SetDestination(const engine::Vector3& position) {
  // Remembered even without an agent, so that SetLastDestination can send it once there is one.
  _lastDestination = position;
  if (_agent) _agent->SetDestination(position);
}

void Minion::SetLastDestination() {
  if (_lastDestination && _agent) _agent->SetDestination(*_lastDestination);
}

void Minion::Update() {
  if (!_initialized) return;
  // Ticked first, so a scan made in this frame already counts for the transitions run next.
  _checkForResourcesTimer.Tick(engine::Time::deltaTime());
  _stateMachine.Run();
  if (engine::Animator* animator = Animator())
    animator->SetFloat(Animations::AnimatorHashes::Movement, _agent->Velocity().magnitude());
  _unitLookAt->UpdateView();
}

}  // namespace Scripts::Minions
