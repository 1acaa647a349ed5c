#pragma once
// The scene's enemy spawn points by key. The points themselves arrive with the spawn-point
// component; until then the registry is empty.
#include "Engine/Core/Component.h"

namespace Scripts::Units::Spawner {

class EnemySpawnPoints : public engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace Scripts::Units::Spawner
