#pragma once
// NodeLevelInfo: the price of one step of a progression node, and the labels that show it.
// Label lines read "<amount><sprite name=<iconLabel>>", one per cost line with an amount above 0.
#include <string>
#include <vector>

#include "ZorrelCommons/Runtime/Looting/LootEntry.h"

namespace ZorrelCommons::Runtime::Looting {
class LootAccount;
}

namespace ZorrelCommons::Runtime::Progression {

struct NodeLevelInfo {
  std::vector<Looting::LootEntry> cost;

  template <class V>
  void Fields(V& v) {
    v("cost", cost);
  }

  // The whole price; "FREE" when no line asks for anything.
  std::string BuildUpgradeLabel() const;
  // What the account still lacks of each line; "FREE" when it lacks nothing.
  std::string BuildEstimateLabel(Looting::LootAccount& account) const;
  // ceil(amount x part) of each line; empty when no line asks for anything.
  std::string BuildRewardedBonus(float part) const;
  // How much of the price the account covers, 0..1: each line counts up to its own amount, so a
  // surplus of one kind does not make up for another. A price of nothing is covered (1).
  float CalculateProgress(Looting::LootAccount& account) const;
};

}  // namespace ZorrelCommons::Runtime::Progression
