/*
 * Maps keys to the scene's spawn points and checks the keys named in the settings against that
 * map. Construct must run first, since lookups before it find nothing. GetSpawnPoint and
 * ReportMissingKeys both rely on TryGetSpawnPoint, the one place that reads the map. NamedKeys
 * gathers its list from the settings alone and needs no instance.
 */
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
  // Without this, a second Construct would meet its own earlier entries and throw for duplicates.
  _spawnPointsMap.clear();
  _spawnPointsMap.reserve(8);
  for (const engine::Ref<UnitSpawnPoint>& ref : _spawnPoints) {
    UnitSpawnPoint* point = ref.Get();
    if (point == nullptr) continue;
    // Runs before the key check, so a point without a key is still initialised although no lookup
    // can reach it.
    point->Init(resolver);
    SpawnPointKey* key = point->Key();
    if (key == nullptr) {
      engine::Debug::LogError("EnemySpawnPoints: the spawn point '" + point->name() + "' has no key", this);
      continue;
    }
    // emplace leaves an existing entry untouched and returns false in second, which is how a
    // duplicate shows. The throw ends the loop, so the points after it are neither initialised nor
    // mapped.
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
  // The map's keys are Refs to non-const objects, so the cast serves only to build a value to
  // search with; the key itself is not modified.
  const auto found = _spawnPointsMap.find(engine::Ref<SpawnPointKey>(const_cast<SpawnPointKey*>(key)));
  // A mapped point that is no longer alive gives null, just as an unknown key does.
  return found == _spawnPointsMap.end() ? nullptr : found->second.Get();
}

std::vector<NamedSpawnKey> EnemySpawnPoints::NamedKeys(const Core::GameSettings& settings) {
  std::vector<NamedSpawnKey> named;
  for (const engine::Ref<Levels::LevelConfig>& ref : settings.AllLevels()) {
    const Levels::LevelConfig* level = ref.Get();
    if (level == nullptr) continue;
    const auto& waves = level->EnemyWaves();
    // Places count waves from 1 for the reader, while field paths keep the 0-based index: wave
    // index 1 is "wave 2" in one and "_enemyWaves[1]" in the other. Presets with an empty key are
    // listed too, with a null key.
    for (size_t wave = 0; wave < waves.size(); ++wave) {
      const auto& presets = waves[wave].EnemiesArray();
      for (size_t preset = 0; preset < presets.size(); ++preset)
        named.push_back({presets[preset].SpawnPoint(), level, "level '" + level->name() + "' wave " + std::to_string(wave + 1),
                         "_enemyWaves[" + std::to_string(wave) + "]._enemiesArray[" + std::to_string(preset) + "]._spawnPoint"});
    }
  }
  std::vector<const Sieges::EnemySiegePreset*> sieges;
  for (const Sieges::EnemySieges& entry : settings.EnemySiegesList())
    for (const engine::Ref<Sieges::EnemySiegePreset>& ref : entry.RandomSieges()) {
      const Sieges::EnemySiegePreset* siege = ref.Get();
      // The linear search drops repeats while keeping the order in which sieges are first met,
      // which a set of pointers would not.
      if (siege == nullptr || std::find(sieges.begin(), sieges.end(), siege) != sieges.end()) continue;
      sieges.push_back(siege);
      named.push_back({siege->EnemySpawnPoint(), siege, "siege '" + siege->name() + "'", "_enemySpawnPoint"});
    }
  return named;
}

int EnemySpawnPoints::ReportMissingKeys(const Core::GameSettings& settings) const {
  // Each missing key with the places that name it, in the order first met.
  std::vector<std::pair<const SpawnPointKey*, std::vector<std::string>>> missing;
  for (const NamedSpawnKey& named : NamedKeys(settings)) {
    // An empty field names no key, so it is not counted as missing.
    if (named.key == nullptr || TryGetSpawnPoint(named.key) != nullptr) continue;
    auto known = std::find_if(missing.begin(), missing.end(), [&](const auto& entry) { return entry.first == named.key; });
    // insert may reallocate the vector, so known takes the iterator it returns and stays valid for
    // the lines below.
    if (known == missing.end()) known = missing.insert(missing.end(), {named.key, {}});
    // Several presets of one wave can name the same key and share one place text; the place is
    // then listed once.
    if (std::find(known->second.begin(), known->second.end(), named.place) == known->second.end())
      known->second.push_back(named.place);
  }
  for (const auto& [key, places] : missing) {
    std::string where;
    for (const std::string& place : places) where += (where.empty() ? "" : ", ") + place;
    engine::Debug::LogError("EnemySpawnPoints: no spawn point carries the key '" + KeyName(key) + "', named by " + where +
                                "; those enemies will not come",
                            this);
  }
  // Counts distinct keys, not places: one key missing from three waves gives 1.
  return static_cast<int>(missing.size());
}

}  // namespace Scripts::Units::Spawner
