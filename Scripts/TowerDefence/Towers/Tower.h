#pragma once
// A building that defends the warehouses and mines once bought.
#include "Scripts/Buildings/Base/Building.h"

namespace Scripts::TowerDefence::Towers {

class Tower : public Buildings::Base::Building {
 public:
  void Initialize() override {}

  template <class V>
  void Fields(V& v) {
    Building::Fields(v);
  }
};

}  // namespace Scripts::TowerDefence::Towers
