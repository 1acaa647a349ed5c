/*
 * Maps a resource type to its wallet and builds paying and refunding on that lookup. A purchase is
 * first summed and checked as a whole and only then spent row by row, so a cost that is not
 * covered takes nothing. A type without a wallet ends in an exception, not in a default wallet.
 */
#include "Scripts/Units/Player/PlayerResources.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "Engine/Core/Errors.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/TowerDefence/Triggers/Data/PurchaseData.h"

namespace Scripts::Units::Player {

namespace {
[[noreturn]] void ThrowOutOfRange(Money::ResourceType resourceType) {
  throw engine::ArgumentOutOfRangeException(
      "resourceType", "Actual value was " + std::to_string(static_cast<int>(resourceType)) + ".");
}
}  // namespace

Money::IWallet& PlayerResources::GetWallet(Money::ResourceType resourceType) {
  switch (resourceType) {
    case Money::ResourceType::Crystals: return _crystals;
    case Money::ResourceType::Wood: return _wood;
    case Money::ResourceType::Gold: return _gold;
    case Money::ResourceType::Berries: return _berries;
  }
  // Reached only by a value outside the cases above, such as an int cast to the type.
  ThrowOutOfRange(resourceType);
}

Money::ResourceWallet& PlayerResources::GetResourceWallet(Money::ResourceType resourceType) {
  switch (resourceType) {
    case Money::ResourceType::Crystals: throw engine::EngineError("Crystals are not stored in warehouses");
    case Money::ResourceType::Wood: return _wood;
    case Money::ResourceType::Gold: return _gold;
    case Money::ResourceType::Berries: return _berries;
  }
  ThrowOutOfRange(resourceType);
}

bool PlayerResources::HasResource(Money::ResourceType type, int count) { return GetWallet(type).Has(count); }

bool PlayerResources::TrySpend(Money::ResourceType type, int count) { return GetWallet(type).TrySpend(count); }

bool PlayerResources::HasEnoughResources(const TowerDefence::Triggers::Data::PurchaseData& purchaseData) {
  // Rows of one resource count together: 5 + 5 wood asks for 10.
  std::map<Money::ResourceType, int64_t> totals;
  // Summed in 64 bits because int could overflow: two rows of 2,000,000,000 make 4,000,000,000,
  // above the int limit of 2,147,483,647, and such a total counts as not affordable.
  for (const auto& row : purchaseData.CostDataList()) totals[row.ResourceType()] += row.Amount();
  for (const auto& [type, total] : totals)
    if (total > std::numeric_limits<int>::max() || !HasResource(type, static_cast<int>(total))) return false;
  return true;
}

bool PlayerResources::TrySpend(const TowerDefence::Triggers::Data::PurchaseData& purchaseData) {
  if (!HasEnoughResources(purchaseData)) return false;
  // The single results are not looked at, because the check above has covered the total of each
  // resource.
  for (const auto& row : purchaseData.CostDataList()) TrySpend(row.ResourceType(), row.Amount());
  return true;
}

// Succeeds only when the wallet reports one unit as added.
bool PlayerResources::AddResource(const Idler::IdlerItem& item) { return GetWallet(item.ResourceType()).Add(1) == 1; }

void PlayerResources::AddResources(const std::vector<Idler::IdlerItem*>& items) {
  // Null entries are skipped, and a unit that finds no room does not stop those after it.
  for (const Idler::IdlerItem* item : items)
    if (item != nullptr) AddResource(*item);
}

}  // namespace Scripts::Units::Player
