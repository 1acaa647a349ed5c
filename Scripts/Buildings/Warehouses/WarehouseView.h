#pragma once
// The model a warehouse makes at its first set-up: its drop zone, count label, arrow zone, the slots
// and look-at point for thieves, the part shaken when robbed, the workers' drop points and the crates.
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/DI/ObjectResolver.h"
#include "Scripts/Buildings/Base/BuildingView.h"
#include "Scripts/Buildings/UI/ResourceDisplay.h"
#include "Scripts/Buildings/Warehouses/ResourcePalette.h"
#include "Scripts/Buildings/Warehouses/WarehouseTrigger.h"
#include "Scripts/Minions/MinionDropResourcePoints.h"
#include "Scripts/Units/ArrowTriggers/WarehouseArrowTrigger.h"
#include "Scripts/Units/Enemies/EnemyArrivalPoints.h"

namespace Scripts::Buildings::Warehouses {

class Warehouse;

class WarehouseView : public Base::BuildingView {
 public:
  Warehouse* AssignedWarehouse() const;
  WarehouseTrigger* Trigger() const { return _warehouseTrigger.Get(); }
  UI::ResourceDisplay* ResourceDisplay() const { return _resourceDisplay.Get(); }
  engine::Transform* ArrowPoint() const { return _arrowPoint.Get(); }
  Units::ArrowTriggers::WarehouseArrowTrigger* ArrowTrigger() const { return _warehouseArrowTrigger.Get(); }
  Units::Enemies::EnemyArrivalPoints* EnemyArrivalPoints() const { return _enemyArrivalPoints.Get(); }
  engine::Transform* PointForEnemyLookAt() const { return _pointForEnemyLookAt.Get(); }
  engine::Transform* ToBounceOnStealing() const { return _toBounceOnStealing.Get(); }
  Minions::MinionDropResourcePoints* MinionDropResourcePoints() const { return _minionDropResourcePoints.Get(); }
  ResourcePalette* Palette() const { return _palette.Get(); }

  // Keeps the warehouse, sets up the drop and arrow zones and binds the count label to it.
  void Setup(Warehouse* warehouse, engine::IObjectResolver* resolver);

  // The drop zone and the thieves' slots are what make a warehouse work.
  std::string Validate() const;

  template <class V>
  void Fields(V& v) {
    BuildingView::Fields(v);
    v("_warehouseTrigger", _warehouseTrigger);
    v("_resourceDisplay", _resourceDisplay);
    v("_arrowPoint", _arrowPoint);
    v("_warehouseArrowTrigger", _warehouseArrowTrigger);
    v("_enemyArrivalPoints", _enemyArrivalPoints);
    v("_pointForEnemyLookAt", _pointForEnemyLookAt);
    v("_toBounceOnStealing", _toBounceOnStealing);
    v("_minionDropResourcePoints", _minionDropResourcePoints);
    v("_palette", _palette);
  }

 private:
  engine::Ref<WarehouseTrigger> _warehouseTrigger;
  engine::Ref<UI::ResourceDisplay> _resourceDisplay;
  engine::Ref<engine::Transform> _arrowPoint;
  engine::Ref<Units::ArrowTriggers::WarehouseArrowTrigger> _warehouseArrowTrigger;
  engine::Ref<Units::Enemies::EnemyArrivalPoints> _enemyArrivalPoints;
  engine::Ref<engine::Transform> _pointForEnemyLookAt;
  engine::Ref<engine::Transform> _toBounceOnStealing;
  engine::Ref<Minions::MinionDropResourcePoints> _minionDropResourcePoints;
  engine::Ref<ResourcePalette> _palette;
  engine::Ref<Warehouse> _warehouse;
};

}  // namespace Scripts::Buildings::Warehouses
