#pragma once
// The scene's enemy spawn points by key.
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Units/Spawner/SpawnPointKey.h"
#include "Scripts/Units/Spawner/UnitSpawnPoint.h"

namespace Scripts::Units::Spawner {

class EnemySpawnPoints : public engine::Behaviour {
 public:
  // The first live spawn point of the list with that key; a key no point carries is an error
  // (engine::EngineError naming the key).
  UnitSpawnPoint& GetSpawnPoint(const SpawnPointKey* key) const;

  template <class V>
  void Fields(V& v) {
    v("_spawnPoints", _spawnPoints);
  }

 private:
  std::vector<engine::Ref<UnitSpawnPoint>> _spawnPoints;
};

}  // namespace Scripts::Units::Spawner
