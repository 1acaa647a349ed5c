#pragma once
// One tower-defence level's settings; the game's level list holds them in play order.
#include "Engine/Content/Asset.h"

namespace Scripts::Levels {

class LevelConfig : public engine::Asset {
 public:
  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
  }
};

}  // namespace Scripts::Levels
