/*
 * Runs a pad that fills while the player stands on it and then upgrades a node, either for loot or
 * for a rewarded advertisement. Signals on ChannelTrigger go through DispatchPadSignal, and
 * OnEnter, OnStay and OnExit keep the panel and its fill. OnEnter must come first, since it shows
 * the panel that OnStay requires and records in _canPay which path a full pad takes. Buy and
 * OnReward both end in the node's Upgrade, while OnProgress listens to the node's level and renews
 * the labels.
 */
#include "ZorrelCommons/Runtime/Progression/ModelUpgradeTrigger.h"

#include <cmath>
#include <vector>

#include "Engine/Core/Time.h"
#include "ZorrelCommons/Runtime/Ads/IInterstitialRunner.h"
#include "ZorrelCommons/Runtime/Ads/IRewarded.h"
#include "ZorrelCommons/Runtime/Looting/ServiceInventory.h"
#include "ZorrelCommons/Runtime/Progression/UpgradePad.h"
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Progression {

using ZorrelCore::DependencyManagement::Locator;

ModelUpgradeTrigger::ModelUpgradeTrigger() {
  Publish("Accumulation", _accumulation);
  Publish("UpgradeVisible", _upgradeVisible);
  Publish("CanPay", _canPay);
  Publish("CanUpgrade", _canUpgrade);
  Publish("UpgradeLabel", _upgradeLabel);
  Publish("LevelLabel", _levelLabel);
  Publish("RewardedBonus", _rewardedBonus);
  Publish("UpgradeType", _upgradeType);
  Publish("UpgradeImage", _upgradeImage);
  Publish("ChannelTrigger", _channelTrigger);
  _channelTrigger.AddListener(this, &ModelUpgradeTrigger::OnTrigger);
}

void ModelUpgradeTrigger::Start() {
  if (ProgressionNode* n = node.Get()) n->NodeLevel().AddListener(this, &ModelUpgradeTrigger::OnProgress);
}

void ModelUpgradeTrigger::OnEnable() { Locator::Filter<ModelUpgradeTrigger>().Add(this); }
void ModelUpgradeTrigger::OnDisable() { Locator::Filter<ModelUpgradeTrigger>().Remove(this); }

void ModelUpgradeTrigger::OnDestroy() {
  // Undoes the subscription made in Start, so the node does not keep a listener on a destroyed
  // pad.
  if (ProgressionNode* n = node.Get()) n->NodeLevel().RemoveListener(this, &ModelUpgradeTrigger::OnProgress);
}

void ModelUpgradeTrigger::OnTrigger(const Triggers::SignalTrigger& signal) { DispatchPadSignal(*this, signal); }

void ModelUpgradeTrigger::OnProgress(const int& level) {
  ProgressionNode* n = node.Get();
  _canUpgrade.SetValue(n && n->CanUpgrade());
  // Level 0 shows the pad's own label, such as BUILD, and level 2 shows LEVEL 2.
  _levelLabel.SetValue(level <= 0 ? label : "LEVEL " + std::to_string(level));
  _upgradeImage.SetValue(icon);
  _upgradeType.SetValue(label);
  // With no further step, or no node, both cost texts are cleared instead of keeping the previous
  // price.
  const NodeLevelInfo* next = n ? n->NextUpgrade() : nullptr;
  _upgradeLabel.SetValue(next ? next->BuildUpgradeLabel() : std::string());
  _rewardedBonus.SetValue(next ? next->BuildRewardedBonus(RewardedPart) : std::string());
}

void ModelUpgradeTrigger::OnEnter() {
  ProgressionNode* n = node.Get();
  if (!n || !n->CanUpgrade()) return;
  auto* inventory = Locator::Resolve<Looting::ServiceInventory>();
  // Decided once per entry: loot gained or lost while standing here does not change the path. A
  // missing inventory counts as unable to pay and leads to the rewarded path.
  _canPay.SetValue(inventory && inventory->CanPay(n->NextUpgrade()->cost));
  _upgradeVisible.SetValue(true);
  _accumulation.SetValue(0);
  _hapticTimer = 0;
}

void ModelUpgradeTrigger::OnStay(engine::Transform* invoker) {
  // A failed check only pauses the pad for this call; the fill and the haptic timer keep their
  // values.
  if (!StandsStill(_activatorPos, invoker->position())) return;
  ProgressionNode* n = node.Get();
  if (!n || !n->NextUpgrade() || !_upgradeVisible.Value()) return;
  const float dt = engine::Time::deltaTime();
  _hapticTimer += dt;
  if (_hapticTimer > vibrationStep) {
    // The timer restarts from zero and drops any overshoot: with a step of 0.5 and frames of 0.2
    // s, the pulse comes at 0.6 s and counting begins afresh.
    _hapticTimer = 0;
    if (auto* vibration = Locator::Resolve<Vibration::ServiceVibration>()) vibration->Light();
  }
  // Each call adds its share of the duration: with 3 seconds, a frame of 0.3 s adds 0.1. The cap
  // keeps the published fill at 1 or below after a long frame.
  _accumulation.SetValue(std::min(_accumulation.Value() + dt / duration, 1.0f));
  if (_accumulation.Value() < 1) return;
  const bool canPay = _canPay.Value();
  // Hiding the panel before either path makes the next OnStay return early, so one entry starts at
  // most one purchase or advertisement.
  OnExit();
  if (canPay) Buy(invoker);
  else ShowRewarded(invoker);
}

void ModelUpgradeTrigger::OnExit() {
  _accumulation.SetValue(0);
  _upgradeVisible.SetValue(false);
}

void ModelUpgradeTrigger::Buy(engine::Transform* invoker) {
  ProgressionNode* n = node.Get();
  auto* inventory = Locator::Resolve<Looting::ServiceInventory>();
  // Checked again because _canPay dates from the entry. TryPay below has the last word, and when
  // it refuses, the node stays as it is.
  if (!n || !n->CanUpgrade() || !inventory) return;
  const std::vector<Looting::LootEntry> cost = n->NextUpgrade()->cost;
  if (!inventory->TryPay(cost)) return;
  for (const Looting::LootEntry& entry : cost) entry.Animate(invoker, transform());
  n->Upgrade();
  if (auto* runner = Locator::Resolve<Ads::IInterstitialRunner>()) runner->ResetIdle();
}

void ModelUpgradeTrigger::ShowRewarded(engine::Transform* invoker) {
  auto* rewarded = Locator::Resolve<Ads::IRewarded>();
  if (!rewarded || !rewarded->Ready().Value()) return;
  // The callback may run long after this call, so it holds handles and does nothing once the pad
  // is gone.
  rewarded->Show([self = engine::Ref<ModelUpgradeTrigger>(this), from = engine::Ref<engine::Transform>(invoker)] {
    if (ModelUpgradeTrigger* pad = self.Get()) pad->OnReward(from.Get());
  });
}

void ModelUpgradeTrigger::OnReward(engine::Transform* invoker) {
  ProgressionNode* n = node.Get();
  if (!n || !n->CanUpgrade()) return;
  // Copied before Upgrade, because the bonus is worked out from the step being granted, not from
  // the one after it.
  const std::vector<Looting::LootEntry> cost = n->NextUpgrade()->cost;
  // The bonus comes with the level only: a reward that finds the node maxed or locked grants nothing.
  if (!n->Upgrade()) return;
  auto* inventory = Locator::Resolve<Looting::ServiceInventory>();
  for (const Looting::LootEntry& entry : cost) {
    // Rounding up gives small prices a bonus too: 10 gives 2.5 and so 3, and 1 gives 1. Zero or
    // negative amounts end at 0 or below and are skipped.
    const int bonus = static_cast<int>(std::ceil(static_cast<float>(entry.amount) * RewardedPart));
    if (bonus <= 0) continue;
    if (Looting::LootableDefinition* kind = entry.type.Get()) kind->Animate(bonus, invoker, invoker);
    if (inventory) inventory->Receive(entry.type.Get(), bonus);
  }
}

}  // namespace ZorrelCommons::Runtime::Progression
