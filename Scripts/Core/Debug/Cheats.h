#pragma once
// Marks the game scene's debug object; it does nothing.
#include "Engine/Core/Component.h"

namespace Scripts::Core {

class Cheats : public engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace Scripts::Core
