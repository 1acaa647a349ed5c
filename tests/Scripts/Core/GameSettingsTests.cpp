#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/RegisterScriptTypes.h"

namespace Scripts::Core {
namespace {

using Services::Haptic::Haptic;

class GameSettingsTest : public ::testing::Test {
 protected:
  GameSettingsTest() {
    folder = std::filesystem::temp_directory_path() /
             ("game-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    RegisterScriptTypes(world.Service<engine::TypeRegistry>());
    world.Service<engine::AssetDatabase>().SetRoot(folder);
  }
  ~GameSettingsTest() override { std::filesystem::remove_all(folder); }

  const GameSettings& Load(const std::string& fields) {
    std::ofstream(folder / "GameSettings.json")
        << R"({"id": "gs-main", "type": "GameSettings", "name": "Game Settings", "fields": )" << fields << "}";
    return *world.Service<engine::AssetDatabase>().Load<GameSettings>("gs-main");
  }

  std::filesystem::path folder;
  engine::World world;
};

TEST_F(GameSettingsTest, NewAssetHasTheDesignedDefaults) {
  const GameSettings& settings = Load("{}");
  EXPECT_TRUE(settings.LerpZoom());
  EXPECT_FLOAT_EQ(settings.ZoomSpeed(), 1);
  EXPECT_EQ(settings.DefaultZoom().FollowOffset(), engine::Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(settings.HapticSettings().HapticCooldown(), 0.2f);
  EXPECT_EQ(settings.HapticSettings().OnWin(), Haptic::None);
  EXPECT_EQ(settings.HapticSettings().OnTowerDefenceTriggerFilled(), Haptic::None);
}

TEST_F(GameSettingsTest, ContentFileSetsZoomPresetsAndHapticKinds) {
  const GameSettings& settings = Load(R"({
    "_lerpZoom": false,
    "_zoomSpeed": 2.5,
    "_towerDefenceZoom": {"_followOffset": {"x": 0, "y": 18, "z": -14}, "_aimOffset": {"x": 0, "y": 1.5, "z": 0}},
    "_hapticSettings": {"_onWin": 5, "_onSourceBounce": 1, "_hapticCooldown": 0.5, "_onTowerDefenceTriggerFilled": 3}
  })");
  EXPECT_FALSE(settings.LerpZoom());
  EXPECT_FLOAT_EQ(settings.ZoomSpeed(), 2.5f);
  EXPECT_EQ(settings.TowerDefenceZoom().FollowOffset(), engine::Vector3(0, 18, -14));
  EXPECT_EQ(settings.TowerDefenceZoom().AimOffset(), engine::Vector3(0, 1.5f, 0));
  EXPECT_EQ(settings.DefaultZoom().FollowOffset(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(settings.HapticSettings().OnWin(), Haptic::Success);
  EXPECT_EQ(settings.HapticSettings().OnSourceBounce(), Haptic::Light);
  EXPECT_EQ(settings.HapticSettings().OnTowerDefenceTriggerFilled(), Haptic::Heavy);
  EXPECT_FLOAT_EQ(settings.HapticSettings().HapticCooldown(), 0.5f);
  EXPECT_EQ(settings.HapticSettings().OnLose(), Haptic::None);
}

}  // namespace
}  // namespace Scripts::Core
