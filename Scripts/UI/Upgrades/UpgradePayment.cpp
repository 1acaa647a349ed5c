/*
 * Charges a shop price and reports wallet changes. A charge runs as one chain: spend, ledger
 * entries, purchase callback, save. A refused spend ends it at the first step.
 */
#include "Scripts/UI/Upgrades/UpgradePayment.h"

#include "Engine/Prefs/PlayerPrefs.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Money/EconomyLedger.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::UI::Upgrades {

bool TryPayAndPerform(Units::Player::PlayerResources& wallets, const PurchaseData& price,
                      Progression::SaveSystem* saveSystem, const std::function<void()>& purchase) {
  // Opened before the spend and closed on scope exit, so the spend, the callback's writes and the
  // save all fall inside it.
  engine::PrefsTransaction transaction;
  if (!wallets.TrySpend(price)) return false;
  for (const auto& row : price.CostDataList())
    Money::EconomyLedger::Note(Money::EconomyFlow::Consumed, row.ResourceType(), row.Amount(), "charge");
  // Runs before the save, so that the saved data already holds what the purchase changed.
  if (purchase) purchase();
  if (saveSystem != nullptr) saveSystem->SaveData();
  return true;
}

void WatchWallets(engine::ConnectionBag& connections, Units::Player::PlayerUnit& hero,
                  Buildings::ResourceContainers& resourceContainers, std::function<void()> onChange) {
  // This lambda copies the callback and the next line moves it; swapped, the copy would be taken
  // from a moved-from function.
  connections += hero.Resources().Crystals().Changed().Subscribe([onChange](int) { onChange(); });
  connections += resourceContainers.ResourcesCountChanged.Subscribe(std::move(onChange));
}

}  // namespace Scripts::UI::Upgrades
