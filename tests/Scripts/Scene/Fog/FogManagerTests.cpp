/*
 * Drives a fog manager in a small engine world and reads the global render settings back, since
 * that is where its cross-fades show. The fixture fills in a default and a tower-defence preset,
 * and Tick moves time on in quarter-second frames, so expected values follow from simple linear
 * blends. The tests begin with the immediate default, which gives a blend known values to start
 * from.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Core.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Scene/Fog/FogManager.h"

namespace Scripts::Scene::Fog {
namespace {

using engine::RenderSettings;

class FogManagerTest : public ::testing::Test {
 protected:
  FogManagerTest() {
    fog = engine::GameObject::Create("Fog")->AddComponent<FogManager>();
    // Linear blends over 1 s, so halfway is exactly half.
    Set("_defaultFog", R"({"_enabled":true,"_color":{"r":0,"g":0,"b":0,"a":1},"_blendEase":1,"_blendTime":1,
                          "_startDistance":10,"_endDistance":50})");
    Set("_towerDefenceFog", R"({"_enabled":true,"_color":{"r":1,"g":0.5,"b":0,"a":1},"_blendEase":1,"_blendTime":1,
                               "_startDistance":20,"_endDistance":100})");
  }
  void Set(const char* field, const char* json) { ASSERT_TRUE(engine::SetField(*fog, field, json).Ok()) << field; }
  void Tick(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(0.25f);
  }

  engine::World world;
  FogManager* fog = nullptr;
};

TEST_F(FogManagerTest, TheImmediateDefaultTakesThePresetAtOnce) {
  fog->SetDefaultFogImmediate();
  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogStartDistance(), 10);
  EXPECT_EQ(RenderSettings::fogEndDistance(), 50);
}

TEST_F(FogManagerTest, ASecondCrossFadeStartsFromTheHalfBlendedValues) {
  fog->SetDefaultFogImmediate();
  fog->SetTowerDefenceFog();
  Tick(2);
  EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 15);
  EXPECT_FLOAT_EQ(RenderSettings::fogColor().r, 0.5f);

  // The new blend starts from the values of this moment, not from a preset: halfway from 15 to 10
  // is 12.5, and the end distance goes from 75 to 62.5.
  fog->SetDefaultFog();
  Tick(2);
  EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 12.5f);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 50 + (75 - 50) * 0.5f);
  Tick(2);
  EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 10);
}

TEST_F(FogManagerTest, APresetWithFogOffSwitchesItOffAndKeepsTheLastValues) {
  fog->SetDefaultFogImmediate();
  // The 99 is there to be ignored: with fog off in the preset, the start distance stays at 10.
  Set("_towerDefenceFog", R"({"_enabled":false,"_startDistance":99})");
  fog->SetTowerDefenceFog();
  Tick(8);
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogStartDistance(), 10);
}

TEST_F(FogManagerTest, TheCrossFadeStandsStillWhilePlayIsFrozenAndDiesWithTheManager) {
  fog->SetDefaultFogImmediate();
  fog->SetTowerDefenceFog();
  Tick(1);
  // One frame has blended a quarter of the way, 10 + (20 - 10) * 0.25 = 12.5, and four frozen
  // frames must add nothing.
  engine::Time::SetTimeScale(0);
  Tick(4);
  EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 12.5f);
  engine::Time::SetTimeScale(1);
  engine::Object::Destroy(fog->gameObject());
  Tick(4);
  EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 12.5f);
}

}  // namespace
}  // namespace Scripts::Scene::Fog
