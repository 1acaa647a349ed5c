#pragma once
// Marks where the game scene's hero appears.
#include "Engine/Core/Component.h"

namespace Scripts::Units::Player {

class PlayerSpawnPoint : public engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace Scripts::Units::Player
