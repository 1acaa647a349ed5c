/*
 * Links each node to its parent on enable, ties its level to the stored value, and passes level
 * changes down the tree. A changed level reaches OnLevel, which makes the registered children run
 * CheckParent; that grants the initial level or touches the level, which in turn wakes the child's
 * own OnLevel. OnLoad clears the links and the connected flag, and OnEnable builds them again.
 */
#include "ZorrelCommons/Runtime/Progression/ProgressionNode.h"

#include <algorithm>
#include <unordered_set>

#include "Engine/Async/FrameWait.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Debug.h"
#include "ZorrelCommons/Runtime/Analytics/ServiceAnalytics.h"
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableUtils.h"

namespace ZorrelCommons::Runtime::Progression {

using ZorrelCore::DependencyManagement::Locator;

namespace {

// Takes the node as a handle by value, which lives on across the wait, so a node gone by the next
// frame is skipped.
engine::Task<void> RaiseUpgradedNextFrame(engine::Ref<ProgressionNode> node) {
  co_await engine::NextFrame();
  if (ProgressionNode* alive = node.Get()) alive->NodeUpgraded().Invoke();
}

}  // namespace

// Looks one step up only. With parentLevel 2, a parent at level 1 keeps this node locked and one
// at level 2 unlocks it.
bool ProgressionNode::IsUnlocked() const {
  const ProgressionNode* up = parent.Get();
  return !up || up->_nodeLevel.Value() >= parentLevel;
}

// The current level is the index: with three entries, level 2 gives the last one and level 3 gives
// null. The pointer leads into upgrades, so it must not be kept across a change to that list.
const NodeLevelInfo* ProgressionNode::NextUpgrade() const {
  const int level = _nodeLevel.Value();
  if (level < 0 || level >= static_cast<int>(upgrades.size())) return nullptr;
  return &upgrades[static_cast<size_t>(level)];
}

bool ProgressionNode::Upgrade() {
  if (!CanUpgrade()) return false;
  _nodeLevel.SetValue(_nodeLevel.Value() + 1);
  if (auto* vibration = Locator::Resolve<Vibration::ServiceVibration>()) vibration->Heavy();
  if (auto* analytics = Locator::Resolve<Analytics::ServiceAnalytics>())
    analytics->Send(EventNodeUpgraded{name(), _nodeLevel.Value()});
  RaiseUpgradedNextFrame(engine::Ref<ProgressionNode>(this)).Forget();
  return true;
}

// Stops at the first node met twice, so it also ends when the loop lies higher up: for A under B,
// B under C and C under B, A reports a cycle too.
bool ProgressionNode::HasParentCycle() const {
  std::unordered_set<const ProgressionNode*> seen{this};
  for (const ProgressionNode* up = parent.Get(); up; up = up->parent.Get())
    if (!seen.insert(up).second) return true;
  return false;
}

std::string ProgressionNode::Validate() const {
  if (std::string error = SettingsAssetWithGuid::Validate(); !error.empty()) return error;
  if (HasParentCycle()) return "field 'parent': the chain of parents leads back to a node already in it";
  return {};
}

void ProgressionNode::OnLoad() {
  _childNodes.clear();
  _connected = false;
}

void ProgressionNode::OnEnable() {
  // Assets made in code skip Validate; a loop would never settle, so such a node stays unlinked.
  if (HasParentCycle()) {
    engine::Debug::LogError("ProgressionNode '" + name() + "': the chain of parents leads back to a node already in it");
    parent.Reset();
  }
  if (ProgressionNode* up = parent.Get()) {
    const engine::Ref<ProgressionNode> self(this);
    // A node enabled again is already in its parent's list and must not be added twice.
    if (std::find(up->_childNodes.begin(), up->_childNodes.end(), self) == up->_childNodes.end())
      up->_childNodes.push_back(self);
  }
  // The listener is added last, so neither reading the stored level nor resetting a negative one
  // runs OnLevel; the CheckParent call below does that once the node is ready.
  if (!_connected) {
    _connected = true;
    ZorrelCore::MVVM::ObservableUtils::ConnectPref(_nodeLevel, KeyPrefix + guid, 0);
    // A level only grows from 0; a negative stored one is a damaged record.
    if (_nodeLevel.Value() < 0) _nodeLevel.SetValue(0);
    _nodeLevel.AddListener(this, &ProgressionNode::OnLevel);
  }
  CheckParent();
}

void ProgressionNode::OnLevel(const int&) {
  if (!IsUnlocked()) return;
  // A child's own check may add nodes further down, never to this list.
  const std::vector<engine::Ref<ProgressionNode>> children = _childNodes;
  for (const engine::Ref<ProgressionNode>& child : children)
    if (ProgressionNode* node = child.Get()) node->CheckParent();
}

void ProgressionNode::CheckParent() {
  // Before the node is connected its stored level has not been read, and a grant would act on the
  // wrong value.
  if (!_connected || !IsUnlocked()) return;
  // With initialLevel 2, a level of 0 becomes 2, while a level of 3 stays and is only announced
  // again.
  if (_nodeLevel.Value() < initialLevel) _nodeLevel.SetValue(initialLevel);
  else _nodeLevel.Touch();
}

}  // namespace ZorrelCommons::Runtime::Progression
