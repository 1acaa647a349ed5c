#include "Scripts/Progression/PlayerData.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Format.h"

namespace Scripts::Progression {

namespace {
int KeepLevel(const char* name, int level, int maxLevel) {
  const int kept = std::clamp(level, 1, std::max(maxLevel, 1));
  if (kept != level)
    engine::Debug::LogWarning(engine::Format("Hero record: {0} {1} is outside 1..{2}; using {3}", name, level, maxLevel, kept));
  return kept;
}
}  // namespace

void PlayerData::KeepWithin(int maxSpeedLevel, int maxInventoryLevel) {
  if (_money < 0) {
    engine::Debug::LogWarning(engine::Format("Hero record: _money {0} is below 0; using 0", _money));
    _money = 0;
  }
  _currentSpeedLevel = KeepLevel("_currentSpeedLevel", _currentSpeedLevel, maxSpeedLevel);
  _currentInventoryLevel = KeepLevel("_currentInventoryLevel", _currentInventoryLevel, maxInventoryLevel);
}

}  // namespace Scripts::Progression
