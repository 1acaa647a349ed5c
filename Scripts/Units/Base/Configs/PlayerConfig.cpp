#include "Scripts/Units/Base/Configs/PlayerConfig.h"

#include <algorithm>

namespace Scripts::Units::Base::Configs {

namespace {
// The level as an index into a list of this size; the record keeps it within, this only guards.
size_t IndexOf(int level, size_t count) {
  return static_cast<size_t>(std::clamp(level, 1, static_cast<int>(count))) - 1;
}
}  // namespace

const Abilities::SpeedSettings& PlayerConfig::GetCurrentSpeedSettings(const Progression::PlayerData& data) const {
  static const Abilities::SpeedSettings defaults;
  if (_speedLevels.empty()) return defaults;
  return _speedLevels[IndexOf(data.CurrentSpeedLevel(), _speedLevels.size())];
}

Idler::IdlerInventoryConfig* PlayerConfig::GetCurrentInventoryConfig(const Progression::PlayerData& data) const {
  if (_idlerInventoryLevels.empty()) return nullptr;
  return _idlerInventoryLevels[IndexOf(data.CurrentInventoryLevel(), _idlerInventoryLevels.size())].Get();
}

}  // namespace Scripts::Units::Base::Configs
