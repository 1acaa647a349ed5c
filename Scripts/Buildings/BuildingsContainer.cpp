#include "Scripts/Buildings/BuildingsContainer.h"

#include <string>

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Buildings/Mines/Mine.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Extensions/BuildingExtensions.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/TowerDefence/Towers/Tower.h"

namespace Scripts::Buildings {

using Progression::GameProgression;
using TowerDefence::Triggers::PurchaseTrigger;

void BuildingsContainer::Construct(engine::IObjectResolver& resolver, IAnalyticsService& analyticsService) {
  _analyticsService = &analyticsService;
  for (Base::Building* building : AllBuildings()) {
    resolver.Inject(*building);
    if (building->IsUnlockedAndPurchased()) continue;
    bool unlocked = false;
    if (Nodes::UnlockBuildingNode* node = building->Node())
      unlocked = node->TryUnlockBuilding(*this, {building, true, true});
    if (unlocked) continue;
    PurchaseTrigger* zone = building->PurchaseTrigger();
    if (zone == nullptr || zone->IsDestroying()) continue;
    const Progression::SaveKey* zoneKey = zone->SaveKey();
    if (zoneKey == nullptr || !GameProgression::IsUnlocked(*zoneKey)) zone->gameObject()->SetActive(false);
  }
}

std::vector<Base::Building*> BuildingsContainer::AllBuildings() const {
  std::vector<Base::Building*> buildings;
  buildings.reserve(_buildings.size());
  for (const engine::Ref<Base::Building>& building : _buildings)
    if (Base::Building* b = building.Get()) buildings.push_back(b);
  return buildings;
}

template <class T>
std::vector<T*> BuildingsContainer::AllOf() const {
  std::vector<T*> result;
  for (Base::Building* building : AllBuildings())
    if (auto* typed = dynamic_cast<T*>(building)) result.push_back(typed);
  return result;
}

std::vector<Warehouses::Warehouse*> BuildingsContainer::AllWarehouses() const { return AllOf<Warehouses::Warehouse>(); }
std::vector<Mines::Mine*> BuildingsContainer::AllMines() const { return AllOf<Mines::Mine>(); }
std::vector<TowerDefence::Towers::Tower*> BuildingsContainer::AllTowers() const {
  return AllOf<TowerDefence::Towers::Tower>();
}

Warehouses::Warehouse* BuildingsContainer::GetWarehouse(Money::ResourceType resourceType) const {
  for (Warehouses::Warehouse* warehouse : AllWarehouses())
    if (warehouse->ResourceType() == resourceType) return warehouse;
  return nullptr;
}

bool BuildingsContainer::TryUnlockBuilding(const Nodes::UnlockBuildingData& data, Nodes::UnlockBuildingType unlockType) {
  switch (unlockType) {
    case Nodes::UnlockBuildingType::Building:
      return data.Building && data.Building->TryUnlockBuilding(data.EnableImmediate, data.AutoEnable);
    case Nodes::UnlockBuildingType::Trigger:
      return data.Building && TryUnlockTrigger(data.Building->PurchaseTrigger(), data.EnableImmediate, data.AutoEnable);
  }
  throw engine::ArgumentOutOfRangeException("unlockType",
                                            "Actual value was " + std::to_string(static_cast<int>(unlockType)) + ".");
}

bool BuildingsContainer::TryUnlockTrigger(PurchaseTrigger* zone, bool enableImmediate, bool autoEnable) {
  if (zone == nullptr || zone->IsDestroying()) return false;
  const Progression::SaveKey* key = zone->SaveKey();
  if (key == nullptr || GameProgression::IsUnlocked(*key)) return false;
  GameProgression::SetUnlocked(*key);
  if (!zone->gameObject()->activeSelf() && autoEnable) {
    if (enableImmediate) {
      zone->transform()->SetLocalScale(zone->RegularScale());
      zone->gameObject()->SetActive(true);
    } else {
      zone->EnableTrigger();
    }
  }
  return true;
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
    if (key == nullptr || !GameProgression::IsUnlocked(*key)) continue;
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

void BuildingsContainer::CheckBuildingNodes(bool enableImmediate, bool autoEnable) {
  for (Base::Building* building : AllBuildings()) {
    if (building->IsUnlockedAndPurchased()) continue;
    Nodes::UnlockBuildingNode* node = building->Node();
    if (node == nullptr || !node->TryUnlockBuilding(*this, {building, autoEnable, enableImmediate})) continue;
    // Whatever this unlock makes available opens before the walk goes on.
    CheckBuildingNodes(enableImmediate, true);
    if (building->TriggerDisposed() && _analyticsService != nullptr)
      Extensions::BuildingExtensions::PushAnalytics(*building, *_analyticsService);
  }
}

}  // namespace Scripts::Buildings
