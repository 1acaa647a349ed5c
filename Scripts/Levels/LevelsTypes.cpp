#include "Scripts/Levels/LevelsTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Levels/LevelConfig.h"

namespace Scripts::Levels {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Asset<LevelConfig>("LevelConfig");
}

}  // namespace Scripts::Levels
