#pragma once
// One info bar of a shop item: the value now, what the next level adds, and the bar's full value.
#include <string>

namespace Scripts::UI::Upgrades {

struct UpgradeInfo {
  std::string Name;
  float CurrentValue = 0;
  float AdditiveValue = 0;
  float MaxValue = 0;
};

}  // namespace Scripts::UI::Upgrades
