/*
 * Fills one row of the upgrade window from a node and handles its two buttons. Init stores the
 * node and sets the fixed texts, then UpdateList works out the level, the cost and which buttons
 * show. OnBuy and OnRewarded upgrade the node without touching the row's labels; RefreshLater
 * instead has the window rebuild all rows, since a purchase can change what the others may offer.
 */
#include "ZorrelCommons/Runtime/Progression/ProgressionCard.h"

#include <chrono>

#include "Engine/Async/FrameWait.h"
#include "Engine/Async/Task.h"
#include "ZorrelCommons/Runtime/Ads/IRewarded.h"
#include "ZorrelCommons/Runtime/Looting/ServiceInventory.h"
#include "ZorrelCommons/Runtime/Progression/ModelUILevelProgression.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Progression {

using ZorrelCore::DependencyManagement::Locator;

namespace {

// The window by handle: a refresh or a scene change may remove it (and this row) during the wait.
engine::Task<void> RefreshLater(engine::Ref<ModelUILevelProgression> window) {
  // Unscaled time lets the rebuild come even while the game's time scale is zero.
  co_await engine::Delay(std::chrono::milliseconds(ProgressionCard::RefreshDelayMs), engine::DelayType::Unscaled);
  if (ModelUILevelProgression* alive = window.Get()) alive->Refresh();
}

}  // namespace

ProgressionCard::ProgressionCard() {
  Publish("Icon", _icon);
  Publish("Title", _title);
  Publish("Description", _description);
  Publish("LevelLabel", _levelLabel);
  Publish("CostLabel", _costLabel);
  Publish("BuyVisible", _buyVisible);
  Publish("RwVisible", _rwVisible);
  Publish("BtnBuy", _btnBuy);
  Publish("BtnRewarded", _btnRewarded);
  _btnBuy.AddListener(this, &ProgressionCard::OnBuy);
  _btnRewarded.AddListener(this, &ProgressionCard::OnRewarded);
}

ModelUILevelProgression* ProgressionCard::Window() {
  if (ModelUILevelProgression* window = _uiLevelProgression.Get()) return window;
  // The result is kept in a handle, so a failed lookup, or a window that has since gone, leads to
  // a new search on the next call.
  _uiLevelProgression = gameObject()->GetComponentInParent<ModelUILevelProgression>(true);
  return _uiLevelProgression.Get();
}

void ProgressionCard::Init(const DataProgressionCard& data) {
  _node = data.node;
  _icon.SetValue(data.icon);
  const ProgressionNode* n = _node.Get();
  // The title names the level on offer, not the one reached: level 2 gives the title followed by
  // 3. A missing node counts as level 0.
  _title.SetValue(data.title + " " + std::to_string((n ? n->NodeLevel().Value() : 0) + 1));
  _description.SetValue(data.description);
  UpdateList();
}

void ProgressionCard::UpdateList() {
  const ProgressionNode* n = _node.Get();
  const int level = n ? n->NodeLevel().Value() : 0;
  const int steps = n ? static_cast<int>(n->upgrades.size()) : 0;
  _levelLabel.SetValue(std::to_string(level) + "/" + std::to_string(steps));
  const NodeLevelInfo* next = n ? n->NextUpgrade() : nullptr;
  // Covers both a node with no step left and a missing node; the latter reads 0/0 and MAX.
  if (!next) {
    _costLabel.SetValue("MAX");
    _buyVisible.SetValue(false);
    _rwVisible.SetValue(false);
    return;
  }
  _costLabel.SetValue(next->BuildUpgradeLabel());
  auto* inventory = Locator::Resolve<Looting::ServiceInventory>();
  // A missing service hides its button, here and for the rewarded one below.
  _buyVisible.SetValue(inventory && inventory->CanPay(next->cost));
  auto* rewarded = Locator::Resolve<Ads::IRewarded>();
  _rwVisible.SetValue(rewarded && rewarded->Ready().Value());
}

void ProgressionCard::OnBuy() {
  ProgressionNode* n = _node.Get();
  auto* inventory = Locator::Resolve<Looting::ServiceInventory>();
  // TryPay stands last because it spends: the earlier checks must pass before any loot leaves the
  // wallet.
  if (!n || !n->CanUpgrade() || !inventory || !inventory->TryPay(n->NextUpgrade()->cost)) return;
  n->Upgrade();
  RefreshLater(engine::Ref<ModelUILevelProgression>(Window())).Forget();
}

void ProgressionCard::OnRewarded() {
  ProgressionNode* n = _node.Get();
  auto* rewarded = Locator::Resolve<Ads::IRewarded>();
  if (!n || !n->CanUpgrade() || !rewarded || !rewarded->Ready().Value()) return;
  // Captures the node and window handles, not this row, because a rebuild may destroy the row
  // while the advertisement plays. The level is still granted if only the window has gone.
  rewarded->Show([node = _node, window = engine::Ref<ModelUILevelProgression>(Window())] {
    ProgressionNode* target = node.Get();
    if (!target || !target->Upgrade()) return;
    RefreshLater(window).Forget();
  });
}

}  // namespace ZorrelCommons::Runtime::Progression
