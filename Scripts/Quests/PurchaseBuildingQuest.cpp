/*
 * Listens for payment at a building's pay-in zone while markers guide the player, and ends at once
 * when the building is already bought.
 */
#include "Scripts/Quests/PurchaseBuildingQuest.h"

#include "Engine/Core/Debug.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"

namespace Scripts::Quests {

bool PurchaseBuildingQuest::IsBuildingPurchased() const {
  const Buildings::Base::Building* building = _building.Get();
  if (!building) return false;
  if (building->IsUnlockedAndPurchased()) return true;
  // A paid zone whose building isn't up yet still counts, through its save key; with no zone or no
  // key, zoneKey is null and the answer is false.
  const TowerDefence::Triggers::PurchaseTrigger* zone = building->PurchaseTrigger();
  const Progression::SaveKey* zoneKey = zone ? zone->SaveKey() : nullptr;
  return zoneKey && Progression::GameProgression::IsPurchased(*zoneKey);
}

void PurchaseBuildingQuest::Prepare() {
  if (IsBuildingPurchased()) {
    CompleteQuest();
    return;
  }
  SubscribeToLevel();
  Buildings::Base::Building* building = _building.Get();
  TowerDefence::Triggers::PurchaseTrigger* zone = building ? building->PurchaseTrigger() : nullptr;
  // Prepare may follow an earlier run, so the old connection goes before Subscribe makes the new
  // one.
  _purchased.Disconnect();
  if (zone)
    _purchased = zone->Purchased.Subscribe(this, &PurchaseBuildingQuest::OnPurchased);
  else
    engine::Debug::LogWarning("PurchaseBuildingQuest '" + name() + "': the building has no pay-in zone to listen to", this);
  SetMarkers();
}

void PurchaseBuildingQuest::DisposeQuest() {
  UnsetMarkers();
  UnsubscribeFromLevel();
  _purchased.Disconnect();
}

}  // namespace Scripts::Quests
