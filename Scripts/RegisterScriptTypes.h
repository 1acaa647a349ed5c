#pragma once
// The game's component and asset types by name, for content files and Instantiate.
#include "Engine/Content/TypeRegistry.h"

namespace Scripts {

void RegisterScriptTypes(engine::TypeRegistry& registry);

}  // namespace Scripts
