#include "Scripts/Units/Spawner/EnemySpawnPoints.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Sieges/EnemySiegePreset.h"
#include "Scripts/Sieges/EnemySieges.h"
#include "Scripts/TowerDefence/Waves/EnemiesPreset.h"
#include "Scripts/TowerDefence/Waves/EnemyWave.h"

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
  if (UnitSpawnPoint* point = TryGetSpawnPoint(key)) return *point;
  throw engine::EngineError("EnemySpawnPoints: no spawn point for the key '" + KeyName(key) + "'");
}

UnitSpawnPoint* EnemySpawnPoints::TryGetSpawnPoint(const SpawnPointKey* key) const {
  if (key == nullptr) return nullptr;
  const auto found = _spawnPointsMap.find(engine::Ref<SpawnPointKey>(const_cast<SpawnPointKey*>(key)));
  return found == _spawnPointsMap.end() ? nullptr : found->second.Get();
}

int EnemySpawnPoints::ReportMissingKeys(const Core::GameSettings& settings) const {
  // Each missing key with the places that name it, in the order first met.
  std::vector<std::pair<const SpawnPointKey*, std::vector<std::string>>> missing;
  const auto note = [&](const SpawnPointKey* key, const std::string& where) {
    if (key == nullptr || TryGetSpawnPoint(key) != nullptr) return;
    auto known = std::find_if(missing.begin(), missing.end(), [key](const auto& entry) { return entry.first == key; });
    if (known == missing.end()) known = missing.insert(missing.end(), {key, {}});
    // A siege preset may be listed under several passed-level entries.
    if (std::find(known->second.begin(), known->second.end(), where) == known->second.end()) known->second.push_back(where);
  };
  for (const engine::Ref<Levels::LevelConfig>& ref : settings.AllLevels()) {
    const Levels::LevelConfig* level = ref.Get();
    if (level == nullptr) continue;
    for (size_t wave = 0; wave < level->EnemyWaves().size(); ++wave)
      for (const TowerDefence::Waves::EnemiesPreset* preset : level->EnemyWaves()[wave].GetEnemyPresets())
        if (const auto* defence = dynamic_cast<const TowerDefence::Waves::TowerDefenceEnemiesPreset*>(preset))
          note(defence->SpawnPoint(), "level '" + level->name() + "' wave " + std::to_string(wave + 1));
  }
  for (const Sieges::EnemySieges& sieges : settings.EnemySiegesList())
    for (const engine::Ref<Sieges::EnemySiegePreset>& ref : sieges.RandomSieges())
      if (const Sieges::EnemySiegePreset* siege = ref.Get()) note(siege->EnemySpawnPoint(), "siege '" + siege->name() + "'");
  for (const auto& [key, places] : missing) {
    std::string where;
    for (const std::string& place : places) where += (where.empty() ? "" : ", ") + place;
    engine::Debug::LogError("EnemySpawnPoints: no spawn point carries the key '" + KeyName(key) + "', named by " + where +
                                "; those enemies will not come",
                            this);
  }
  return static_cast<int>(missing.size());
}

}  // namespace Scripts::Units::Spawner
