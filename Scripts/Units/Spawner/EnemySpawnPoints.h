#pragma once
// The scene's enemy spawn points by key.
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Scripts/Units/Spawner/SpawnPointKey.h"
#include "Scripts/Units/Spawner/UnitSpawnPoint.h"

namespace engine {
class Asset;
}

namespace Scripts::Core {
class GameSettings;
}

namespace Scripts::Units::Spawner {

// A spawn point key as the settings name it.
struct NamedSpawnKey {
  const SpawnPointKey* key = nullptr;  // none when the field is empty
  const engine::Asset* owner = nullptr;  // the LevelConfig or EnemySiegePreset
  std::string place;  // "level 'Level 2 [Config]' wave 2", "siege 'Raid'"
  std::string field;  // "_enemyWaves[1]._enemiesArray[0]._spawnPoint", "_enemySpawnPoint"
};

class EnemySpawnPoints : public engine::Behaviour {
 public:
  // Every key that the settings' tower-defence presets and siege presets name, in settings order; a
  // siege listed under several passed-level entries comes once.
  static std::vector<NamedSpawnKey> NamedKeys(const Core::GameSettings& settings);

  const std::vector<engine::Ref<UnitSpawnPoint>>& SpawnPoints() const { return _spawnPoints; }

  // Initialises every spawn point's arrow trigger and maps the keys, in list order; two points with
  // one key are an error (engine::EngineError naming the key).
  void Construct(engine::IObjectResolver& resolver);

  // The spawn point mapped to that key; a key no point carries is an error (engine::EngineError
  // naming the key).
  UnitSpawnPoint& GetSpawnPoint(const SpawnPointKey* key) const;
  // The same, or none.
  UnitSpawnPoint* TryGetSpawnPoint(const SpawnPointKey* key) const;
  // Logs an error for every key that the settings' levels or sieges name and no point here carries,
  // with where it is named; checked at the scene's start, so that no wave finds out during play.
  // Returns the number of such keys.
  int ReportMissingKeys(const Core::GameSettings& settings) const;

  template <class V>
  void Fields(V& v) {
    v("_spawnPoints", _spawnPoints);
  }

 private:
  std::vector<engine::Ref<UnitSpawnPoint>> _spawnPoints;
  std::unordered_map<engine::Ref<SpawnPointKey>, engine::Ref<UnitSpawnPoint>> _spawnPointsMap;
};

}  // namespace Scripts::Units::Spawner
