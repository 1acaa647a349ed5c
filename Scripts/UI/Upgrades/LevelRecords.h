#pragma once
// The record of a 1-based level in a per-level list, the level kept within the list.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace Scripts::UI::Upgrades {

template <class T>
const T* LevelRecord(const std::vector<T>& records, int level) {
  if (records.empty()) return nullptr;
  const int64_t last = static_cast<int64_t>(records.size());
  return &records[static_cast<size_t>(std::clamp<int64_t>(level, 1, last) - 1)];
}

}  // namespace Scripts::UI::Upgrades
