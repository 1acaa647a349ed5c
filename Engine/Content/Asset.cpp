/*
 * Answers a destroy request with a logged error and clears the destroying flag, leaving the asset
 * in place.
 */
#include "Engine/Content/Asset.h"

#include "Engine/Core/Debug.h"

namespace engine {

Asset::~Asset() = default;

void Asset::DestroyNow() {
  Debug::LogError("Assets are unloaded with their database, not destroyed", this);
  _destroying = false;
}

}  // namespace engine
