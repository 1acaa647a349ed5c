#pragma once
// ProgressionNode: one node of the upgrade tree, a settings asset whose level is stored under
// "node_" + guid and raised one step at a time by whoever pays for it. A node under a parent stays
// locked until the parent reaches parentLevel; once unlocked it is granted initialLevel at once.
//
// Upgrade does not take the price: a caller checks CanUpgrade, pays, and upgrades, or upgrades and
// pays only when Upgrade answers true. NodeUpgraded is raised one frame after each upgrade.
//
// A parent chain that loops back to the node fails the load (the unlock checks would never end).
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Progression/NodeLevelInfo.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableChannel.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/SettingsAssetWithGuid.h"

namespace ZorrelCommons::Runtime::Progression {

// Analytics event of one upgrade.
struct EventNodeUpgraded {
  std::string Name;
  int Level = 0;
};

class ProgressionNode : public ZorrelCore::Utils::SettingsAssetWithGuid {
 public:
  static constexpr const char* KeyPrefix = "node_";

  engine::Ref<ProgressionNode> parent;
  int parentLevel = 1;
  int initialLevel = 0;
  // Entry k is the price of going from level k to k + 1; the maximum level is the list's length.
  std::vector<NodeLevelInfo> upgrades;

  template <class V>
  void Fields(V& v) {
    SettingsAssetWithGuid::Fields(v);
    v("parent", parent);
    v("parentLevel", parentLevel);
    v("initialLevel", initialLevel);
    v("upgrades", upgrades);
  }

  ZorrelCore::MVVM::ObservableData<int>& NodeLevel() { return _nodeLevel; }
  const ZorrelCore::MVVM::ObservableData<int>& NodeLevel() const { return _nodeLevel; }
  ZorrelCore::MVVM::ObservableChannel<>& NodeUpgraded() { return _nodeUpgraded; }
  const std::vector<engine::Ref<ProgressionNode>>& ChildNodes() const { return _childNodes; }

  bool IsUnlocked() const;
  // The price of the next step; null at (or past) the maximum level.
  const NodeLevelInfo* NextUpgrade() const;
  bool CanUpgrade() const { return IsUnlocked() && NextUpgrade(); }
  // Raises the level one step; false, changing nothing, when the node is locked or at its maximum.
  bool Upgrade();

  std::string Validate() const;
  void OnLoad() override;
  void OnEnable() override;

 private:
  bool HasParentCycle() const;
  void OnLevel(const int& level);
  // Grants initialLevel to an unlocked node, or re-notifies its level listeners.
  void CheckParent();

  ZorrelCore::MVVM::ObservableData<int> _nodeLevel{0};
  ZorrelCore::MVVM::ObservableChannel<> _nodeUpgraded;
  std::vector<engine::Ref<ProgressionNode>> _childNodes;
  bool _connected = false;
};

}  // namespace ZorrelCommons::Runtime::Progression
