#pragma once
// Rules of the game's content that span objects, checked over the game scene and what it reaches
// before the scene starts (registered with the type registry as scene checks), so that a broken
// level stops start-up with an error naming the file, the object and the field.
#include <string>

#include "Engine/Content/SceneCheck.h"

namespace Scripts::Core::ContentChecks {

// Every spawn point key that a level's presets or a siege names is carried by a spawn point of the
// scene's EnemySpawnPoints; otherwise those enemies never come and the wave never ends.
std::string SpawnKeysAreCarried(const engine::PreparedScene& scene);

// No two saved objects (buildings, pay-in zones, the hero, weapons, workers) hold one save key:
// their stored values would overwrite each other. Towers of one variant share its key by design.
std::string SaveKeysAreUnique(const engine::PreparedScene& scene);

}  // namespace Scripts::Core::ContentChecks
