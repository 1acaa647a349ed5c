/*
 * Sets an enemy up, runs its states and takes it down again, and keeps a registry of initialized
 * enemies with a cached list of their positions. Construct takes the injected objects and detaches
 * the health bar; Initialize then builds the abilities, death, look-at, inventory and states, each
 * after the parts it needs, and registers the enemy. Update runs the state machine before the
 * look-at, and LateUpdate moves the bar. RaiseEnemyRanAway settles an escape, and OnDestroy clears
 * up what is left and takes the enemy out of the registry.
 */
#include "Scripts/Units/EnemyUnit.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Abilities/Damage.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Abilities/Speed.h"
#include "Scripts/Attacks/Visitors/UnitAttackVisitor.h"
#include "Scripts/Buildings/Base/ResourceContainer.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Core/Components/VisibleStatusCallbacks.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Extensions/UnitExtensions.h"
#include "Scripts/HitMessages/HitMessage.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Markers/DirectionArrow.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Money/EconomyLedger.h"
#include "Scripts/UI/UiEnemyHealthDisplay.h"
#include "Scripts/UI/UiPlayerResources.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/Base/UnitView.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "Scripts/Units/Deaths/UnitDeath.h"
#include "Scripts/Units/Enemies/EnemyAnimator.h"
#include "Scripts/Units/Enemies/Impacts/EnemyImpactsManager.h"
#include "Scripts/Units/Enemies/StolenResources.h"
#include "Scripts/Units/EnemyDirectionArrowVisible.h"
#include "Scripts/Units/Enemies/EnemyDeath.h"
#include "Scripts/Units/Enemies/States/FindResourcesState.h"
#include "Scripts/Units/Enemies/States/RunAwayState.h"
#include "Scripts/Units/Enemies/States/StealResourcesState.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Spawner/EnemyRunAwayPoints.h"
#include "Scripts/Units/UnitAgent.h"
#include "Scripts/Units/UnitLookAt.h"

namespace Scripts::Units {

using Enemies::States::FindResourcesState;
using Enemies::States::RunAwayState;
using Enemies::States::StealResourcesState;

// Keeps the address of the world's transform change counter, so Positions can see with one
// comparison whether its cache is stale. The counter must outlive the registry.
EnemyUnitRegistry::EnemyUnitRegistry(engine::World& world)
    : _transformChanges(&engine::Transform::ChangeCount(world)) {
  _enemies.reserve(32);
}

void EnemyUnitRegistry::Add(EnemyUnit* enemy) {
  engine::Ref<EnemyUnit> handle(enemy);
  // A second Add of the same enemy is ignored, so the count stays right.
  if (std::find(_enemies.begin(), _enemies.end(), handle) == _enemies.end()) _enemies.push_back(handle);
  _packed = false;
}

void EnemyUnitRegistry::Remove(EnemyUnit* enemy) {
  // Erasing keeps the order of the others, but their indices shift, so the packed positions are
  // stale too.
  std::erase(_enemies, engine::Ref<EnemyUnit>(enemy));
  _packed = false;
}

const std::vector<engine::Vector3>& EnemyUnitRegistry::Positions() {
  // The cache holds only while no enemy was added or removed and the world's transform change
  // count is the same as when it was filled.
  if (_packed && _packedAt == *_transformChanges) return _positions;
  constexpr float kFar = std::numeric_limits<float>::infinity();
  _positions.clear();
  for (const engine::Ref<EnemyUnit>& handle : _enemies) {
    const EnemyUnit* enemy = handle.Get();
    // A handle whose enemy is gone still takes a place, so index i here matches index i in
    // Items(). Its infinite position keeps it out of any finite range.
    _positions.push_back(enemy ? enemy->transform()->position() : engine::Vector3(kFar, kFar, kFar));
  }
  _packedAt = *_transformChanges;
  _packed = true;
  return _positions;
}

// Until Initialize gives the config's, the enemy has default abilities and an empty stack.
EnemyUnit::EnemyUnit()
    : _damage(std::make_unique<Abilities::Damage>(Abilities::DamageSettings{})),
      _speed(std::make_unique<Abilities::Speed>(Abilities::SpeedSettings{})),
      _inventory(std::make_unique<Idler::IdlerInventory>()),
      _stolenResources(std::make_unique<Enemies::StolenResources>()) {}

// Defined here, where the types held by the unique_ptr members are complete.
EnemyUnit::~EnemyUnit() = default;

const std::vector<engine::Ref<EnemyUnit>>& EnemyUnit::AllEnemies() {
  return engine::World::Current().Service<EnemyUnitRegistry>().Items();
}

Markers::DirectionArrow* EnemyUnit::DirectionArrow() const { return _directionArrow.Get(); }
void EnemyUnit::SetDirectionArrow(Markers::DirectionArrow* arrow) { _directionArrow = arrow; }
Core::Components::VisibleStatusCallbacks* EnemyUnit::VisibleStatus() const { return _visibleStatus.Get(); }
EnemyDirectionArrowVisible* EnemyUnit::DirectionArrowVisible() const { return _directionArrowVisible.Get(); }
Buildings::Base::ResourceContainer* EnemyUnit::TargetResourceContainer() const { return _targetResourceContainer.Get(); }
void EnemyUnit::SetTargetResourceContainer(Buildings::Base::ResourceContainer* container) {
  _targetResourceContainer = container;
}
Base::Configs::EnemyConfig* EnemyUnit::EnemyConfig() const { return _enemyConfig.Get(); }
HitMessages::HitMessage* EnemyUnit::ExperienceMessageTemplate() const { return _experienceMessageTemplate.Get(); }
UI::UiEnemyHealthDisplay* EnemyUnit::HealthDisplay() const { return _healthDisplay.Get(); }
Enemies::Impacts::EnemyImpactsManager* EnemyUnit::EnemyImpactsManager() const { return _enemyImpactsManager.Get(); }
Scripts::Attacks::Visitors::UnitAttackVisitor* EnemyUnit::AttackVisitor() const { return _attackVisitor.Get(); }
Enemies::EnemyAnimator* EnemyUnit::EnemyAnimator() const { return _enemyAnimator.Get(); }
Buildings::ResourceContainers* EnemyUnit::ResourceContainers() const { return _resourceContainers.Get(); }
Spawner::EnemyRunAwayPoints* EnemyUnit::RunAwayPoints() const { return _enemyRunAwayPoints.Get(); }
Player::PlayerUnit* EnemyUnit::PlayerUnit() const { return _playerUnit.Get(); }
Core::GameSettings* EnemyUnit::GameSettings() const { return _gameSettings.Get(); }

void EnemyUnit::Construct(Buildings::ResourceContainers& resourceContainers, Spawner::EnemyRunAwayPoints& runAwayPoints,
                          Player::PlayerUnit& playerUnit, UI::UiPlayerResources& uiPlayerResources,
                          Markers::MarkersManager& markersManager, Core::GameSettings& gameSettings,
                          Levels::Game& game) {
  // Gives null for another kind of config; Initialize then tries once more and falls back to
  // defaults.
  _enemyConfig = dynamic_cast<Base::Configs::EnemyConfig*>(Config());
  _resourceContainers = &resourceContainers;
  _enemyRunAwayPoints = &runAwayPoints;
  _playerUnit = &playerUnit;
  _uiPlayerResources = &uiPlayerResources;
  _markersManager = &markersManager;
  _gameSettings = &gameSettings;
  _game = &game;
  // The bar floats in world space beside the enemy instead of turning with it.
  if (UI::UiEnemyHealthDisplay* display = _healthDisplay.Get()) {
    engine::Transform* bar = display->transform();
    // The offset must be read before the bar is detached, because its local position then becomes
    // its world position.
    _healthDisplayOffset = bar->localPosition();
    bar->SetParent(nullptr, true);
    bar->SetRotation(engine::Quaternion::identity);
    // From here LateUpdate moves the bar, and OnDestroy has to destroy it, since it is no longer a
    // child of the enemy.
    _hasHealthDisplay = true;
  }
  _agent = std::make_unique<UnitAgent>(this, _navigationAgent.Get());
}

void EnemyUnit::InjectDependencies(engine::IObjectResolver& resolver) { resolver.InjectConstruct(*this); }

void EnemyUnit::Initialize() {
  // A second call would replace the abilities under their subscribers and add the states again.
  if (_initialized) return;
  // Construct normally creates the agent; this covers an enemy that never went through it.
  if (!_agent) _agent = std::make_unique<UnitAgent>(this, _navigationAgent.Get());
  // An enemy set up without injection keeps its own config.
  if (!_enemyConfig) _enemyConfig = dynamic_cast<Base::Configs::EnemyConfig*>(Config());
  const Base::Configs::EnemyConfig* config = _enemyConfig.Get();
  const Core::GameSettings* settings = _gameSettings.Get();

  if (engine::GameObject* selection = _selectionView.Get()) selection->SetActive(false);
  if (UI::UiEnemyHealthDisplay* display = _healthDisplay.Get()) display->gameObject()->SetActive(false);
  // The callbacks stay off until the first theft, when the enemy gets its direction arrow.
  if (Core::Components::VisibleStatusCallbacks* status = _visibleStatus.Get()) status->SetEnabled(false);

  // Replaces the constructor's default, so it has to happen before the subscription to
  // ValueChanged below; a connection to the old object would hear nothing of later changes.
  _speed = std::make_unique<Abilities::Speed>(config ? config->SpeedSettings() : Abilities::SpeedSettings{});
  _damage = std::make_unique<Abilities::Damage>(config ? config->PlayerCollisionDamageSettings()
                                                       : Abilities::DamageSettings{});
  // A visitor on the enemy's own object wins over the one in the field.
  Scripts::Attacks::Visitors::UnitAttackVisitor* visitor =
      gameObject()->GetComponent<Scripts::Attacks::Visitors::UnitAttackVisitor>();
  _death = std::make_unique<Enemies::EnemyDeath>(*this, _playerUnit.Get(), _deathSettings,
                                                 visitor ? visitor : _attackVisitor.Get(), _game);
  _lookAt = std::make_unique<UnitLookAt>(this, settings ? settings->LookAtTargetSpeed() : kLookAtTargetSpeed,
                                         config ? config->LookAtPlayerYOffset() : 0.0f);
  _stolenResources = std::make_unique<Enemies::StolenResources>();
  Idler::IdlerInventoryPoint* point = _inventoryPoint.Get();
  const Base::UnitViewManager* viewManager = ViewManager();
  // The carried stack hangs on the current view, so it moves with the model. Keeping the world
  // position avoids a jump when the parent changes.
  if (Base::UnitView* view = viewManager ? viewManager->CurrentView() : nullptr; point && view)
    point->transform()->SetParent(view->transform(), true);
  _inventory = std::make_unique<Idler::IdlerInventory>();
  // The inventory's callback keeps this raw pointer, so the agent must not be replaced while the
  // inventory can still ask for its velocity.
  UnitAgent* agent = _agent.get();
  _inventory->Setup(point, config ? config->InventoryConfig() : nullptr, [agent] { return agent->Velocity(); },
                    [] { return 0.0f; });

  _agent->SetStoppingDistance(config ? config->DistanceToStopAgent() : 0.1f);
  // Set by hand once, because the subscription reports only later changes.
  _agent->SetSpeed(_speed->CurrentValue());
  _speedChanged = _speed->ValueChanged.Subscribe(this, &EnemyUnit::OnSpeedChanged);

  // The states read the config and settings in their constructors, so those must be in place by
  // now. All three are added before the first is entered, because FindResourcesState goes straight
  // to RunAwayState when there is nothing to steal. Its OnEnter also uses the agent, look-at and
  // death made above.
  _stateMachine.AddState<FindResourcesState>(*this);
  _stateMachine.AddState<StealResourcesState>(*this);
  _stateMachine.AddState<RunAwayState>(*this);
  _stateMachine.SetTransitionsEnabled(false);
  _stateMachine.SetState<FindResourcesState>();

  SetupHealthDisplay();

  EnemyUnitRegistry& registry = engine::World::Current().Service<EnemyUnitRegistry>();
  // Registered late, so code that walks the registry finds the enemy with its abilities and states
  // built, and the count announced below includes it.
  registry.Add(this);
  _initialized = true;
  Extensions::UnitExtensions::RaiseEnemiesCountChanged(registry.Count());
}

void EnemyUnit::SetupHealthDisplay() {
  UI::UiEnemyHealthDisplay* display = _healthDisplay.Get();
  if (display == nullptr) return;
  _healthChanged = Health().ValueChanged.Subscribe(this, &EnemyUnit::OnHealthChanged);
  // Fills the bar with the starting health; the subscription only brings later changes.
  display->UpdateImmediate(Health());
  display->SetCanShow(true);
}

// The argument is ignored and the current value read instead, so the agent gets the speed with its
// modifiers.
void EnemyUnit::OnSpeedChanged(float) {
  if (_agent) _agent->SetSpeed(_speed->CurrentValue());
}

void EnemyUnit::OnHealthChanged(float) {
  if (UI::UiEnemyHealthDisplay* display = _healthDisplay.Get()) display->UpdateDisplay(Health());
}

void EnemyUnit::Update() {
  // Once destruction has begun, no state may steal, move or switch any more.
  if (_inDestroying) return;
  _stateMachine.Run();
  if (_lookAt) _lookAt->UpdateView();
}

// Runs after Update, so the bar follows this frame's movement. An enemy at (4, 0, 2) with an
// offset of (0, 2, 0) puts it at (4, 2, 2).
void EnemyUnit::LateUpdate() {
  if (!_hasHealthDisplay) return;
  if (UI::UiEnemyHealthDisplay* display = _healthDisplay.Get())
    display->transform()->SetLocalPosition(transform()->localPosition() + _healthDisplayOffset);
}

void EnemyUnit::RaiseEnemyRanAway() {
  // What he carries leaves with him.
  for (const Idler::IdlerItemSlot& slot : Inventory().Slots())
    if (Idler::IdlerItem* item = slot.Item(); item && !item->Spent()) {
      // The mark keeps an item from being noted as lost twice; each item counts as one unit.
      item->MarkSpent();
      Money::EconomyLedger::Note(Money::EconomyFlow::Lost, item->ResourceType(), 1, "escape", GetInstanceID());
    }
  DisposeHealthDisplay();
  // Emptied before the registry check, so this enemy no longer lists stolen items when
  // CheckForRanOut runs. ReleaseStolenResources keeps the same order.
  _stolenResources->Clear();
  if (Buildings::ResourceContainers* registry = _resourceContainers.Get()) registry->CheckForRanOut();
  // Invoked last, so listeners meet an enemy whose losses are noted and whose list is empty.
  // RunAwayState destroys the object right after this call.
  RanAway.Invoke(this);
}

void EnemyUnit::ReleaseStolenResources() {
  // An enemy that stole nothing, or has already released its items, doesn't trigger another check.
  if (_stolenResources->StolenResourcesList().empty()) return;
  _stolenResources->Clear();
  if (Buildings::ResourceContainers* registry = _resourceContainers.Get()) registry->CheckForRanOut();
}

void EnemyUnit::DisposeHealthDisplay() {
  // Disconnected first, so a later health change doesn't reach a bar that is being destroyed. The
  // cleared flag stops LateUpdate from moving it and OnDestroy from disposing of it again.
  _healthChanged.Disconnect();
  _hasHealthDisplay = false;
  if (UI::UiEnemyHealthDisplay* display = _healthDisplay.Get()) engine::Object::Destroy(display->gameObject());
}

void EnemyUnit::Select() {
  if (engine::GameObject* selection = _selectionView.Get()) selection->SetActive(true);
}

void EnemyUnit::Unselect() {
  if (engine::GameObject* selection = _selectionView.Get()) selection->SetActive(false);
}

void EnemyUnit::RemoveDirectionArrow() {
  // Clearing the flag makes a repeated call harmless to the arrow, so OnDestroy can call this even
  // if the arrow was removed before.
  if (!_hasDirectionArrow) return;
  _hasDirectionArrow = false;
  if (Markers::DirectionArrow* arrow = _directionArrow.Get()) arrow->HideAndDestroy();
}

void EnemyUnit::OnDestroy() {
  RemoveDirectionArrow();
  // Taken out of the enemy's hierarchy, the bar would otherwise outlive an enemy removed without dying.
  if (_hasHealthDisplay) DisposeHealthDisplay();
  // The registry may already be gone here, in which case the count is announced as 0. Otherwise
  // the enemy is removed first, so the count no longer includes it.
  EnemyUnitRegistry* registry = engine::World::Current().FindService<EnemyUnitRegistry>();
  if (registry) registry->Remove(this);
  Extensions::UnitExtensions::RaiseEnemiesCountChanged(registry ? registry->Count() : 0);
}

engine::NavMeshAgent* EnemyUnit::NavigationAgent() const { return _navigationAgent.Get(); }
engine::Collider* EnemyUnit::GetCollider() const { return _collider.Get(); }
engine::GameObject* EnemyUnit::SelectionView() const { return _selectionView.Get(); }
Idler::IdlerInventoryPoint* EnemyUnit::InventoryPoint() const { return _inventoryPoint.Get(); }

}  // namespace Scripts::Units
