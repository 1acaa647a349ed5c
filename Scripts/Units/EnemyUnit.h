#pragma once
// A thieving enemy. Initialised enemies are listed in the world's EnemyUnitRegistry (AllEnemies) in
// initialisation order until their object is destroyed. It walks to stocked containers, steals into
// the stack on its back and runs for the nearest exit; only its three states switch its state.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Fwd.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/FSM/StateMachine.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/Fwd.h"
#include "Engine/Physics/Fwd.h"
#include "Scripts/Abilities/Fwd.h"
#include "Scripts/Attacks/Fwd.h"
#include "Scripts/Core/Fwd.h"
#include "Scripts/HitMessages/Fwd.h"
#include "Scripts/Markers/Fwd.h"
#include "Scripts/UI/Fwd.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Units/Enemies/EnemyDeathSettings.h"
#include "Scripts/Units/Fwd.h"

namespace Scripts::Idler {
class IdlerInventory;
class IdlerInventoryPoint;
}  // namespace Scripts::Idler
namespace Scripts::Buildings {
class ResourceContainers;
}
namespace Scripts::Buildings::Base {
class ResourceContainer;
}
namespace Scripts::Core {
class GameSettings;
}
namespace Scripts::HitMessages {
class HitMessage;
}
namespace Scripts::Levels {
class Game;
}
namespace Scripts::Markers {
class MarkersManager;
}
namespace Scripts::UI {
class UiEnemyHealthDisplay;
class UiPlayerResources;
}  // namespace Scripts::UI
namespace Scripts::Units::Base::Configs {
class EnemyConfig;
}
namespace Scripts::Units::Enemies {
class EnemyAnimator;
}
namespace Scripts::Units::Enemies::Impacts {
class EnemyImpactsManager;
}
namespace Scripts::Units::Player {
class PlayerUnit;
}
namespace Scripts::Units::Spawner {
class EnemyRunAwayPoints;
}

namespace Scripts::Units {

class EnemyUnit;
// Its header includes this one; code that walks EnemyUnit's fields includes it too.
class EnemyDirectionArrowVisible;

class EnemyUnitRegistry : public engine::WorldService {
 public:
  explicit EnemyUnitRegistry(engine::World& world);
  const std::vector<engine::Ref<EnemyUnit>>& Items() const { return _enemies; }
  void Add(EnemyUnit* enemy);
  void Remove(EnemyUnit* enemy);
  int Count() const { return static_cast<int>(_enemies.size()); }
  // The world positions of Items(), index for index, for the target searches that scan every enemy
  // each frame; a destroyed enemy's is infinitely far. Read again once any transform of the world
  // has changed since, or the list has, so it is never stale.
  const std::vector<engine::Vector3>& Positions();

 private:
  std::vector<engine::Ref<EnemyUnit>> _enemies;
  std::vector<engine::Vector3> _positions;
  const uint64_t* _transformChanges;
  uint64_t _packedAt = 0;
  bool _packed = false;
};

class EnemyUnit : public Base::Unit, public engine::IInjectable {
 public:
  // The look-at turn speed when there are no game settings.
  static constexpr float kLookAtTargetSpeed = 5;

  EnemyUnit();
  ~EnemyUnit() override;

  // The current world's initialised, not yet destroyed enemies.
  static const std::vector<engine::Ref<EnemyUnit>>& AllEnemies();

  // Injection when the factory makes the enemy from its template.
  void Construct(Buildings::ResourceContainers& resourceContainers, Spawner::EnemyRunAwayPoints& runAwayPoints,
                 Player::PlayerUnit& playerUnit, UI::UiPlayerResources& uiPlayerResources,
                 Markers::MarkersManager& markersManager, Core::GameSettings& gameSettings, Levels::Game& game);
  // Out of line: the collaborators' types are complete only there.
  void InjectDependencies(engine::IObjectResolver& resolver) override;
  // After the factory put the wave's config in place: abilities, death, stack, states (finding
  // first), health display; then joins AllEnemies and reports the new enemy count.
  void Initialize();

  // Set while the enemy is being removed; it must not act any more.
  bool InDestroying() const { return _inDestroying; }
  void SetInDestroying(bool value) { _inDestroying = value; }

  engine::StateMachine<EnemyUnit>& StateMachine() { return _stateMachine; }
  UnitAgent* Agent() const { return _agent.get(); }
  UnitLookAt* LookAt() const { return _lookAt.get(); }
  // None before Initialize.
  Deaths::UnitDeath* Death() const { return _death.get(); }
  Abilities::Damage& Damage() const { return *_damage; }
  Abilities::Speed& Speed() const { return *_speed; }
  Idler::IdlerInventory& Inventory() const { return *_inventory; }
  Enemies::StolenResources& StolenResources() const { return *_stolenResources; }

  Buildings::Base::ResourceContainer* TargetResourceContainer() const;
  void SetTargetResourceContainer(Buildings::Base::ResourceContainer* container);
  bool HasTarget() const { return _hasTarget; }
  void SetHasTarget(bool value) { _hasTarget = value; }

  bool HasDirectionArrow() const { return _hasDirectionArrow; }
  void SetHasDirectionArrow(bool value) { _hasDirectionArrow = value; }
  Markers::DirectionArrow* DirectionArrow() const;
  void SetDirectionArrow(Markers::DirectionArrow* arrow);
  // Hides and destroys the arrow, if any.
  void RemoveDirectionArrow();

  // The template's own config (the wave's config is the unit's Config); none when not an enemy config.
  Base::Configs::EnemyConfig* EnemyConfig() const;
  const Enemies::EnemyDeathSettings& DeathSettings() const { return _deathSettings; }
  HitMessages::HitMessage* ExperienceMessageTemplate() const;
  const engine::Vector3& ExperienceMessageOffset() const { return _experienceMessageOffset; }
  engine::NavMeshAgent* NavigationAgent() const;
  engine::Collider* GetCollider() const override;
  engine::GameObject* SelectionView() const;
  UI::UiEnemyHealthDisplay* HealthDisplay() const;
  Enemies::Impacts::EnemyImpactsManager* EnemyImpactsManager() const;
  Idler::IdlerInventoryPoint* InventoryPoint() const;
  Scripts::Attacks::Visitors::UnitAttackVisitor* AttackVisitor() const;
  Enemies::EnemyAnimator* EnemyAnimator() const;
  Core::Components::VisibleStatusCallbacks* VisibleStatus() const;
  EnemyDirectionArrowVisible* DirectionArrowVisible() const;

  // The collaborators given at injection; none without it.
  Buildings::ResourceContainers* ResourceContainers() const;
  Spawner::EnemyRunAwayPoints* RunAwayPoints() const;
  Player::PlayerUnit* PlayerUnit() const;
  UI::UiPlayerResources* UiPlayerResources() const { return _uiPlayerResources; }
  Markers::MarkersManager* MarkersManager() const { return _markersManager; }
  Core::GameSettings* GameSettings() const;
  Levels::Game* Game() const { return _game; }

  // The escape: the health display goes, the stolen list is emptied, the registry checks whether
  // anything is left, then RanAway. The caller destroys the enemy.
  void RaiseEnemyRanAway();
  // The enemy leaves play (its dead body goes): what it stole stops counting as in play, and when it
  // carried something the registry checks whether anything is left.
  void ReleaseStolenResources();
  void DisposeHealthDisplay();
  // The hero's aim shows or hides the selection ring.
  void Select();
  void Unselect();

  engine::Event<EnemyUnit*> RanAway;

  void Update() override;
  void LateUpdate() override;
  // Hides and destroys its arrow and its health display, leaves AllEnemies and reports the new count.
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    Unit::Fields(v);
    v("_deathSettings", _deathSettings);
    v("_experienceMessageTemplate", _experienceMessageTemplate);
    v("_experienceMessageOffset", _experienceMessageOffset);
    v("_navigationAgent", _navigationAgent);
    v("_collider", _collider);
    v("_selectionView", _selectionView);
    v("_healthDisplay", _healthDisplay);
    v("_enemyImpactsManager", _enemyImpactsManager);
    v("_inventoryPoint", _inventoryPoint);
    v("_attackVisitor", _attackVisitor);
    v("_enemyAnimator", _enemyAnimator);
    v("_visibleStatus", _visibleStatus);
    v("_directionArrowVisible", _directionArrowVisible);
  }

 private:
  void SetupHealthDisplay();
  void OnSpeedChanged(float);
  void OnHealthChanged(float);

  Enemies::EnemyDeathSettings _deathSettings;
  engine::Ref<HitMessages::HitMessage> _experienceMessageTemplate;
  engine::Vector3 _experienceMessageOffset;
  engine::Ref<engine::NavMeshAgent> _navigationAgent;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<engine::GameObject> _selectionView;
  engine::Ref<UI::UiEnemyHealthDisplay> _healthDisplay;
  engine::Ref<Enemies::Impacts::EnemyImpactsManager> _enemyImpactsManager;
  engine::Ref<Idler::IdlerInventoryPoint> _inventoryPoint;
  engine::Ref<Scripts::Attacks::Visitors::UnitAttackVisitor> _attackVisitor;
  engine::Ref<Enemies::EnemyAnimator> _enemyAnimator;
  engine::Ref<Core::Components::VisibleStatusCallbacks> _visibleStatus;
  engine::Ref<EnemyDirectionArrowVisible> _directionArrowVisible;

  engine::StateMachine<EnemyUnit> _stateMachine;
  engine::Ref<Base::Configs::EnemyConfig> _enemyConfig;
  engine::Ref<Buildings::ResourceContainers> _resourceContainers;
  engine::Ref<Spawner::EnemyRunAwayPoints> _enemyRunAwayPoints;
  engine::Ref<Player::PlayerUnit> _playerUnit;
  // Plain objects of the game scope, which outlives its enemies.
  UI::UiPlayerResources* _uiPlayerResources = nullptr;
  Markers::MarkersManager* _markersManager = nullptr;
  Levels::Game* _game = nullptr;
  engine::Ref<Core::GameSettings> _gameSettings;
  engine::Vector3 _healthDisplayOffset;
  bool _hasHealthDisplay = false;

  std::unique_ptr<UnitAgent> _agent;
  std::unique_ptr<Deaths::UnitDeath> _death;
  std::unique_ptr<UnitLookAt> _lookAt;
  std::unique_ptr<Abilities::Damage> _damage;
  std::unique_ptr<Abilities::Speed> _speed;
  std::unique_ptr<Idler::IdlerInventory> _inventory;
  std::unique_ptr<Enemies::StolenResources> _stolenResources;
  engine::Ref<Buildings::Base::ResourceContainer> _targetResourceContainer;
  bool _hasTarget = false;
  bool _inDestroying = false;
  bool _initialized = false;
  bool _hasDirectionArrow = false;
  engine::Ref<Markers::DirectionArrow> _directionArrow;
  engine::ScopedConnection _speedChanged;
  engine::ScopedConnection _healthChanged;
};

}  // namespace Scripts::Units
