#pragma once
// A bought worker that gathers one stored resource on its own: it walks to the nearest source of its
// resource that can be hit, swings its tool there until its stack is full, carries the items to its
// warehouse's drop points and hands them in one by one. While its warehouse is full (or not built)
// it waits at its waiting point.
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/FSM/StateMachine.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Scripts/Core/Components/Timer.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Minions/MinionLevel.h"
#include "Scripts/Money/ResourceType.h"
#include "Scripts/Units/Base/Unit.h"

namespace Scripts::Abilities {
class Speed;
}
namespace Scripts::Buildings {
class BuildingsContainer;
}
namespace Scripts::Buildings::Warehouses {
class Warehouse;
}
namespace Scripts::Idler {
class IdlerInventory;
}
namespace Scripts::Sources {
class Source;
class SourcesContainer;
}  // namespace Scripts::Sources
namespace Scripts::Units {
class UnitAgent;
class UnitLookAt;
}  // namespace Scripts::Units
namespace Scripts::Units::Player {
class PlayerUnit;
}
namespace Scripts::Units::Tools {
class UnitTools;
}

namespace Scripts::Minions {

class Minion_Config;
class MinionAwaitingPoints;

class Minion : public Units::Base::Unit, public engine::IInjectable {
 public:
  Minion();
  ~Minion() override;

  // Injection when the container makes the worker from its template.
  void Construct(engine::IObjectResolver& objectResolver, Sources::SourcesContainer& sourcesContainer,
                 MinionAwaitingPoints& minionAwaitingPoints, Buildings::BuildingsContainer& buildingsContainer,
                 Units::Player::PlayerUnit& playerUnit);
  void InjectDependencies(engine::IObjectResolver& resolver) override;
  // Builds the state machine and starts waiting.
  void Initialize();

  // The level record and id from the stored level, clamped to the level list.
  void UpdateData();
  // One level up, stored; the stack gains the new level's slots and the speed follows.
  void UpLevel();

  void SetDestination(const engine::Vector3& position);
  void SetLastDestination();
  const std::optional<engine::Vector3>& LastDestination() const { return _lastDestination; }

  // Rescans the hittable sources of its resource and targets the nearest.
  void CheckForResources();

  // The cached config, else the unit config when it is a worker's.
  Minion_Config* MinionConfig() const;
  Money::ResourceType ResourceType() const;
  Buildings::Warehouses::Warehouse* ConnectedWarehouse() const;
  Sources::Source* TargetSource() const;
  bool HasTarget() const { return _hasTarget; }
  bool AllResourcesWasSpent() const { return _allResourcesWasSpent; }
  void SetAllResourcesWasSpent(bool value) { _allResourcesWasSpent = value; }
  int CurrentLevelId() const { return _currentLevelId; }
  const MinionLevel& CurrentLevel() const { return _currentLevel; }
  // The worker's own warehouse can take one more item: built, and below its capacity.
  bool WarehouseHasRoom() const;

  Units::Tools::UnitTools& UnitTools() const { return *_unitTools; }
  Idler::IdlerInventory& Inventory() const { return *_inventory; }
  Units::UnitAgent& Agent() const { return *_agent; }
  Abilities::Speed& Speed() const { return *_speed; }
  Units::UnitLookAt& UnitLookAt() const { return *_unitLookAt; }
  engine::StateMachine<Minion>& StateMachine() { return _stateMachine; }
  engine::NavMeshAgent* NavigationAgent() const { return _navigationAgent.Get(); }
  MinionAwaitingPoints* AwaitingPoints() const;

  void Update() override;

  template <class V>
  void Fields(V& v) {
    Unit::Fields(v);
    v("_inventoryPoint", _inventoryPoint);
    v("_navigationAgent", _navigationAgent);
  }

 private:
  void UpdateParameters();
  void OnSpeedChanged(float);

  engine::Ref<Idler::IdlerInventoryPoint> _inventoryPoint;
  engine::Ref<engine::NavMeshAgent> _navigationAgent;

  engine::StateMachine<Minion> _stateMachine;
  std::vector<engine::Ref<Sources::Source>> _availableSources;
  engine::Ref<Minion_Config> _minionConfig;
  engine::Ref<Sources::SourcesContainer> _sourcesContainer;
  engine::Ref<MinionAwaitingPoints> _minionAwaitingPoints;
  engine::Ref<Buildings::Warehouses::Warehouse> _connectedWarehouse;
  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  // The game scope's container, which outlives the scene's workers.
  engine::IObjectResolver* _objectResolver = nullptr;
  Core::Components::Timer _checkForResourcesTimer;
  std::optional<engine::Vector3> _lastDestination;
  engine::Ref<Sources::Source> _targetSource;
  bool _hasTarget = false;
  bool _allResourcesWasSpent = false;
  bool _initialized = false;
  int _currentLevelId = 1;
  MinionLevel _currentLevel;

  std::unique_ptr<Units::UnitAgent> _agent;
  std::unique_ptr<Idler::IdlerInventory> _inventory;
  std::unique_ptr<Abilities::Speed> _speed;
  std::unique_ptr<Units::Tools::UnitTools> _unitTools;
  std::unique_ptr<Units::UnitLookAt> _unitLookAt;
  engine::ScopedConnection _speedChanged;
};

}  // namespace Scripts::Minions
