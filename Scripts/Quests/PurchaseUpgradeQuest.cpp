/*
 * Shows the markers, then completes the quest on the first purchase or upgrade event from the shop
 * item.
 */
#include "Scripts/Quests/PurchaseUpgradeQuest.h"

#include "Engine/Core/Debug.h"

namespace Scripts::Quests {

void PurchaseUpgradeQuest::Prepare() {
  SetMarkers();
  SubscribeToLevel();
  UI::Upgrades::Upgrade* upgrade = _targetUpgrade.Get();
  if (!upgrade) {
    engine::Debug::LogWarning("PurchaseUpgradeQuest '" + name() + "': no shop item is set", this);
    return;
  }
  // Removed first: subscribing the same handler again hands back the connection being replaced.
  _upgradePerformed.Disconnect();
  _purchasePerformed.Disconnect();
  // Both events lead to the same handler, which doesn't ask which one fired; DisposeQuest drops
  // both connections, so neither outlasts a completed quest.
  _upgradePerformed = upgrade->UpgradePerformed.Subscribe(this, &PurchaseUpgradeQuest::OnUpgradeChanged);
  _purchasePerformed = upgrade->PurchasePerformed.Subscribe(this, &PurchaseUpgradeQuest::OnUpgradeChanged);
}

void PurchaseUpgradeQuest::DisposeQuest() {
  UnsetMarkers();
  UnsubscribeFromLevel();
  _upgradePerformed.Disconnect();
  _purchasePerformed.Disconnect();
}

}  // namespace Scripts::Quests
