#pragma once
// Runs the siege countdown and starts and ends sieges. The countdown arrives with the sieges; until
// then no siege starts. The start-wave zone switches this component off around a level start.
#include "Engine/Core/Component.h"

namespace Scripts::Sieges {

class InvokeEnemySiege : public engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace Scripts::Sieges
