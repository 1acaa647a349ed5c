/*
 * Runs the steps shared by all shop items around the hooks of the concrete item: build the
 * message, apply the change, push the analytics, raise the event. It also picks a level's price
 * from a cost list and checks that list's length.
 */
#include "Scripts/UI/Upgrades/Upgrade.h"

#include <algorithm>

#include "Scripts/Core/Services/AnalyticsService/Interfaces/IAnalyticsService.h"

namespace Scripts::UI::Upgrades {

using Core::Services::AnalyticsService::Interfaces::IAnalyticsService;

const std::vector<UpgradeInfo>& Upgrade::GetUpgradeInfos(engine::IObjectResolver& resolver) {
  _upgradeInfos.clear();
  if (_upgradeInfos.capacity() < Capacity) _upgradeInfos.reserve(Capacity);
  SetUpgradeInfos(resolver);
  return _upgradeInfos;
}

void Upgrade::Purchase(engine::IObjectResolver& resolver) {
  const std::string message = GetAnalyticsMessageOnPurchase();
  PurchaseBehaviour(resolver);
  resolver.Resolve<IAnalyticsService>().Push(message, true);
  PurchasePerformed.Invoke();
}

void Upgrade::PerformUpgrade(engine::IObjectResolver& resolver) {
  // Built before the behaviour runs, so the message describes the state before the level-up.
  const std::string message = GetAnalyticsMessageOnUpgrade(resolver);
  PerformUpgradeBehaviour(resolver);
  resolver.Resolve<IAnalyticsService>().Push(message, true);
  UpgradePerformed.Invoke();
}

const Upgrade::PurchaseData* Upgrade::LevelPrice(const std::vector<PurchaseData>& costs, int level, int levels) {
  if (level < 1) return nullptr;
  // With 4 levels, level 1 gives index 0 and level 3 index 2; level 4 is capped and gives 2 again.
  // The 64-bit sum cannot overflow.
  const int64_t index = int64_t{std::min(int64_t{level} + 1, int64_t{levels})} - 2;
  if (index < 0 || index >= static_cast<int64_t>(costs.size())) return nullptr;
  return &costs[static_cast<size_t>(index)];
}

std::string Upgrade::CheckCosts(const std::vector<PurchaseData>& costs, int levels, const std::string& name) {
  // Each step between levels needs a price, so 5 levels need 4; surplus prices are accepted.
  if (levels < 2 || static_cast<int64_t>(costs.size()) >= int64_t{levels} - 1) return {};
  return "field '_upgradeCosts': '" + name + "' holds " + std::to_string(costs.size()) + " prices for " +
         std::to_string(levels) + " levels; it needs " + std::to_string(levels - 1);
}

}  // namespace Scripts::UI::Upgrades
