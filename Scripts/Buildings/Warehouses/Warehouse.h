#pragma once
// A building that stores one resource; its stock is at the same time the hero's wallet of that type.
// The hero fills it through its drop zone; it has storage levels (capacity), shows its fill as
// crates, offers slots to thieves and shakes when robbed. Its level and stock are stored under its
// save key ("_Level", "_Received").
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Scripts/Abilities/Resource.h"
#include "Scripts/Buildings/Base/ResourceContainer.h"
#include "Scripts/Buildings/Warehouses/WarehouseConfig.h"

namespace Scripts::Markers {
class DirectionArrow;
}
namespace Scripts::Money {
class ResourceWallet;
}

namespace Scripts::Buildings::Warehouses {

class WarehouseView;

class Warehouse : public Base::ResourceContainer {
 public:
  std::vector<WarehouseConfig*> Levels() const;
  WarehouseConfig* CurrentConfig() const { return _currentConfig.Get(); }
  WarehouseView* View() const;
  int CurrentLevel() const { return _currentLevel; }
  Markers::DirectionArrow* DirectionArrow() const;
  void SetDirectionArrow(Markers::DirectionArrow* arrow);

  int GetCurrentLevel() const override;
  int GetMaxLevel() const override { return static_cast<int>(_warehouseLevels.size()); }
  Units::Enemies::EnemyArrivalPoints* GetEnemyArrivalPoints() const override;
  engine::Transform* GetEnemyPointToLookAt() const override;
  Idler::IdlerItem* GetIdlerItemTemplate() const override;
  engine::Transform* GetIdlerItemSpawnPoint() const override;

  // Takes the config as the current level: the stock keeps its value under the new capacity.
  void Setup(WarehouseConfig* config);
  // Raises the stored level by one; at the last level nothing happens.
  void UpLevel();
  // The crates for the value: LevelCapacity per level up to the current one, each an equal share.
  void UpdatePalettes(float value, bool immediate);

  void EnableBuilding() override;
  void DisableBuilding() override;
  void SaveData() override;

  // Levels with a capacity, and enough crates in the view for every level.
  std::string Validate() const;

  template <class V>
  void Fields(V& v) {
    ResourceContainer::Fields(v);
    v("_warehouseLevels", _warehouseLevels);
  }

 protected:
  std::unique_ptr<Abilities::Resource> CreateResource() override;
  void OnResourceContainerInitialized() override;
  void OnDestroyOverride() override;
  void ShakeView(const Animations::ShakeSettings& settings) override;

 private:
  void UpdateView();
  void InitPalette();
  void UpdatePalettesAnimated(float value) { UpdatePalettes(value, false); }

  std::vector<engine::Ref<WarehouseConfig>> _warehouseLevels;
  engine::Ref<WarehouseConfig> _currentConfig;
  engine::Ref<WarehouseView> _view;
  engine::Ref<Markers::DirectionArrow> _directionArrow;
  engine::Ref<Idler::IdlerItem> _idlerItemTemplate;
  engine::Quaternion _regularToBounceRotation = engine::Quaternion::identity;
  engine::ScopedConnection _paletteUpdate;
  int _currentLevel = 1;
  bool _paletteInitialized = false;
};

}  // namespace Scripts::Buildings::Warehouses
