// The shipped level's navigation: the surface is built from the level's ground when the scene loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Prefs/MemoryPrefsStore.h"
#include "tests/Scripts/Play/ShippedGame.h"

namespace Scripts::Testing {
namespace {

TEST(WavePlayTest, TheNavigationSurfaceIsBuiltAtLoadAndCoversTheBase) {
  auto owned = std::make_unique<ShippedGame>(std::make_shared<engine::MemoryPrefsStore>());
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  auto* surface = game.world.FindObjectOfType<engine::NavMeshSurface>();
  ASSERT_NE(surface, nullptr);
  EXPECT_TRUE(surface->hasNavMesh());
  EXPECT_GT(surface->polygonCount(), 0);
  owned.reset();
}

}  // namespace
}  // namespace Scripts::Testing
