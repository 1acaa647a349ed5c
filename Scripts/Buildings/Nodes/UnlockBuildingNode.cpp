/*
 * Decides whether a building may be unlocked, from stored progress. Each condition supplies IsMet,
 * and TryUnlockBuilding passes the request on to the container only when it holds.
 */
#include "Scripts/Buildings/Nodes/UnlockBuildingNode.h"

#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Progression/GameProgression.h"

namespace Scripts::Buildings::Nodes {

using Progression::GameProgression;

bool ConditionalBuildingNode::TryUnlockBuilding(BuildingsContainer& container, const UnlockBuildingData& data) {
  if (!IsMet()) return false;
  return container.TryUnlockBuilding(data, _unlockBuildingType);
}

bool UnlockByLevel::IsMet() const { return GameProgression::PassedLevelsCount() >= _passedLevelsCountToUnlock; }

// A missing key meets no status. Any status other than Trigger is checked as a purchase.
bool MeetsStatus(const Progression::SaveKey* key, UnlockBuildingType status) {
  if (key == nullptr) return false;
  return status == UnlockBuildingType::Trigger ? GameProgression::IsUnlocked(*key) : GameProgression::IsPurchased(*key);
}

// Every entry must hold, so an empty list is met. An unset building, or one without a purchase
// zone, yields a null key and blocks the unlock.
bool UnlockByBuildings::IsMet() const {
  for (const RequiredBuilding& required : _requiredBuildings) {
    const Base::Building* building = required.Building();
    const TowerDefence::Triggers::PurchaseTrigger* zone = building ? building->PurchaseTrigger() : nullptr;
    if (!MeetsStatus(zone ? zone->SaveKey() : nullptr, required.RequiredStatus())) return false;
  }
  return true;
}

bool UnlockBySaveKey::IsMet() const {
  for (const RequiredSaveKey& required : _requiredSaveKeys)
    if (!MeetsStatus(required.SaveKey(), required.RequiredStatus())) return false;
  return true;
}

}  // namespace Scripts::Buildings::Nodes
