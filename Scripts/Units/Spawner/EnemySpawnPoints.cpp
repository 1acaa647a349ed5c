#include "Scripts/Units/Spawner/EnemySpawnPoints.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"

namespace Scripts::Units::Spawner {

namespace {
std::string KeyName(const SpawnPointKey* key) { return key ? key->name() : std::string("none"); }
}  // namespace

void EnemySpawnPoints::Construct(engine::IObjectResolver& resolver) {
  _spawnPointsMap.clear();
  _spawnPointsMap.reserve(8);
  for (const engine::Ref<UnitSpawnPoint>& ref : _spawnPoints) {
    UnitSpawnPoint* point = ref.Get();
    if (point == nullptr) continue;
    point->Init(resolver);
    SpawnPointKey* key = point->Key();
    if (key == nullptr) {
      engine::Debug::LogError("EnemySpawnPoints: the spawn point '" + point->name() + "' has no key", this);
      continue;
    }
    if (!_spawnPointsMap.emplace(engine::Ref<SpawnPointKey>(key), ref).second)
      throw engine::EngineError("EnemySpawnPoints: two spawn points have the key '" + KeyName(key) + "'");
  }
}

UnitSpawnPoint& EnemySpawnPoints::GetSpawnPoint(const SpawnPointKey* key) const {
  if (key) {
    const auto found = _spawnPointsMap.find(engine::Ref<SpawnPointKey>(const_cast<SpawnPointKey*>(key)));
    if (found != _spawnPointsMap.end())
      if (UnitSpawnPoint* point = found->second.Get()) return *point;
  }
  throw engine::EngineError("EnemySpawnPoints: no spawn point for the key '" + KeyName(key) + "'");
}

}  // namespace Scripts::Units::Spawner
