#pragma once
// The hero: the one unit the player steers.
#include <memory>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Abilities/Experience.h"
#include "Scripts/Abilities/Speed.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Progression/ISaveable.h"
#include "Scripts/Progression/PlayerData.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/Player/TemporaryUpgrades.h"
#include "Scripts/Units/Tools/UnitTools.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"

namespace Scripts::Units::Player {

class PlayerUnit : public Base::Unit, public Progression::ISaveable, public engine::Injectable<PlayerUnit> {
 public:
  // Weapons made from now on are injected by the container; the hero joins the save system.
  void Construct(engine::IObjectResolver& container, Progression::SaveSystem& saveSystem);
  // The per-frame step; only the game scope calls it. Movement, the target search and the view
  // join it with the hero's parts.
  void Run(float) {}

  // The hero's config; none when his template names no PlayerConfig.
  Base::Configs::PlayerConfig* PlayerConfig() const { return _playerConfig.Get(); }
  // His saved record: crystals and the speed and carried-stack levels.
  Progression::PlayerData& PlayerData() { return _playerData; }
  const Progression::PlayerData& PlayerData() const { return _playerData; }
  Abilities::Speed& Speed() const { return *_speed; }
  Idler::IdlerInventory& Inventory() const { return *_inventory; }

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
  Idler::IdlerInventoryPoint* InventoryPoint() const { return _inventoryPoint.Get(); }
  // The quest arrow; none when the template has none.
  PlayerMarker* Marker() const { return _playerMarker.Get(); }

  // Each equipment object scales in (0.4 s) and then pulses four times; nothing without equipment.
  void EnableTowerDefenceEquipment();
  // Each equipment object pulses once and then scales out (0.3 s) and switches off.
  void DisableTowerDefenceEquipment();

  template <class V>
  void Fields(V& v) {
    Unit::Fields(v);
    v("_towerDefenceEquipment", _towerDefenceEquipment);
    v("_inventoryPoint", _inventoryPoint);
    v("_playerMarker", _playerMarker);
  }

 protected:
  // Loads the record, builds the speed and the carried stack, records the equipment.
  void OnAwake() override;

 private:
  struct RegularTransformData {
    engine::Ref<engine::Transform> transform;
    engine::Vector3 scale;
  };

  std::vector<engine::Ref<engine::Transform>> _towerDefenceEquipment;
  engine::Ref<Idler::IdlerInventoryPoint> _inventoryPoint;
  engine::Ref<PlayerMarker> _playerMarker;
  std::vector<RegularTransformData> _regularEquipmentData;
  engine::Ref<Base::Configs::PlayerConfig> _playerConfig;
  Progression::PlayerData _playerData;
  engine::Ref<Progression::SaveSystem> _saveSystem;
  std::unique_ptr<Abilities::Speed> _speed = std::make_unique<Abilities::Speed>(Abilities::SpeedSettings{});
  std::unique_ptr<Idler::IdlerInventory> _inventory = std::make_unique<Idler::IdlerInventory>();

  std::unique_ptr<Abilities::Experience> _experience = std::make_unique<Abilities::Experience>(0.0f, 1.0f);
  std::unique_ptr<Player::TemporaryUpgrades> _temporaryUpgrades = std::make_unique<Player::TemporaryUpgrades>(*this);
  std::unique_ptr<Weapons::UnitWeaponAttack> _weaponAttack = std::make_unique<Weapons::UnitWeaponAttack>(nullptr, *this);
  std::unique_ptr<Tools::UnitTools> _unitTools = std::make_unique<Tools::UnitTools>();
  std::unique_ptr<PlayerResources> _resources = std::make_unique<PlayerResources>();
};

}  // namespace Scripts::Units::Player
