#include "Scripts/Buildings/BuildingsContainer.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Progression/GameProgression.h"

namespace Scripts::Buildings {

using TowerDefence::Triggers::PurchaseTrigger;

std::vector<Base::Building*> BuildingsContainer::AllBuildings() const {
  std::vector<Base::Building*> buildings;
  buildings.reserve(_buildings.size());
  for (const engine::Ref<Base::Building>& building : _buildings)
    if (Base::Building* b = building.Get()) buildings.push_back(b);
  return buildings;
}

std::vector<Warehouses::Warehouse*> BuildingsContainer::AllWarehouses() const {
  std::vector<Warehouses::Warehouse*> warehouses;
  for (Base::Building* building : AllBuildings())
    if (auto* warehouse = dynamic_cast<Warehouses::Warehouse*>(building)) warehouses.push_back(warehouse);
  return warehouses;
}

void BuildingsContainer::EnableAllBuildings() {
  for (Base::Building* building : AllBuildings())
    if (building->gameObject()->activeInHierarchy()) building->EnableBuilding();
}

void BuildingsContainer::DisableAllBuildings() {
  for (Base::Building* building : AllBuildings())
    if (building->gameObject()->activeInHierarchy()) building->DisableBuilding();
}

void BuildingsContainer::EnableAllPurchaseTriggers() {
  for (Base::Building* building : AllBuildings()) {
    PurchaseTrigger* zone = building->PurchaseTrigger();
    if (zone == nullptr || zone->IsDestroying() || zone->InDemonstration()) continue;
    const Progression::SaveKey* key = zone->SaveKey();
    if (key == nullptr || !Progression::GameProgression::IsUnlocked(*key)) continue;
    if (!zone->gameObject()->activeSelf()) zone->EnableTrigger();
  }
}

void BuildingsContainer::DisableAllPurchaseTriggers() {
  for (Base::Building* building : AllBuildings()) {
    PurchaseTrigger* zone = building->PurchaseTrigger();
    if (zone == nullptr || zone->IsDestroying() || zone->InDemonstration()) continue;
    zone->DisableTrigger();
  }
}

void BuildingsContainer::CheckBuildingNodes(bool, bool) {}

}  // namespace Scripts::Buildings
