/*
 * Level settings are checked at three depths: defaults of an object built in code, values read
 * from a JSON file that the test writes to a temporary folder, and the content the game ships
 * with. The file tests go through the asset database, so type registration, parsing and field
 * types are exercised together. Name trimming needs no file and runs on bare objects.
 */
#include "Scripts/Levels/LevelConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/RegisterScriptTypes.h"

namespace Scripts::Levels {
namespace {

class LevelConfigTest : public ::testing::Test {
 protected:
  LevelConfigTest() {
    // The test's own name is part of the path, so tests running side by side do not overwrite each
    // other's Level.json. Clearing the folder first removes what an aborted run may have left.
    folder = std::filesystem::temp_directory_path() /
             ("level-config-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    RegisterScriptTypes(world.Service<engine::TypeRegistry>());
    world.Service<engine::AssetDatabase>().SetRoot(folder);
  }
  ~LevelConfigTest() override { std::filesystem::remove_all(folder); }

  const LevelConfig& Load(const std::string& name, const std::string& fields) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the database reads it. Both arguments are pasted in unescaped: fields must be a
    // complete JSON object, and a quote inside name would break the file.
    std::ofstream(folder / "Level.json") << R"({"id": "level", "type": "LevelConfig", "name": ")" << name
                                         << R"(", "fields": )" << fields << "}";
    return *world.Service<engine::AssetDatabase>().Load<LevelConfig>("level");
  }

  std::filesystem::path folder;
  engine::World world;
};

TEST_F(LevelConfigTest, NewAssetHasTheDesignedDefaults) {
  // Built in code: a file must give a level at least one wave.
  const LevelConfig level;
  EXPECT_TRUE(level.PlayerUpgradeLevels().empty());
  EXPECT_TRUE(level.RewardDatas().empty());
  EXPECT_FLOAT_EQ(level.StartTimerDelay(), 1);
  EXPECT_FLOAT_EQ(level.ShowWaveMessageDelay(), 1);
  EXPECT_FLOAT_EQ(level.ShowLoseMessageDelay(), 1);
  EXPECT_EQ(level.StartFirstWaveCooldown(), 5);
  EXPECT_EQ(level.StartWaveCooldown(), 3);
  EXPECT_TRUE(level.HasBoss());
  EXPECT_TRUE(level.EnemyWaves().empty());
  // The same default shows up in the file test below, where an empty upgrade entry yields 100.
  EXPECT_FLOAT_EQ(PlayerTemporaryUpgradeLevel().Experience(), 100);
}

TEST_F(LevelConfigTest, ContentFileSetsWavesRewardsAndUpgradeLevels) {
  // The values differ from the defaults, so a field that was not read would show up: 7 against 5
  // for the first cooldown, false against true for the boss.
  const LevelConfig& level = Load("Level 3 [Config]", R"({
    "_playerUpgradeLevels": [{"_experience": 40}, {}],
    "_rewardDatas": [{"_resourceType": 0, "_amount": 150}, {"_resourceType": 1, "_amount": 20}],
    "_startTimerDelay": 0.5,
    "_showWaveMessageDelay": 2,
    "_showLoseMessageDelay": 4,
    "_startFirstWaveCooldown": 7,
    "_startWaveCooldown": 2,
    "_hasBoss": false,
    "_enemyWaves": [{"_title": "First", "_reward": [{"_resourceType": 2, "_amount": 5}]}, {"_title": "Boss"}]
  })");
  ASSERT_EQ(level.PlayerUpgradeLevels().size(), 2u);
  EXPECT_FLOAT_EQ(level.PlayerUpgradeLevels()[0].Experience(), 40);
  EXPECT_FLOAT_EQ(level.PlayerUpgradeLevels()[1].Experience(), 100);
  ASSERT_EQ(level.RewardDatas().size(), 2u);
  EXPECT_EQ(level.RewardDatas()[1].ResourceType(), Money::ResourceType::Wood);
  EXPECT_EQ(level.RewardDatas()[1].Amount(), 20);
  EXPECT_FLOAT_EQ(level.StartTimerDelay(), 0.5f);
  EXPECT_FLOAT_EQ(level.ShowWaveMessageDelay(), 2);
  EXPECT_FLOAT_EQ(level.ShowLoseMessageDelay(), 4);
  EXPECT_EQ(level.StartFirstWaveCooldown(), 7);
  EXPECT_EQ(level.StartWaveCooldown(), 2);
  EXPECT_FALSE(level.HasBoss());
  ASSERT_EQ(level.EnemyWaves().size(), 2u);
  ASSERT_EQ(level.EnemyWaves()[0].RewardDatas().size(), 1u);
  EXPECT_EQ(level.EnemyWaves()[0].RewardDatas()[0].Amount(), 5);
  // The suffix is in the asset name given to Load and is cut on reading.
  EXPECT_EQ(level.GetLevelName(), "Level 3");
}

TEST_F(LevelConfigTest, AWholeSecondCountdownRejectsAFraction) {
  // One empty wave is supplied so that a missing wave list cannot be the cause of the throw. A
  // load that cut 2.5 down to 2 would fail this test.
  std::ofstream(folder / "Level.json")
      << R"({"id": "level", "type": "LevelConfig", "fields": {"_startWaveCooldown": 2.5, "_enemyWaves": [{}]}})";
  EXPECT_ANY_THROW(world.Service<engine::AssetDatabase>().Load<LevelConfig>("level"));
}

// An asset name and the level name expected from it.
struct NameCase {
  const char* assetName;
  const char* levelName;
};

TEST(LevelConfigNameTest, GetLevelNameDropsEveryConfigSuffix) {
  // The suffix includes its leading space, is matched by case and is removed repeatedly. At the
  // front of a name it stays, and a name made of nothing else becomes empty.
  const NameCase cases[] = {
      {"Forest [Config]", "Forest"},
      {"Forest", "Forest"},
      {"Forest [Config] [Config]", "Forest"},
      {"[Config] Forest", "[Config] Forest"},
      {" [Config]", ""},
      {"Forest [config]", "Forest [config]"},
  };
  for (const NameCase& c : cases) {
    LevelConfig level;
    level.SetName(c.assetName);
    EXPECT_EQ(level.GetLevelName(), c.levelName) << c.assetName;
  }
}

}  // namespace
}  // namespace Scripts::Levels

namespace Scripts::Levels {
namespace {

TEST(ShippedLevelsTest, TheGameShipsThreeGrowingLevelsWithWavesRewardsAndUpgradeLevels) {
  engine::World world;
  RegisterScriptTypes(world.Service<engine::TypeRegistry>());
  world.Service<engine::AssetDatabase>().SetRoot(ZORREL_CONTENT_DIR);
  const auto& settings = *world.Service<engine::AssetDatabase>().Load<Core::GameSettings>("settings.game");
  ASSERT_EQ(settings.AllLevels().size(), 3u);
  // Starting at 0 makes the first level need at least one wave. The strict comparison then asks
  // for at least two in the second and three in the third.
  size_t previousWaves = 0;
  for (const auto& level : settings.AllLevels()) {
    // An unresolved reference in the settings stops the test here, before the level is
    // dereferenced.
    ASSERT_TRUE(level);
    EXPECT_GT(level->EnemyWaves().size(), previousWaves) << level->GetLevelName();
    previousWaves = level->EnemyWaves().size();
    EXPECT_FALSE(level->RewardDatas().empty());
    EXPECT_FALSE(level->PlayerUpgradeLevels().empty());
    for (const auto& wave : level->EnemyWaves()) EXPECT_FALSE(wave.EnemiesArray().empty());
  }
  EXPECT_EQ(settings.AllLevels()[0]->GetLevelName(), "Level 1");
}

}  // namespace
}  // namespace Scripts::Levels
