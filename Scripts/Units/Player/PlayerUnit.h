#pragma once
// The hero: the one unit the player steers. The game scope calls Run once per frame; nothing else
// moves him. The capsule mover moves his root object; only his view turns, to the walking direction
// or to his target.
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/FSM/StateMachine.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Fwd.h"
#include "Scripts/Abilities/Fwd.h"
#include "Scripts/Core/Components/ParticleSystemExtended.h"
#include "Scripts/Core/Components/Timer.h"
#include "Scripts/Core/Fwd.h"
#include "Scripts/Progression/Fwd.h"
#include "Scripts/Progression/ISaveable.h"
#include "Scripts/Progression/PlayerData.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Units/Fwd.h"
#include "Scripts/Units/UnitFinders/IUnitFinder.h"
#include "Scripts/Weapons/Fwd.h"
#include "Scripts/Weapons/Interfaces/IWeaponHolder.h"

namespace Scripts::Idler {
class IdlerInventory;
class IdlerInventoryPoint;
}  // namespace Scripts::Idler

namespace Scripts::Units::Player {

class PlayerUnit : public Base::Unit,
                   public Weapons::Interfaces::IWeaponHolder,
                   public Progression::ISaveable,
                   public engine::IInjectable {
 public:
  PlayerUnit();
  ~PlayerUnit() override;

  // The movement reads the joystick and gravity; weapons made from now on are injected by the
  // container; the hero joins the save system; the state machine is built and enters walking.
  void Construct(engine::IObjectResolver& container, Core::GameSettings& gameSettings,
                 Core::Services::InputService::Interfaces::IInputService& inputService,
                 Progression::SaveSystem& saveSystem);
  // Calls Construct. Out of line: the settings' header includes this one, so only the source file
  // sees the settings whole.
  void InjectDependencies(engine::IObjectResolver& resolver) override;
  // The per-frame step, in this order: the target search timer, movement, the state machine, the
  // view controller, the carried stack's sway.
  void Run(float deltaTime);

  // The hero's config; none when his template names no PlayerConfig. Without one he walks with
  // the default movement settings and never aims.
  Base::Configs::PlayerConfig* PlayerConfig() const;
  // The config's movement settings, or the defaults without a config.
  const PlayerMovementSettings& MovementSettings() const;
  // His saved record: crystals and the speed and carried-stack levels.
  Progression::PlayerData& PlayerData() { return _playerData; }
  const Progression::PlayerData& PlayerData() const { return _playerData; }
  Abilities::Speed& Speed() const { return *_speed; }
  Idler::IdlerInventory& Inventory() const { return *_inventory; }

  // Standing still until injected.
  PlayerMovement& Movement() const { return *_movement; }
  Core::Movables::IMovable& Movable() const;
  PlayerViewController& ViewController() const { return *_viewController; }
  engine::StateMachine<PlayerUnit>& StateMachine() { return _stateMachine; }
  Player::PlayerAnimator* PlayerAnimator() const;
  // The transform of his current model, the part that turns; none without a view.
  engine::Transform* ViewTransform() const;

  // The weapon holder's weapon (IWeaponHolder); it may be destroyed already.
  Weapons::Weapon* CurrentWeapon() const override;
  // The last search's result; the last found enemy stays while he holds no weapon.
  EnemyUnit* GetTarget() const;
  bool HasTarget() const { return _hasTarget; }
  // With a weapon: the nearest living enemy within its radius, or none. Without one: no target.
  void FindTarget();

  // The two functions handed to the carried stack for its sway.
  engine::Vector3 GetVelocity() const;
  float GetDeltaRotationAngle() const { return _deltaAngle; }
  // Signed degrees about the world up that the view turned in the last free-walking frame.
  float DeltaAngle() const { return _deltaAngle; }
  void SetDeltaAngle(float angle) { _deltaAngle = angle; }

  // Health, speed and carried-stack layout from the config at the record's levels.
  void Configure(Base::Configs::PlayerConfig& config);
  // The speed of the record's current speed level.
  void UpdateSpeed();
  // The carried-stack layout of the record's current stack level.
  void UpdateInventory();
  // Speed and health modifiers emptied.
  void ResetAbilities();

  // Writes the crystals into the record and stores it under the config's save key.
  void SaveData() override;
  void OnDestroy() override;

  // Built as 0 of 1; each level's temporary-upgrade track sets it up.
  Abilities::Experience& Experience() const { return *_experience; }
  Player::TemporaryUpgrades& TemporaryUpgrades() const { return *_temporaryUpgrades; }
  Weapons::UnitWeaponAttack& WeaponAttack() const { return *_weaponAttack; }
  Tools::UnitTools& UnitTools() const { return *_unitTools; }
  PlayerResources& Resources() const { return *_resources; }
  // The root of the carried stack; none when the template has none.
  Idler::IdlerInventoryPoint* InventoryPoint() const;
  // The quest arrow; none when the template has none.
  PlayerMarker* Marker() const;
  // Played when a temporary-upgrade level is reached.
  const Core::Components::ParticleSystemExtended& TemporaryUpgradeEffect() const { return _temporaryUpgradeEffect; }

  // Each equipment object scales in (0.4 s) and then pulses four times; nothing without equipment.
  void EnableTowerDefenceEquipment();
  // Each equipment object pulses once and then scales out (0.3 s) and switches off.
  void DisableTowerDefenceEquipment();

  template <class V>
  void Fields(V& v) {
    Unit::Fields(v);
    v("_temporaryUpgradeEffect", _temporaryUpgradeEffect);
    v("_towerDefenceEquipment", _towerDefenceEquipment);
    v("_capsuleController", _capsuleController);
    v("_inventoryPoint", _inventoryPoint);
    v("_playerAnimator", _playerAnimator);
    v("_playerMarker", _playerMarker);
  }

 protected:
  // Loads the record, builds the target search, the mover, the speed and the carried stack, records
  // the equipment.
  void OnAwake() override;

 private:
  struct RegularTransformData {
    engine::Ref<engine::Transform> transform;
    engine::Vector3 scale;
  };

  void BuildStateMachine(Base::Configs::PlayerConfig& config);

  Core::Components::ParticleSystemExtended _temporaryUpgradeEffect;
  std::vector<engine::Ref<engine::Transform>> _towerDefenceEquipment;
  engine::Ref<engine::CharacterController> _capsuleController;
  engine::Ref<Idler::IdlerInventoryPoint> _inventoryPoint;
  engine::Ref<Player::PlayerAnimator> _playerAnimator;
  engine::Ref<PlayerMarker> _playerMarker;
  std::vector<RegularTransformData> _regularEquipmentData;
  engine::Ref<Base::Configs::PlayerConfig> _playerConfig;
  Progression::PlayerData _playerData;
  engine::Ref<Progression::SaveSystem> _saveSystem;

  std::unique_ptr<UnitFinders::IUnitFinder<EnemyUnit>> _enemyFinder;
  engine::Ref<EnemyUnit> _currentTarget;
  bool _hasTarget = false;
  Core::Components::Timer _findTargetTimer;
  float _deltaAngle = 0;
  engine::StateMachine<PlayerUnit> _stateMachine;

  // Made in the constructor, out of line, so that this header needs their names only.
  std::unique_ptr<Core::Movables::CapsuleMovable> _movable;
  std::unique_ptr<PlayerMovement> _movement;
  std::unique_ptr<PlayerViewController> _viewController;
  std::unique_ptr<Abilities::Speed> _speed;
  std::unique_ptr<Idler::IdlerInventory> _inventory;

  std::unique_ptr<Abilities::Experience> _experience;
  std::unique_ptr<Player::TemporaryUpgrades> _temporaryUpgrades;
  std::unique_ptr<Weapons::UnitWeaponAttack> _weaponAttack;
  std::unique_ptr<Tools::UnitTools> _unitTools;
  std::unique_ptr<PlayerResources> _resources;
};

}  // namespace Scripts::Units::Player
