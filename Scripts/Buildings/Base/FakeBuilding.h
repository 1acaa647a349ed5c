#pragma once
// Scenery that is only shown once unlocked.
#include "Scripts/Buildings/Base/Building.h"

namespace Scripts::Buildings::Base {

class FakeBuilding : public Building {
 public:
  void Initialize() override {}
};

}  // namespace Scripts::Buildings::Base
