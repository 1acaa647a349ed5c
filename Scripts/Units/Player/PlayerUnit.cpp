/*
 * Assembles the hero from his parts and drives them each frame. The constructor fills every part
 * with a bare version, OnAwake rebuilds those that need the config, the saved data or scene
 * objects, and Construct adds the ones that need injected services. Run then ticks target search,
 * movement, states, view and inventory in a fixed order. The target search sets _hasTarget, which
 * alone switches the state machine between the default and the attack state.
 */
#include "Scripts/Units/Player/PlayerUnit.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Abilities/Experience.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Abilities/Speed.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Movables/CapsuleMovable.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Scripts/Units/Base/UnitView.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerMovement.h"
#include "Scripts/Units/Player/PlayerMovementSettings.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/Player/PlayerViewController.h"
#include "Scripts/Units/Player/States/AttackEnemyState.h"
#include "Scripts/Units/Player/States/DefaultState.h"
#include "Scripts/Units/Player/TemporaryUpgrades.h"
#include "Scripts/Units/Tools/UnitTools.h"
#include "Scripts/Units/UnitFinders/EnemyFinder.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"

namespace Scripts::Units::Player {

using Animations::AnimationShortCuts;

namespace {
// A hero without a config walks with these.
const PlayerMovementSettings kDefaultMovementSettings{};
}  // namespace

// Nothing from the scene or the config is used yet, so the parts get null or default arguments.
// They exist from here on, which lets the accessors dereference them without a check.
PlayerUnit::PlayerUnit()
    : _movable(std::make_unique<Core::Movables::CapsuleMovable>(nullptr)),
      _movement(std::make_unique<PlayerMovement>(*this)),
      _viewController(std::make_unique<PlayerViewController>(*this)),
      _speed(std::make_unique<Abilities::Speed>(Abilities::SpeedSettings{})),
      _inventory(std::make_unique<Idler::IdlerInventory>()),
      _experience(std::make_unique<Abilities::Experience>(0.0f, 1.0f)),
      _temporaryUpgrades(std::make_unique<Player::TemporaryUpgrades>(*this)),
      _weaponAttack(std::make_unique<Weapons::UnitWeaponAttack>(nullptr, *this)),
      _unitTools(std::make_unique<Tools::UnitTools>(nullptr, *this, engine::LayerMask{})),
      _resources(std::make_unique<PlayerResources>()) {}

// Defaulted here, where the includes complete the owned types; unique_ptr needs that to delete
// them.
PlayerUnit::~PlayerUnit() = default;

void PlayerUnit::OnAwake() {
  // Stays null when the config is missing or of another type; the steps below then fall back or
  // are left out.
  _playerConfig = dynamic_cast<Base::Configs::PlayerConfig*>(Config());
  Base::Configs::PlayerConfig* config = _playerConfig.Get();
  _enemyFinder = std::make_unique<UnitFinders::EnemyFinder>(transform(), this);
  // Without a config the hero never aims, so nothing searches.
  if (config) _findTargetTimer = Core::Components::Timer([this] { FindTarget(); }, config->CheckForEnemiesCooldown());
  // Replaces the part made in the constructor, which is deleted here. A reference to the movable,
  // resources, upgrades or speed taken before this method dangles afterwards, so fetch them again.
  _movable = std::make_unique<Core::Movables::CapsuleMovable>(_capsuleController.Get());

  // Loading comes before the parts below, because the crystals, the speed and the inventory
  // settings are all derived from the saved data. Without a save key the default data is used.
  if (config && config->SaveKey()) _playerData = Progression::GameProgression::LoadData<Progression::PlayerData>(*config->SaveKey());
  _playerData.SetPlayer(this, config);
  _resources = std::make_unique<PlayerResources>(_playerData.Money());
  _temporaryUpgrades = std::make_unique<Player::TemporaryUpgrades>(*this, _temporaryUpgradeEffect);
  if (config) _speed = std::make_unique<Abilities::Speed>(config->GetCurrentSpeedSettings(_playerData));

  _regularEquipmentData.clear();
  for (const engine::Ref<engine::Transform>& equipment : _towerDefenceEquipment) {
    engine::Transform* t = equipment.Get();
    if (t == nullptr) continue;
    t->gameObject()->SetActive(false);
    // The scale is remembered because the show and hide animations change it; both later work from
    // this value.
    _regularEquipmentData.push_back({equipment, t->localScale()});
  }

  // The inventory is set up in place, not replaced. The two callbacks capture this, which holds
  // because the hero owns the inventory.
  _inventory->Setup(_inventoryPoint.Get(), config ? config->GetCurrentInventoryConfig(_playerData) : nullptr,
                    [this] { return GetVelocity(); }, [this] { return GetDeltaRotationAngle(); });
}

void PlayerUnit::InjectDependencies(engine::IObjectResolver& resolver) { resolver.InjectConstruct(*this); }

// Relies on OnAwake having run: _playerConfig is set there, and without it the masks and the state
// machine are left out.
void PlayerUnit::Construct(engine::IObjectResolver& container, Core::GameSettings& gameSettings,
                           Core::Services::InputService::Interfaces::IInputService& inputService,
                           Progression::SaveSystem& saveSystem) {
  // From here on movement has input and game settings; the constructor's version had neither.
  _movement = std::make_unique<PlayerMovement>(*this, gameSettings, inputService);
  Base::Configs::PlayerConfig* config = _playerConfig.Get();
  // The weapon holder stays the same object, so that whoever listens to it already keeps listening.
  _weaponAttack->SetContainer(&container);
  if (config) _weaponAttack->SetLayerMask(config->EnemiesMask());
  _unitTools = std::make_unique<Tools::UnitTools>(container, *this, config ? config->SourceMask() : engine::LayerMask{});
  _saveSystem = &saveSystem;
  // Paired with Unregister in OnDestroy.
  saveSystem.Register(this);
  if (config) BuildStateMachine(*config);
}

void PlayerUnit::BuildStateMachine(Base::Configs::PlayerConfig& config) {
  // Injected once per hero; a second injection keeps the machine it has.
  if (_stateMachine.CurrentState() != nullptr) return;
  _stateMachine.AddState<States::DefaultState>(*this, config);
  // The state asks for the target through a callback and so sees each new search result, not the
  // enemy that was current when the machine was built.
  _stateMachine.AddState<States::AttackEnemyState>(*this, config, [this] { return GetTarget(); });
  _stateMachine.AddTransition<States::DefaultState, States::AttackEnemyState>([this] { return _hasTarget; });
  _stateMachine.AddTransition<States::AttackEnemyState, States::DefaultState>([this] { return !_hasTarget; });
  _stateMachine.SetState<States::DefaultState>();
}

void PlayerUnit::Run(float deltaTime) {
  // Order matters: the search comes before the state machine, so a target found now can switch the
  // state in the same frame, and movement comes before the inventory, which reads the velocity
  // through its callback.
  _findTargetTimer.Tick(deltaTime);
  _movement->Move(deltaTime);
  _stateMachine.Run();
  _viewController->UpdateView(deltaTime);
  _inventory->Run(deltaTime);
}

const PlayerMovementSettings& PlayerUnit::MovementSettings() const {
  const Base::Configs::PlayerConfig* config = _playerConfig.Get();
  // Both branches give an object that outlives the call, so returning a reference works without a
  // config too.
  return config ? config->MovementSettings() : kDefaultMovementSettings;
}

// Null when there is no view manager or it has no current view, so callers must check.
engine::Transform* PlayerUnit::ViewTransform() const {
  const Base::UnitViewManager* viewManager = ViewManager();
  Base::UnitView* view = viewManager ? viewManager->CurrentView() : nullptr;
  return view ? view->transform() : nullptr;
}

EnemyUnit* PlayerUnit::GetTarget() const { return _currentTarget.Get(); }

void PlayerUnit::FindTarget() {
  // Without a weapon the hero must not aim, so the flag is cleared and no search is made.
  if (!_weaponAttack->HasWeapon()) {
    _hasTarget = false;
    return;
  }
  EnemyUnit* target = nullptr;
  // The flag and the target are set together from one search and stay until the next one, one
  // cooldown later.
  _hasTarget = _enemyFinder && _enemyFinder->TryFindUnit(target);
  _currentTarget = target;
}

// Applies the given config to the existing parts, so references to them stay valid. It is not
// stored: UpdateSpeed and UpdateInventory go on reading _playerConfig.
void PlayerUnit::Configure(Base::Configs::PlayerConfig& config) {
  Health().Setup(config.HealthSettings());
  _speed->Setup(config.GetCurrentSpeedSettings(_playerData));
  _inventory->ChangeConfig(config.GetCurrentInventoryConfig(_playerData));
}

// Recomputes speed from the config and the current player data; call it after a change to that
// data. UpdateInventory does the same for the stack.
void PlayerUnit::UpdateSpeed() {
  if (const Base::Configs::PlayerConfig* config = _playerConfig.Get()) _speed->Setup(config->GetCurrentSpeedSettings(_playerData));
}

void PlayerUnit::UpdateInventory() {
  if (const Base::Configs::PlayerConfig* config = _playerConfig.Get())
    _inventory->ChangeConfig(config->GetCurrentInventoryConfig(_playerData));
}

void PlayerUnit::ResetAbilities() {
  _speed->Reset();
  Health().Reset();
}

void PlayerUnit::SaveData() {
  const Base::Configs::PlayerConfig* config = _playerConfig.Get();
  if (!config || !config->SaveKey()) return;
  // The wallet holds the live amount and the data only a copy, so it is brought up to date before
  // writing. Of the resources only crystals are stored here.
  _playerData.SetMoney(_resources->Crystals().Value());
  Progression::GameProgression::SaveData(*config->SaveKey(), _playerData);
}

void PlayerUnit::OnDestroy() {
  // Keeps the save system from calling a destroyed hero. The Ref allows for a save system that is
  // already gone or was never injected.
  if (Progression::SaveSystem* saveSystem = _saveSystem.Get()) saveSystem->Unregister(this);
  _saveSystem.Reset();
}

void PlayerUnit::EnableTowerDefenceEquipment() {
  for (const RegularTransformData& data : _regularEquipmentData) {
    engine::Transform* t = data.transform.Get();
    if (t == nullptr) continue;
    // The callback runs long after the loop, so it takes its own Ref and scale instead of the
    // loop's reference into the vector.
    engine::Ref<engine::Transform> target = data.transform;
    const engine::Vector3 scale = data.scale;
    // Grows each piece to its remembered scale in 0.4 s and only then pops it, as both animate the
    // same scale.
    AnimationShortCuts::EnableAnimation(t, scale, 0.4f).SetEase(engine::Ease::InOutCirc).OnComplete([target, scale] {
      if (engine::Transform* equipment = target.Get())
        AnimationShortCuts::PopEffect(equipment, scale, 1.1f, 0.1f, true, 8, engine::Ease::InOutCirc);
    });
  }
}

void PlayerUnit::DisableTowerDefenceEquipment() {
  for (const RegularTransformData& data : _regularEquipmentData) {
    engine::Transform* t = data.transform.Get();
    if (t == nullptr) continue;
    engine::Ref<engine::Transform> target = data.transform;
    // The reverse order: a pop first, then the 0.3 s hide once it is complete. The Ref covers
    // equipment destroyed in between.
    AnimationShortCuts::PopEffect(t, data.scale, 1.1f, 0.1f, true, 2, engine::Ease::InOutCirc).OnComplete([target] {
      if (engine::Transform* equipment = target.Get()) AnimationShortCuts::DisableAnimation(equipment, 0.3f);
    });
  }
}

Base::Configs::PlayerConfig* PlayerUnit::PlayerConfig() const { return _playerConfig.Get(); }
Core::Movables::IMovable& PlayerUnit::Movable() const { return *_movable; }
Player::PlayerAnimator* PlayerUnit::PlayerAnimator() const { return _playerAnimator.Get(); }
Weapons::Weapon* PlayerUnit::CurrentWeapon() const { return _weaponAttack->CurrentWeapon(); }
// This is the movement's Direction, not a speed measured from the change in position.
engine::Vector3 PlayerUnit::GetVelocity() const { return _movement->Direction(); }
Idler::IdlerInventoryPoint* PlayerUnit::InventoryPoint() const { return _inventoryPoint.Get(); }
PlayerMarker* PlayerUnit::Marker() const { return _playerMarker.Get(); }

}  // namespace Scripts::Units::Player
