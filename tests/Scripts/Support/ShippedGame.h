#pragma once
// Boots the shipped content in the current world as the runner does: the types of both layers, the
// build list, the boot scene (which loads the game scene as it runs).
#include <filesystem>

#include "Engine/Content/SceneFile.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/World.h"
#include "Scripts/RegisterScriptTypes.h"
#include "ZorrelCommons/Runtime/RegisterFrameworkTypes.h"

namespace Scripts::Testing {

// Clears the build list again when the test ends, as the runner does.
class ShippedGame {
 public:
  explicit ShippedGame(engine::World& world) {
    engine::TypeRegistry& types = world.Service<engine::TypeRegistry>();
    ZorrelCommons::Runtime::RegisterFrameworkTypes(types);
    RegisterScriptTypes(types);
    engine::SceneManager::SetBuildList(engine::LoadBuildList(ZORREL_CONTENT_DIR));
    engine::SceneManager::LoadScene(0);
  }
  ~ShippedGame() { engine::SceneManager::SetBuildList({}); }
  ShippedGame(const ShippedGame&) = delete;
  ShippedGame& operator=(const ShippedGame&) = delete;
};

}  // namespace Scripts::Testing
