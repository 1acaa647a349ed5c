#pragma once
// ProgressionChannel<TLevelData>: a per-level table read at a node's current level. Level is the
// entry at the node's level, or TLevelData's default (0, 0.0, an all-zero record) when there is no
// node or the level falls outside the table; it is read anew every time.
#include <vector>

#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionNode.h"

namespace ZorrelCommons::Runtime::Progression {

template <class TLevelData>
struct ProgressionChannel {
  engine::Ref<ProgressionNode> node;
  std::vector<TLevelData> levels;

  template <class V>
  void Fields(V& v) {
    v("node", node);
    v("levels", levels);
  }

  // Null without a node.
  ZorrelCore::MVVM::ObservableData<int>* NodeLevel() const {
    ProgressionNode* n = node.Get();
    return n ? &n->NodeLevel() : nullptr;
  }
  ZorrelCore::MVVM::ObservableChannel<>* NodeUpgraded() const {
    ProgressionNode* n = node.Get();
    return n ? &n->NodeUpgraded() : nullptr;
  }
  const std::vector<TLevelData>& Levels() const { return levels; }

  TLevelData Level() const {
    const ProgressionNode* n = node.Get();
    if (!n) return TLevelData{};
    const int level = n->NodeLevel().Value();
    if (level < 0 || level >= static_cast<int>(levels.size())) return TLevelData{};
    return levels[static_cast<size_t>(level)];
  }
};

}  // namespace ZorrelCommons::Runtime::Progression
