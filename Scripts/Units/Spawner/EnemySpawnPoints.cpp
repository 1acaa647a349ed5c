#include "Scripts/Units/Spawner/EnemySpawnPoints.h"

#include <string>

#include "Engine/Core/Errors.h"

namespace Scripts::Units::Spawner {

UnitSpawnPoint& EnemySpawnPoints::GetSpawnPoint(const SpawnPointKey* key) const {
  if (key)
    for (const engine::Ref<UnitSpawnPoint>& ref : _spawnPoints)
      if (UnitSpawnPoint* point = ref.Get(); point && point->Key() == key) return *point;
  throw engine::EngineError("EnemySpawnPoints: no spawn point for the key '" + (key ? key->name() : std::string("none")) +
                            "'");
}

}  // namespace Scripts::Units::Spawner
