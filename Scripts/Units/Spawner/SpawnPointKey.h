#pragma once
// Names a spawn point of the scene; only its identity matters.
#include "Engine/Content/Asset.h"

namespace Scripts::Units::Spawner {

class SpawnPointKey : public engine::Asset {
 public:
  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
  }
};

}  // namespace Scripts::Units::Spawner
