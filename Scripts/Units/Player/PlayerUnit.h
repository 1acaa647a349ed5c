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
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/Player/TemporaryUpgrades.h"
#include "Scripts/Units/Tools/UnitTools.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"

namespace Scripts::Units::Player {

class PlayerUnit : public Base::Unit, public engine::Injectable<PlayerUnit> {
 public:
  // Weapons made from now on are injected by the container.
  void Construct(engine::IObjectResolver& container) { _weaponAttack->SetContainer(&container); }
  // Records each tower-defence equipment object's scale and switches it off.
  void Awake() override;
  // The per-frame step; only the game scope calls it. Movement, the target search and the view
  // join it with the hero's parts.
  void Run(float) {}

  // Built as 0 of 1; each level's temporary-upgrade track sets it up.
  Abilities::Experience& Experience() const { return *_experience; }
  Player::TemporaryUpgrades& TemporaryUpgrades() const { return *_temporaryUpgrades; }
  Weapons::UnitWeaponAttack& WeaponAttack() const { return *_weaponAttack; }
  Tools::UnitTools& UnitTools() const { return *_unitTools; }
  PlayerResources& Resources() const { return *_resources; }
  // The root of the carried stack; none when the template has none.
  Idler::IdlerInventoryPoint* InventoryPoint() const { return _inventoryPoint.Get(); }

  // Each equipment object scales in (0.4 s) and then pulses four times; nothing without equipment.
  void EnableTowerDefenceEquipment();
  // Each equipment object pulses once and then scales out (0.3 s) and switches off.
  void DisableTowerDefenceEquipment();

  template <class V>
  void Fields(V& v) {
    v("_towerDefenceEquipment", _towerDefenceEquipment);
    v("_inventoryPoint", _inventoryPoint);
  }

 private:
  struct RegularTransformData {
    engine::Ref<engine::Transform> transform;
    engine::Vector3 scale;
  };

  std::vector<engine::Ref<engine::Transform>> _towerDefenceEquipment;
  engine::Ref<Idler::IdlerInventoryPoint> _inventoryPoint;
  std::vector<RegularTransformData> _regularEquipmentData;

  std::unique_ptr<Abilities::Experience> _experience = std::make_unique<Abilities::Experience>(0.0f, 1.0f);
  std::unique_ptr<Player::TemporaryUpgrades> _temporaryUpgrades = std::make_unique<Player::TemporaryUpgrades>(*this);
  std::unique_ptr<Weapons::UnitWeaponAttack> _weaponAttack = std::make_unique<Weapons::UnitWeaponAttack>(nullptr, *this);
  std::unique_ptr<Tools::UnitTools> _unitTools = std::make_unique<Tools::UnitTools>();
  std::unique_ptr<PlayerResources> _resources = std::make_unique<PlayerResources>();
};

}  // namespace Scripts::Units::Player
