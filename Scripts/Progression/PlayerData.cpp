/*
 * Keeps the hero's saved levels and money within valid bounds and passes upgrades on to the live
 * hero. SetPlayer attaches the unit and its config, whose level tables set the upper limits, and
 * then corrects the loaded values. The Up methods raise a level within the same limits and have
 * the unit refresh itself.
 */
#include "Scripts/Progression/PlayerData.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Format.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Progression {

namespace {
int KeepLevel(const char* name, int level, int maxLevel) {
  // The upper bound is at least 1 because std::clamp needs ordered bounds; an empty level table
  // therefore gives level 1.
  const int kept = std::clamp(level, 1, std::max(maxLevel, 1));
  if (kept != level)
    engine::Debug::LogWarning(engine::Format("Hero record: {0} {1} is outside 1..{2}; using {3}", name, level, maxLevel, kept));
  return kept;
}

// Stops at the maximum without a warning: level 3 of 3 stays 3.
int NextLevel(int level, int maxLevel) { return std::clamp(level + 1, 1, std::max(maxLevel, 1)); }
}  // namespace

void PlayerData::SetPlayer(Units::Player::PlayerUnit* player, Units::Base::Configs::PlayerConfig* config) {
  _player = player;
  _config = config;
  // Skipped without a config, since the maximums would then read as 0 and every saved level would
  // be cut to 1.
  if (config) KeepWithin(GetMaxSpeedLevel(), GetMaxInventoryLevel());
}

Units::Player::PlayerUnit* PlayerData::Player() const { return _player.Get(); }
Units::Base::Configs::PlayerConfig* PlayerData::Config() const { return _config.Get(); }

int PlayerData::GetMaxSpeedLevel() const {
  const Units::Base::Configs::PlayerConfig* config = _config.Get();
  return config ? static_cast<int>(config->SpeedLevels().size()) : 0;
}

int PlayerData::GetMaxInventoryLevel() const {
  const Units::Base::Configs::PlayerConfig* config = _config.Get();
  return config ? static_cast<int>(config->IdlerInventoryLevels().size()) : 0;
}

void PlayerData::UpSpeedLevel() {
  _currentSpeedLevel = NextLevel(_currentSpeedLevel, GetMaxSpeedLevel());
  // The level is changed first, so the unit refreshes with the new one already in place; with no
  // unit attached only the record changes.
  if (Units::Player::PlayerUnit* player = _player.Get()) player->UpdateSpeed();
}

void PlayerData::UpInventoryLevel() {
  _currentInventoryLevel = NextLevel(_currentInventoryLevel, GetMaxInventoryLevel());
  if (Units::Player::PlayerUnit* player = _player.Get()) player->UpdateInventory();
}

void PlayerData::KeepWithin(int maxSpeedLevel, int maxInventoryLevel) {
  // Money has only a lower bound here, while the levels are bounded on both sides.
  if (_money < 0) {
    engine::Debug::LogWarning(engine::Format("Hero record: _money {0} is below 0; using 0", _money));
    _money = 0;
  }
  _currentSpeedLevel = KeepLevel("_currentSpeedLevel", _currentSpeedLevel, maxSpeedLevel);
  _currentInventoryLevel = KeepLevel("_currentInventoryLevel", _currentInventoryLevel, maxInventoryLevel);
}

}  // namespace Scripts::Progression
