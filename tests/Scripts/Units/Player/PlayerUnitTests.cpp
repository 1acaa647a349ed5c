/*
 * Drives a hero through his whole life over stored data: he is built from a config, picks up any
 * saved record, has his levels raised, and is saved and destroyed. The fixture fills the config
 * first, and MakeHero then creates the object, wires its references and injects the services.
 * Levels and money pass through the hero's PlayerData, and the tests check them against his speed,
 * inventory and crystals. What reaches the store is compared as exact JSON text, so field order
 * and names count as well as values.
 */
#include "Scripts/Units/Player/PlayerUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/DI/Container.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Abilities/Speed.h"
#include "Scripts/Attacks/Base/Projectile/ProjectileAttackSettings.h"
#include "Scripts/Attacks/Base/Raycast/RaycastAttackSettings.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerInventoryConfig.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Weapons/Data/WeaponCooldownSettings.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/WeaponView.h"
#include "tests/Scripts/Progression/ProgressionFixture.h"
#include "tests/Scripts/Units/Player/PlayerTestSupport.h"

namespace Scripts::Units::Player {
namespace {

using Base::Configs::PlayerConfig;
using Progression::GameProgression;
using Progression::PlayerData;

// Key of the hero's record in the store. It belongs to the save key made from "Hero" in SetUp, so
// a change to either one must be matched in the other.
constexpr const char* kRecordKey = "Hero_Save_Data";

// A hero made from a config with three speed levels (4, 6, 8) and two stack layouts (10 and 15
// slots), over a temporary store.
class PlayerUnitTest : public Progression::Testing::ProgressionTest {
 protected:
  // Fills the config completely before a hero exists, because MakeHero hands it over by pointer
  // and the hero takes his starting values from it. The asset database takes ownership of the
  // assets added here, and the fixture keeps plain pointers for comparison. A fatal assertion
  // guards the field writes, so a mistyped field name ends the test here and not in a later,
  // puzzling mismatch.
  void SetUp() override {
    auto& assets = _world.Service<engine::AssetDatabase>();
    _saveKey = assets.Add("savekey.hero", Progression::Testing::MakeSaveKey("Hero")).Get();
    _config = assets.Add("config.hero", std::make_unique<PlayerConfig>()).Get();
    ASSERT_TRUE(engine::SetFieldRef(*_config, "_saveKey", _saveKey).Ok());
    ASSERT_TRUE(engine::SetField(*_config, "_speedLevels",
                                 R"([{"_maxValue":4,"_defaultValue":4},{"_maxValue":6,"_defaultValue":6},)"
                                 R"({"_maxValue":8,"_defaultValue":8}])")
                    .Ok());
    ASSERT_TRUE(engine::SetField(*_config, "_healthSettings", R"({"_maxValue":250,"_defaultValue":250})").Ok());
    _smallStack = assets.Add("stack.small", std::make_unique<Idler::IdlerInventoryConfig>()).Get();
    _bigStack = assets.Add("stack.big", std::make_unique<Idler::IdlerInventoryConfig>()).Get();
    // Width is the one setting changed; the small stack keeps its defaults throughout. The tests
    // tell the two apart by config pointer, not by slot count.
    ASSERT_TRUE(engine::SetField(*_bigStack, "_maxWidth", "3").Ok());
    ASSERT_TRUE(engine::SetFieldRefs(*_config, "_idlerInventoryLevels", {_smallStack, _bigStack}).Ok());
    _saveSystem = engine::GameObject::Create("Save System")->AddComponent<Progression::SaveSystem>();
    _settings = assets.Add("settings", std::make_unique<Core::GameSettings>()).Get();
  }

  // Builds the hero in the order he needs: references while the object is inactive, then
  // activation, then injection. Setting "_config" after activation would let him wake without it.
  // A record that a test wants him to read must be in the store before this call.
  PlayerUnit* MakeHero() {
    engine::GameObject* object = engine::GameObject::Create("Hero");
    object->SetActive(false);
    auto* stack = engine::GameObject::Create("Stack", object->transform())->AddComponent<Idler::IdlerInventoryPoint>();
    auto* hero = object->AddComponent<PlayerUnit>();
    EXPECT_TRUE(engine::SetFieldRef(*hero, "_config", _config).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*hero, "_inventoryPoint", stack).Ok());
    object->SetActive(true);
    engine::ContainerBuilder builder("Test");
    builder.RegisterInstance(_saveSystem);
    builder.RegisterInstance(_settings);
    // The cast gives the argument the interface as its static type, so the registration is made
    // for IInputService and not for the scripted class.
    builder.RegisterInstance(std::static_pointer_cast<Core::Services::InputService::Interfaces::IInputService>(_input));
    _container = builder.Build();
    _container->Inject(*hero);
    return hero;
  }

  PlayerConfig* _config = nullptr;
  Progression::SaveKey* _saveKey = nullptr;
  Idler::IdlerInventoryConfig* _smallStack = nullptr;
  Idler::IdlerInventoryConfig* _bigStack = nullptr;
  Progression::SaveSystem* _saveSystem = nullptr;
  Core::GameSettings* _settings = nullptr;
  std::shared_ptr<Testing::ScriptedInput> _input = std::make_shared<Testing::ScriptedInput>();
  std::shared_ptr<engine::IObjectResolver> _container;
};

// Levels count from 1 while the lists count from 0, so level 1 means the first entry: speed 4 and
// the small stack. The maximum levels are simply the list lengths, 3 and 2.
TEST_F(PlayerUnitTest, AFreshHeroStartsAtLevelOneWithTheFirstEntries) {
  PlayerUnit* hero = MakeHero();
  EXPECT_EQ(hero->PlayerData().Money(), 0);
  EXPECT_EQ(hero->PlayerData().CurrentSpeedLevel(), 1);
  EXPECT_EQ(hero->PlayerData().GetMaxSpeedLevel(), 3);
  EXPECT_EQ(hero->PlayerData().GetMaxInventoryLevel(), 2);
  EXPECT_EQ(hero->Speed().MaxValue(), 4);
  EXPECT_EQ(hero->Inventory().Config(), _smallStack);
  EXPECT_EQ(hero->Health().MaxValue(), 250);
  EXPECT_EQ(hero->Resources().Crystals().Value(), 0);
}

// Both ends of the range are covered: speed level 9 comes down to 3, the length of its list, and
// inventory level -2 comes up to 1. Each correction logs one warning, which makes the 2 counted at
// the end. The money is taken over unchanged as 37 crystals.
TEST_F(PlayerUnitTest, AStoredRecordIsReadBackAndItsLevelsKeptWithinTheLists) {
  engine::PlayerPrefs::SetString(kRecordKey, R"({"_money":37,"_currentSpeedLevel":9,"_currentInventoryLevel":-2})");
  // Capturing starts before the hero is made, since the warnings come while he reads his record.
  engine::LogCapture log;
  PlayerUnit* hero = MakeHero();
  EXPECT_EQ(hero->Resources().Crystals().Value(), 37);
  EXPECT_EQ(hero->PlayerData().CurrentSpeedLevel(), 3);
  EXPECT_EQ(hero->PlayerData().CurrentInventoryLevel(), 1);
  EXPECT_EQ(hero->Speed().MaxValue(), 8);
  EXPECT_EQ(hero->Inventory().Config(), _smallStack);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 2);
}

TEST_F(PlayerUnitTest, RaisingALevelAppliesItToTheHeroAndStopsAtTheTop) {
  PlayerUnit* hero = MakeHero();
  PlayerData& data = hero->PlayerData();
  std::vector<float> maxima;
  // Subscribed after MakeHero, so the first maximum of 4 is not in the list. The three raises go
  // from level 1 to 2, 3 and 3 again, giving 6, 8 and 8.
  hero->Speed().MaxValueChanged.Subscribe([&](float value) { maxima.push_back(value); });

  for (int i = 0; i < 3; ++i) data.UpSpeedLevel();
  EXPECT_EQ(data.CurrentSpeedLevel(), 3);
  EXPECT_EQ(maxima, (std::vector<float>{6, 8, 8})) << "at the top the level stays and the speed is set up again";
  EXPECT_EQ(hero->Speed().CurrentValue(), 8);

  data.UpInventoryLevel();
  EXPECT_EQ(data.CurrentInventoryLevel(), 2);
  EXPECT_EQ(hero->Inventory().Config(), _bigStack);
  data.UpInventoryLevel();
  EXPECT_EQ(data.CurrentInventoryLevel(), 2);
}

// Crystals live in the hero's resources and reach "_money" when he is saved: 12 the first time,
// then 12 + 3 = 15 on destruction.
TEST_F(PlayerUnitTest, SavingWritesTheCrystalsIntoTheRecordAndTheHeroSavesOnceMoreWhenDestroyed) {
  PlayerUnit* hero = MakeHero();
  hero->Resources().Crystals().Add(12);
  hero->PlayerData().UpSpeedLevel();
  _saveSystem->SaveData();
  EXPECT_EQ(engine::PlayerPrefs::GetString(kRecordKey, ""),
            R"({"_money":12,"_currentSpeedLevel":2,"_currentInventoryLevel":1})");

  // These three crystals are not saved by hand, so a stored 15 can come from the destruction
  // alone.
  hero->Resources().Crystals().Add(3);
  engine::Object::DestroyImmediate(hero->gameObject());
  EXPECT_EQ(engine::PlayerPrefs::GetString(kRecordKey, ""),
            R"({"_money":15,"_currentSpeedLevel":2,"_currentInventoryLevel":1})");
  _saveSystem->SaveData();  // the hero is no longer registered
  EXPECT_EQ(engine::PlayerPrefs::GetString(kRecordKey, ""),
            R"({"_money":15,"_currentSpeedLevel":2,"_currentInventoryLevel":1})");
}

// This hero skips MakeHero, so he has neither config nor injected services. With lists of length 0
// a raise must leave the level at 1, and saving must create no key, not even one for an empty
// record.
TEST_F(PlayerUnitTest, AHeroWithoutAConfigHasNoLevelsAndWritesNothing) {
  auto* hero = engine::GameObject::Create("Bare Hero")->AddComponent<PlayerUnit>();
  PlayerData& data = hero->PlayerData();
  EXPECT_EQ(data.GetMaxSpeedLevel(), 0);
  data.UpSpeedLevel();
  data.UpInventoryLevel();
  EXPECT_EQ(data.CurrentSpeedLevel(), 1);
  EXPECT_EQ(data.CurrentInventoryLevel(), 1);
  hero->SaveData();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(kRecordKey));
}

}  // namespace
}  // namespace Scripts::Units::Player
