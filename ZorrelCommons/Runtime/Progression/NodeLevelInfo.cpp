/*
 * Turns the cost lines of one upgrade step into label text and a covered fraction. The three label
 * builders share AppendLine for the line format and Trimmed to drop the final line break. The two
 * that need an account read it through Balance and change nothing in it.
 */
#include "ZorrelCommons/Runtime/Progression/NodeLevelInfo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "ZorrelCommons/Runtime/Looting/LootAccount.h"

namespace ZorrelCommons::Runtime::Progression {

namespace {

constexpr const char* kFree = "FREE";

void AppendLine(std::string& text, int64_t amount, const Looting::LootEntry& entry) {
  const Looting::LootableDefinition* kind = entry.type.Get();
  // A line without a loot kind still shows its amount, with an empty sprite name.
  text += std::to_string(amount) + "<sprite name=" + (kind ? kind->iconLabel : std::string()) + ">\n";
}

std::string Trimmed(std::string text) {
  // The unsigned char parameter matters: std::isspace is undefined for negative values, which
  // plain char can hold for non-ASCII bytes.
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  // base() turns the reverse hit into the position just after the last non-space character. For
  // text of only spaces it is begin(), so everything is erased.
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  return text;
}

int Balance(Looting::LootAccount& account, const Looting::LootEntry& entry) {
  return entry.type ? account.GetBalance(entry.type.Get()).Value() : 0;
}

}  // namespace

std::string NodeLevelInfo::BuildUpgradeLabel() const {
  std::string text;
  for (const Looting::LootEntry& entry : cost)
    if (entry.amount > 0) AppendLine(text, entry.amount, entry);
  text = Trimmed(std::move(text));
  return text.empty() ? kFree : text;
}

std::string NodeLevelInfo::BuildEstimateLabel(Looting::LootAccount& account) const {
  std::string text;
  for (const Looting::LootEntry& entry : cost) {
    // Widened to 64 bits so that the subtraction cannot overflow int.
    const int64_t missing = static_cast<int64_t>(entry.amount) - Balance(account, entry);
    if (missing > 0) AppendLine(text, missing, entry);
  }
  text = Trimmed(std::move(text));
  return text.empty() ? kFree : text;
}

std::string NodeLevelInfo::BuildRewardedBonus(float part) const {
  std::string text;
  for (const Looting::LootEntry& entry : cost)
    if (entry.amount > 0) AppendLine(text, static_cast<int64_t>(std::ceil(static_cast<double>(entry.amount) * part)), entry);
  return Trimmed(std::move(text));
}

float NodeLevelInfo::CalculateProgress(Looting::LootAccount& account) const {
  int64_t covered = 0;
  int64_t total = 0;
  for (const Looting::LootEntry& entry : cost) {
    // Besides adding nothing to the price, such a line would give the clamp below an upper bound
    // under its lower one when negative.
    if (entry.amount <= 0) continue;
    total += entry.amount;
    // For a price of 10 and 30 with balances of 15 and 10, the lines count 10 and 10, so progress
    // is 20/40 = 0.5.
    covered += std::clamp<int64_t>(Balance(account, entry), 0, entry.amount);
  }
  if (total == 0) return 1;
  return static_cast<float>(static_cast<double>(covered) / static_cast<double>(total));
}

}  // namespace ZorrelCommons::Runtime::Progression
