/*
 * Writes JSON files into a temporary folder, loads a GameSettings asset from them through a real
 * AssetDatabase, and compares what its accessors return with the file or with the built-in
 * defaults. The fixture owns the folder and the world whose database is rooted there. Load writes
 * the settings file and hands back the asset held by that world. Tests that refer to levels,
 * weapons or sieges write those files first and then call Load, because the references are
 * resolved by id within the same folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/RegisterScriptTypes.h"
#include "Scripts/Sieges/EnemySiegePreset.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Core {
namespace {

using Services::Haptic::Haptic;

class GameSettingsTest : public ::testing::Test {
 protected:
  GameSettingsTest() {
    // The running test's name goes into the path, so two tests of this fixture never share a
    // folder. current_test_info() is null outside a running test, but the fixture is constructed
    // while its test is already current.
    folder = std::filesystem::temp_directory_path() /
             ("game-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was aborted never reached the destructor, so leftovers are cleared first; a stale
    // asset file would otherwise be found by this run's database.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The files name their types as strings such as "LevelConfig" or "Weapon", so the types are
    // registered before anything is loaded.
    RegisterScriptTypes(world.Service<engine::TypeRegistry>());
    world.Service<engine::AssetDatabase>().SetRoot(folder);
  }
  ~GameSettingsTest() override { std::filesystem::remove_all(folder); }

  // The argument is the text of a JSON object and is spliced in unchanged, so "{}" gives an asset
  // that sets nothing. The reference outlives the handle the database returns, so tests depend on
  // the asset staying loaded for as long as world lives.
  const GameSettings& Load(const std::string& fields) {
    // The stream is a temporary that dies at the end of this statement, which flushes and closes
    // the file before the database opens it on the next one.
    std::ofstream(folder / "GameSettings.json")
        << R"({"id": "gs-main", "type": "GameSettings", "name": "Game Settings", "fields": )" << fields << "}";
    return *world.Service<engine::AssetDatabase>().Load<GameSettings>("gs-main");
  }

  std::filesystem::path folder;
  engine::World world;
};

// No field is set, so each value checked here comes from GameSettings itself. A default changed
// there has to be changed here too.
TEST_F(GameSettingsTest, NewAssetHasTheDesignedDefaults) {
  const GameSettings& settings = Load("{}");
  EXPECT_TRUE(settings.LerpZoom());
  EXPECT_FLOAT_EQ(settings.ZoomSpeed(), 1);
  EXPECT_EQ(settings.DefaultZoom().FollowOffset(), engine::Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(settings.HapticSettings().HapticCooldown(), 0.2f);
  EXPECT_EQ(settings.HapticSettings().OnWin(), Haptic::None);
  EXPECT_EQ(settings.HapticSettings().OnTowerDefenceTriggerFilled(), Haptic::None);

  EXPECT_EQ(settings.TargetFrameRate(), 300);
  EXPECT_TRUE(settings.SendAnalytics());
  EXPECT_TRUE(settings.LogAnalytics());
  EXPECT_TRUE(settings.LogAverageFPS());
  EXPECT_TRUE(settings.AllLevels().empty());
  EXPECT_EQ(settings.RotationInUpgradeShop(), engine::Vector3(0, 180, 0));
  EXPECT_FLOAT_EQ(settings.RotationInUpgradeShopDuration(), 0.5f);
  // A reference that was never set compares equal to null and can be asked for without an error;
  // the template records further down behave the same way.
  EXPECT_EQ(settings.DefaultWeaponTemplate(), nullptr);
  EXPECT_EQ(settings.PlayerIdleAnimatorController(), nullptr);
  EXPECT_FLOAT_EQ(settings.SpeedMultiplierOnStealing(), 0.75f);
  EXPECT_FLOAT_EQ(settings.LookAtTargetSpeed(), 5);
  EXPECT_EQ(settings.MaxEnemyMarkersCount(), 3);
  EXPECT_TRUE(settings.EnemySiegesList().empty());
  EXPECT_FLOAT_EQ(settings.TowerAngleToAttack(), 20);
  EXPECT_EQ(settings.MinionTemplates().WoodMinion(), nullptr);
  EXPECT_FLOAT_EQ(settings.BuildingDemonstrationTime(), 2);
  EXPECT_FLOAT_EQ(settings.BuildingDemonstrationBlendTime(), 1);
  EXPECT_FLOAT_EQ(settings.BuildingDemonstrationDelay(), 1);
  EXPECT_FLOAT_EQ(settings.TriggerDemonstrationTime(), 2);
  EXPECT_FLOAT_EQ(settings.TriggerDemonstrationBlendTime(), 1);
  EXPECT_FLOAT_EQ(settings.TriggerDemonstrationDelay(), 1);
  EXPECT_TRUE(settings.AllPlayerWeapons().empty());
  EXPECT_EQ(settings.EnemiesMask().value, 0);
  EXPECT_FALSE(settings.UseFirstWaveCooldown());
  EXPECT_FALSE(settings.UseCooldownBetweenWaves());
  EXPECT_FLOAT_EQ(settings.Gravity(), 10);
  EXPECT_EQ(settings.MarkerTemplates().EnemiesArrowTemplate(), nullptr);
  EXPECT_EQ(settings.SiegeCompletedMessage().Title(), "");
  EXPECT_EQ(settings.ResourceTemplates().GetTemplate(Money::ResourceType::Wood), nullptr);
  EXPECT_EQ(settings.TowerUnlockType(), Buildings::Nodes::UnlockBuildingType::Trigger);
  EXPECT_FLOAT_EQ(settings.FakeUpgradeMaxValues().FakeMaxWeaponDamage(), 0);
  EXPECT_EQ(settings.FakeUpgradeMaxValues().FakeMinionMaxCapacity(), 0);
}

// The analytics switch is kept for content but never turns sending off.
TEST_F(GameSettingsTest, SendAnalyticsReadsTrueWhateverTheFileSays) {
  // Both switches are false in the file. LogAnalytics reading false proves that the file was
  // applied, so the true from SendAnalytics cannot come from a file that was ignored.
  const GameSettings& settings = Load(R"({"_sendAnalytics": false, "_logAnalytics": false})");
  EXPECT_TRUE(settings.SendAnalytics());
  EXPECT_FALSE(settings.LogAnalytics());
}

// Covers references to other assets, lists, nested records, enums and masks in one load. Keys left
// out of the file, such as the gravity, must keep their defaults beside the ones that are set.
TEST_F(GameSettingsTest, ContentFileSetsLevelsWeaponsSiegesTemplatesAndRecords) {
  // The asset name carries a bracketed suffix that GetLevelName is expected to drop: "Level 1
  // [Config]" reads as "Level 1". The second level has no suffix and keeps its name whole.
  std::ofstream(folder / "Level1.json")
      << R"({"id": "level-1", "type": "LevelConfig", "name": "Level 1 [Config]",
    "fields": {"_hasBoss": false, "_enemyWaves": [{}]}})";
  std::ofstream(folder / "Level2.json")
      << R"({"id": "level-2", "type": "LevelConfig", "name": "Level 2", "fields": {"_enemyWaves": [{}]}})";
  std::ofstream(folder / "Siege.json") << R"({"id": "siege-small", "type": "EnemySiegePreset",
    "fields": {"_randomStartSiegeCooldown": [30, 45], "_reward": [{"_resourceType": 0, "_amount": 25}],
               "_enemyWaves": [{}]}})";
  // A weapon is a template whose object carries a Weapon component; the settings refer to the
  // template's id and get that component back.
  std::ofstream(folder / "Pistol.json") << R"({"id": "pistol", "type": "Template", "name": "Pistol",
    "objects": [{"id": 1, "name": "Pistol", "components": [{"type": "Weapon"}]}]})";
  std::ofstream(folder / "Rifle.json") << R"({"id": "rifle", "type": "Template", "name": "Rifle",
    "objects": [{"id": 1, "name": "Rifle", "components": [{"type": "Weapon"}]}]})";

  const GameSettings& settings = Load(R"({
    "_targetFrameRate": 60,
    "_logAverageFPS": false,
    "_allLevels": [{"asset": "level-1"}, {"asset": "level-2"}],
    "_rotationInUpgradeShop": [0, 90, 0],
    "_defaultWeaponTemplate": {"template": "pistol"},
    "_maxEnemyMarkersCount": 5,
    "_enemySieges": [{"_minPassedLevel": 0, "_randomSieges": [{"asset": "siege-small"}]},
                     {"_minPassedLevel": 2, "_randomSieges": []}],
    "_allPlayerWeapons": [{"template": "pistol"}, {"template": "rifle"}],
    "_enemiesMask": 256,
    "_useFirstWaveCooldown": true,
    "_siegeCompletedMessage": {"_title": "Siege repelled!", "_buttonText": "Claim"},
    "_towerUnlockType": 1,
    "_fakeUpgradeMaxValues": {"_fakeMaxTowerRange": 12.5, "_fakePlayerMaxInventoryCapacity": 40}
  })");

  EXPECT_EQ(settings.TargetFrameRate(), 60);
  EXPECT_FALSE(settings.LogAverageFPS());
  // Sizes are checked with ASSERT because the lines after them index into the list, and a short
  // list must end the test instead of being read past its end.
  ASSERT_EQ(settings.AllLevels().size(), 2u);
  EXPECT_EQ(settings.AllLevels()[0]->GetLevelName(), "Level 1");
  EXPECT_FALSE(settings.AllLevels()[0]->HasBoss());
  EXPECT_EQ(settings.AllLevels()[1]->GetLevelName(), "Level 2");
  EXPECT_EQ(settings.RotationInUpgradeShop(), engine::Vector3(0, 90, 0));
  ASSERT_NE(settings.DefaultWeaponTemplate(), nullptr);
  EXPECT_EQ(settings.DefaultWeaponTemplate()->gameObject()->name(), "Pistol");
  EXPECT_EQ(settings.MaxEnemyMarkersCount(), 5);
  ASSERT_EQ(settings.EnemySiegesList().size(), 2u);
  ASSERT_EQ(settings.EnemySiegesList()[0].RandomSieges().size(), 1u);
  const Sieges::EnemySiegePreset& siege = *settings.EnemySiegesList()[0].RandomSieges()[0];
  EXPECT_EQ(siege.StartSiegeCooldown(), engine::Vector2(30, 45));
  ASSERT_EQ(siege.Reward().size(), 1u);
  EXPECT_EQ(siege.Reward()[0].Amount(), 25);
  EXPECT_EQ(settings.EnemySiegesList()[1].MinPassedLevel(), 2);
  ASSERT_EQ(settings.AllPlayerWeapons().size(), 2u);
  // Two fields name the template "pistol", and both must lead to the very same object, not to two
  // equal copies.
  EXPECT_EQ(settings.AllPlayerWeapons()[0].Get(), settings.DefaultWeaponTemplate());
  EXPECT_EQ(settings.AllPlayerWeapons()[1]->gameObject()->name(), "Rifle");
  // The mask holds one bit per layer: 256 is 1 << 8, so layer 8 is in it.
  EXPECT_TRUE(settings.EnemiesMask().Contains(8));
  EXPECT_TRUE(settings.UseFirstWaveCooldown());
  // Only the neighbouring first-wave switch is in the file, so this one shows that the two are
  // read independently.
  EXPECT_FALSE(settings.UseCooldownBetweenWaves());
  EXPECT_EQ(settings.SiegeCompletedMessage().Title(), "Siege repelled!");
  EXPECT_EQ(settings.SiegeCompletedMessage().ButtonText(), "Claim");
  // Enums are stored as numbers: 1 reads as Building, while a file without the key gives Trigger.
  EXPECT_EQ(settings.TowerUnlockType(), Buildings::Nodes::UnlockBuildingType::Building);
  EXPECT_FLOAT_EQ(settings.FakeUpgradeMaxValues().FakeMaxTowerRange(), 12.5f);
  EXPECT_EQ(settings.FakeUpgradeMaxValues().FakePlayerMaxInventoryCapacity(), 40);
  EXPECT_FLOAT_EQ(settings.Gravity(), 10);
}

// Vectors are written here as objects with x, y and z, while the previous test writes them as
// plain arrays; both spellings must load.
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
  // Setting one preset must not leak into another, so the default zoom stays at zero.
  EXPECT_EQ(settings.DefaultZoom().FollowOffset(), engine::Vector3(0, 0, 0));
  // The numbers in the file select the haptic kind: 5 is Success, 1 is Light and 3 is Heavy. A key
  // that is left out stays None.
  EXPECT_EQ(settings.HapticSettings().OnWin(), Haptic::Success);
  EXPECT_EQ(settings.HapticSettings().OnSourceBounce(), Haptic::Light);
  EXPECT_EQ(settings.HapticSettings().OnTowerDefenceTriggerFilled(), Haptic::Heavy);
  EXPECT_FLOAT_EQ(settings.HapticSettings().HapticCooldown(), 0.5f);
  EXPECT_EQ(settings.HapticSettings().OnLose(), Haptic::None);
}

}  // namespace
}  // namespace Scripts::Core
