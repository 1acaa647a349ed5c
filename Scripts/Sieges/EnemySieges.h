#pragma once
// The siege presets that become possible once the player has passed a number of levels.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Sieges/Fwd.h"

namespace Scripts::Sieges {

class EnemySieges {
 public:
  int MinPassedLevel() const { return _minPassedLevel; }
  const std::vector<engine::Ref<EnemySiegePreset>>& RandomSieges() const { return _randomSieges; }

  template <class V>
  void Fields(V& v) {
    v("_minPassedLevel", _minPassedLevel);
    v("_randomSieges", _randomSieges);
  }

 private:
  int _minPassedLevel = 0;
  std::vector<engine::Ref<EnemySiegePreset>> _randomSieges;
};

}  // namespace Scripts::Sieges
