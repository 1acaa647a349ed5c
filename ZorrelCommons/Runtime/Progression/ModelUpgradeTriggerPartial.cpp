/*
 * Moves loot in small parts from the player's wallet into an account of the pad, and upgrades the
 * node once that account can pay the whole step. OnEnter shows the panel and resets the pay step,
 * OnStay raises the step and calls TickPay, and TickPay makes the transfer. OnProgress follows the
 * node's level, renews the labels and, when no step is left, has Refund empty the account. The
 * account outlives each visit, so leaving the pad loses no payment.
 */
#include "ZorrelCommons/Runtime/Progression/ModelUpgradeTriggerPartial.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/Debug.h"
#include "ZorrelCommons/Runtime/Ads/IInterstitialRunner.h"
#include "ZorrelCommons/Runtime/Looting/ServiceInventory.h"
#include "ZorrelCommons/Runtime/Progression/UpgradePad.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Progression {

using ZorrelCore::DependencyManagement::Locator;

ModelUpgradeTriggerPartial::ModelUpgradeTriggerPartial() {
  Publish("UpgradeVisible", _upgradeVisible);
  Publish("CanUpgrade", _canUpgrade);
  Publish("UpgradeLabel", _upgradeLabel);
  Publish("UpgradeProgress", _upgradeProgress);
  Publish("LevelLabel", _levelLabel);
  Publish("UpgradeType", _upgradeType);
  Publish("UpgradeImage", _upgradeImage);
  Publish("ChannelTrigger", _channelTrigger);
  _channelTrigger.AddListener(this, &ModelUpgradeTriggerPartial::OnTrigger);
}

Looting::LootAccount* ModelUpgradeTriggerPartial::Account() {
  if (!_account) {
    ProgressionNode* n = node.Get();
    if (!n) return nullptr;
    // The key comes from the node's guid at first use, and later calls return this same account.
    _account = std::make_unique<Looting::LootAccount>(AccountPrefix + n->guid);
  }
  return _account.get();
}

void ModelUpgradeTriggerPartial::Start() {
  if (ProgressionNode* n = node.Get()) n->NodeLevel().AddListener(this, &ModelUpgradeTriggerPartial::OnProgress);
}

void ModelUpgradeTriggerPartial::OnDestroy() {
  if (ProgressionNode* n = node.Get()) n->NodeLevel().RemoveListener(this, &ModelUpgradeTriggerPartial::OnProgress);
}

void ModelUpgradeTriggerPartial::OnTrigger(const Triggers::SignalTrigger& signal) { DispatchPadSignal(*this, signal); }

void ModelUpgradeTriggerPartial::OnProgress(const int& level) {
  ProgressionNode* n = node.Get();
  _canUpgrade.SetValue(n && n->CanUpgrade());
  _levelLabel.SetValue(level <= 0 ? label : "LEVEL " + std::to_string(level));
  _upgradeImage.SetValue(icon);
  _upgradeType.SetValue(label);
  // With no step left, nothing could spend the balance any more, so it goes back to the wallet.
  if (n && !n->NextUpgrade()) Refund();
  RefreshPayment();
}

void ModelUpgradeTriggerPartial::RefreshPayment() {
  ProgressionNode* n = node.Get();
  const NodeLevelInfo* next = n ? n->NextUpgrade() : nullptr;
  // At the last level the label and progress keep their last values.
  if (!next) return;
  // Account() cannot be null here, because a next step was found and so the node exists.
  Looting::LootAccount& account = *Account();
  _upgradeLabel.SetValue(next->BuildEstimateLabel(account));
  _upgradeProgress.SetValue(next->CalculateProgress(account));
}

void ModelUpgradeTriggerPartial::Refund() {
  ProgressionNode* n = node.Get();
  Looting::LootAccount* account = Account();
  if (!account) return;
  std::vector<Looting::LootableDefinition*> kinds;
  // Gathers kinds from all steps, not just the last, since a balance may be left from any of them.
  // Each kind is listed once, however many cost lines name it.
  for (const NodeLevelInfo& step : n->upgrades)
    for (const Looting::LootEntry& entry : step.cost)
      if (Looting::LootableDefinition* kind = entry.type.Get(); kind && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
        kinds.push_back(kind);
  auto* inventory = Locator::Resolve<Looting::ServiceInventory>();
  for (Looting::LootableDefinition* kind : kinds) {
    const int held = account->GetBalance(kind).Value();
    if (held <= 0) continue;
    if (!inventory) {
      // Kept in the pad's account, so a later start with a wallet refunds it.
      engine::Debug::LogError("ModelUpgradeTriggerPartial: no ServiceInventory to refund into", this);
      return;
    }
    // The same amount enters the wallet and leaves the account, so a second Refund finds nothing
    // to return.
    inventory->Receive(kind, held);
    account->Pay(kind, held);
  }
}

void ModelUpgradeTriggerPartial::OnEnter() {
  ProgressionNode* n = node.Get();
  if (!n || !n->CanUpgrade()) return;
  _upgradeVisible.SetValue(true);
  // Each entry starts slowly again, whatever speed the previous visit reached.
  _payStep = 1;
}

void ModelUpgradeTriggerPartial::OnStay(engine::Transform* invoker) {
  if (!StandsStill(_activatorPos, invoker->position())) return;
  ProgressionNode* n = node.Get();
  if (!n || !n->CanUpgrade() || !_upgradeVisible.Value()) return;
  // At 0.02 a call, the step needs about 50 calls to grow from 1 to 2. Until then one unit moves
  // at a time, because TickPay rounds down.
  _payStep += payAcceleration;
  TickPay(invoker);
}

void ModelUpgradeTriggerPartial::OnExit() { _upgradeVisible.SetValue(false); }

void ModelUpgradeTriggerPartial::TickPay(engine::Transform* invoker) {
  if (auto* runner = Locator::Resolve<Ads::IInterstitialRunner>()) runner->ResetIdle();
  ProgressionNode* n = node.Get();
  auto* inventory = Locator::Resolve<Looting::ServiceInventory>();
  if (!n || !n->NextUpgrade() || !inventory) return;
  Looting::LootAccount& account = *Account();
  const std::vector<Looting::LootEntry> cost = n->NextUpgrade()->cost;
  for (const Looting::LootEntry& line : cost) {
    Looting::LootableDefinition* kind = line.type.Get();
    if (!kind) continue;
    const float missing = static_cast<float>(line.amount - account.GetBalance(kind).Value());
    // The smallest bound wins: a pay step of 3.4 with 10 missing and 50 in the wallet moves 3
    // units, but with 2 in the wallet it moves 2.
    const float step = std::min({_payStep, missing, static_cast<float>(inventory->GetAmount(kind))});
    // Below one whole unit the line is already covered or the wallet has none of its kind, so the
    // next line gets its turn.
    if (step < 1) continue;
    const Looting::LootEntry part{line.type, static_cast<int>(std::floor(step))};
    if (!inventory->TryPay({part})) continue;
    account.Receive(part);
    part.Animate(invoker, transform());
    RefreshPayment();
    // One successful transfer ends the loop, so lines are filled in cost order and a later one
    // moves only when the earlier ones cannot.
    break;
  }
  // Tried even when nothing moved in this call, so an account that already holds the price still
  // completes the step. The price must leave the account before Upgrade: the level change leads to
  // OnProgress, and at the last level its Refund would otherwise hand the price back.
  if (!account.TryPay(cost)) return;
  RefreshPayment();
  _payStep = 1;
  n->Upgrade();
}

}  // namespace ZorrelCommons::Runtime::Progression
