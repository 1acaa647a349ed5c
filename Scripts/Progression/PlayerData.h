#pragma once
// The hero's saved record: crystals and the speed and carried-stack levels, stored as
// {"_money":0,"_currentSpeedLevel":1,"_currentInventoryLevel":1}.
#include "Scripts/Progression/ISaveData.h"

namespace Scripts::Progression {

class PlayerData : public ISaveData {
 public:
  int Money() const { return _money; }
  // Never below 0.
  void SetMoney(int value) { _money = value < 0 ? 0 : value; }
  // 1-based.
  int CurrentSpeedLevel() const { return _currentSpeedLevel; }
  int CurrentInventoryLevel() const { return _currentInventoryLevel; }

  // Keeps a record read back from the store usable: money not below 0, each level within 1 .. the
  // number of levels the hero has (the levels index his level lists). Logs what it had to change.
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
};

}  // namespace Scripts::Progression
