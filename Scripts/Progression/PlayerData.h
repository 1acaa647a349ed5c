#pragma once
// The hero's saved record: crystals and the speed and carried-stack levels, stored as
// {"_money":0,"_currentSpeedLevel":1,"_currentInventoryLevel":1}. At run time it also keeps the hero
// and his config (not saved), so that raising a level re-applies it to the hero.
#include "Engine/Core/Ref.h"
#include "Scripts/Progression/ISaveData.h"

namespace Scripts::Units::Player {
class PlayerUnit;
}
namespace Scripts::Units::Base::Configs {
class PlayerConfig;
}

namespace Scripts::Progression {

class PlayerData : public ISaveData {
 public:
  int Money() const { return _money; }
  // Never below 0.
  void SetMoney(int value) { _money = value < 0 ? 0 : value; }
  // 1-based.
  int CurrentSpeedLevel() const { return _currentSpeedLevel; }
  int CurrentInventoryLevel() const { return _currentInventoryLevel; }

  // Keeps the hero and his config; a record read back from the store is then kept within the
  // config's level lists (the levels index them).
  void SetPlayer(Units::Player::PlayerUnit* player, Units::Base::Configs::PlayerConfig* config);
  Units::Player::PlayerUnit* Player() const;
  Units::Base::Configs::PlayerConfig* Config() const;

  // The numbers of speed levels and carried-stack levels in the hero's config; 0 without one.
  int GetMaxSpeedLevel() const;
  int GetMaxInventoryLevel() const;
  // One level up, kept within 1 .. the maximum, then applied to the hero.
  void UpSpeedLevel();
  void UpInventoryLevel();

  // Keeps a record read back from the store usable: money not below 0, each level within 1 .. the
  // number of levels the hero has. Logs what it had to change.
  void KeepWithin(int maxSpeedLevel, int maxInventoryLevel);

  template <class V>
  void Fields(V& v) {
    v("_money", _money);
    v("_currentSpeedLevel", _currentSpeedLevel);
    v("_currentInventoryLevel", _currentInventoryLevel);
  }

 private:
  int _money = 0;
  int _currentSpeedLevel = 1;
  int _currentInventoryLevel = 1;

  engine::Ref<Units::Player::PlayerUnit> _player;
  engine::Ref<Units::Base::Configs::PlayerConfig> _config;
};

}  // namespace Scripts::Progression
