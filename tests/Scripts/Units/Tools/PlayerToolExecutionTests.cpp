/*
 * Checks that the hero's automatic gathering equips the tool of a source within reach, swings it
 * at a steady pace and stops in tower defence. The fixture places two sources, adds the gathering
 * component to the hero, builds the level scope and only then hands the component the game and the
 * sources. Each test changes the scene, steps a known number of frames and reads the hero's tools.
 * The frame counts depend on the 0.1 s step together with the 0.4 s between choices, so neither
 * can change alone.
 */
#include "Scripts/Units/Player/PlayerToolExecution.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/SphereCollider.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/Sources/SourcesContainer.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Tools/Tool.h"
#include "Scripts/Units/Tools/ToolConfig.h"
#include "tests/Scripts/Sources/SourceTestSupport.h"
#include "Scripts/Units/Tools/UnitTools.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "tests/Scripts/Units/Player/HeroFlowFixture.h"

namespace Scripts::Units::Tools {
namespace {

// The sources are put on this layer and the striking test builds the tool's mask from it, 1 << 9 =
// 512, so both have to use this constant.
constexpr int kSourceLayer = 9;

// The hero at the origin with his automatic gathering, and a tree 2 m away (reach 3) and a rock
// 1.5 m away (reach 1), each with its own tool.
class PlayerToolExecutionTest : public Player::Testing::HeroFlowTest {
 protected:
  PlayerToolExecutionTest() {
    templates = world.CreateHiddenScene("Tool Templates");
    axe = MakeToolTemplate("Axe");
    pickaxe = MakeToolTemplate("Pickaxe");
    tree = MakeSource("Tree", {0, 0, 2}, axe, 3);
    rock = MakeSource("Rock", {-1.5f, 0, 0}, pickaxe, 1);
    sources = engine::GameObject::Create("Sources")->AddComponent<Sources::SourcesContainer>();
    // The rock is listed first, so the choice of the tree cannot come from its place in the list.
    EXPECT_TRUE(engine::SetFieldRefs(*sources, "_sources", {rock, tree}).Ok());
    engine::GameObject* object = nullptr;
    execution = AddToHero<Player::PlayerToolExecution>("Tool Execution", object);
    // The helper hands back the new object through the reference, and the component runs once that
    // object is made active.
    object->SetActive(true);
    Build();
    // Construct follows Build because the game comes from the level flow's scope.
    execution->Construct(*game, *sources);
  }

  Tool* MakeToolTemplate(const std::string& name) {
    // The database id is built from the name, so every template needs its own. The config keeps
    // its default values, as these tests are about choice and timing.
    auto* config = world.Service<engine::AssetDatabase>().Add(name + " level", std::make_unique<ToolConfig>()).Get();
    engine::GameObject* object = engine::GameObject::CreateInScene(name, templates);
    Tool* tool = object->AddComponent<Tool>();
    EXPECT_TRUE(engine::SetFieldRefs(*tool, "_toolLevels", {config}).Ok());
    return tool;
  }

  Sources::Source* MakeSource(const std::string& name, const engine::Vector3& position, Tool* toolTemplate, float radius) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // Inactive until its fields are set, so that the source wakes with its tool and reach already
    // known. Unlocking comes after activation.
    object->SetActive(false);
    object->SetLayer(kSourceLayer);
    object->transform()->SetPosition(position);
    auto* source = object->AddComponent<Sources::Source>();
    object->AddComponent<engine::SphereCollider>();
    EXPECT_TRUE(engine::SetFieldRef(*source, "_toolTemplate", toolTemplate).Ok());
    EXPECT_TRUE(engine::SetField(*source, "_radius", std::to_string(radius)).Ok());
    object->SetActive(true);
    Sources::Testing::UnlockWithStages(*source);
    return source;
  }

  // Frames of 0.1 s, so that the 0.4 s checks fall on known frames.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(0.1f);
  }
  UnitTools& Tools() const { return hero->UnitTools(); }

  engine::Scene* templates = nullptr;
  Tool* axe = nullptr;
  Tool* pickaxe = nullptr;
  Sources::Source* tree = nullptr;
  Sources::Source* rock = nullptr;
  Sources::SourcesContainer* sources = nullptr;
  Player::PlayerToolExecution* execution = nullptr;
};

TEST_F(PlayerToolExecutionTest, TheNearestSourceWithinItsOwnReachGivesTheTool) {
  // Three frames make 0.3 s, short of the first choice. Two more make 0.5 s, one frame past it, so
  // a small rounding error in the summed time does not matter.
  Step(3);
  EXPECT_FALSE(Tools().HasTool()) << "the first choice comes after 0.4 s";
  Step(2);
  EXPECT_EQ(Tools().CurrentToolTemplate(), axe) << "the rock is nearer but out of its own reach";
  EXPECT_EQ(execution->TargetSource(), tree);

  // Now 0.5 m away, the rock is within its reach of 1 and nearer than the tree at 2 m. Four frames
  // cover one full 0.4 s interval, so one new choice is certain.
  rock->transform()->SetPosition({-0.5f, 0, 0});
  Step(4);
  EXPECT_EQ(Tools().CurrentToolTemplate(), pickaxe);

  // From x 20 the tree is about 20.1 m away and the rock 20.5 m, far beyond both reaches.
  hero->transform()->SetPosition({20, 0, 0});
  Step(4);
  EXPECT_FALSE(Tools().HasTool()) << "put away within 0.4 s of walking off";
  EXPECT_EQ(execution->TargetSource(), nullptr);
}

TEST_F(PlayerToolExecutionTest, LockedOrDisabledSourcesAreNotEquipped) {
  // With the tree disabled only the rock is left, and it is out of its own reach, so five frames
  // pass without a tool.
  tree->SetEnabled(false);
  Step(5);
  EXPECT_FALSE(Tools().HasTool());
  tree->SetEnabled(true);
  Step(4);
  EXPECT_TRUE(Tools().HasTool());
}

TEST_F(PlayerToolExecutionTest, ASourceInTheSphereIsStruckEveryOnePointTwoSeconds) {
  Step(5);
  Tool* tool = Tools().CurrentTool();
  ASSERT_NE(tool, nullptr);
  // This hero has no config, so his holder searches no layer; give the tool the sources' layer.
  tool->Area().SetLayerMask(1 << kSourceLayer);
  std::vector<int> swings;
  std::vector<int> strikes;
  bool swinging = false;
  int hits = 0;
  // The 32 frames hold three full rounds. If the first swing starts in frame 8, the others start
  // in 20 and 32 and the strikes fall in 12, 24 and 36; one frame later, the last strike is in 37.
  // A fourth swing would start too late to be seen.
  for (int frame = 6; frame <= 37; ++frame) {
    Step(1);
    // Only the change from idle to swinging is recorded, so each swing appears once, with its
    // first frame.
    if (tool->InProgress() && !swinging) swings.push_back(frame);
    swinging = tool->InProgress();
    // Compares with the count of the frame before, so the frame of each strike is noted.
    if (tree->HitCount() != hits) strikes.push_back(frame);
    hits = tree->HitCount();
  }
  ASSERT_EQ(swings.size(), 3u) << ::testing::PrintToString(swings) << " " << ::testing::PrintToString(strikes);
  // A swing lasts 9 frames and choices come every 4, so the first choice after it is 12 frames
  // from the last start, not 9.
  EXPECT_EQ(swings[1] - swings[0], 12) << "0.9 s of swing, then the next 0.4 s check";
  EXPECT_EQ(swings[2] - swings[1], 12);
  ASSERT_EQ(strikes.size(), 3u);
  for (size_t i = 0; i < strikes.size(); ++i) EXPECT_EQ(strikes[i] - swings[i], 4) << "0.4 s to the strike";
}

TEST_F(PlayerToolExecutionTest, TowerDefencePausesTheChoiceAndTakesTheToolAway) {
  Step(5);
  ASSERT_TRUE(Tools().HasTool());
  EnterTowerDefence();
  // Checked before any further Step, so the tool must go with the change of mode and not at the
  // next choice. The ten frames after it span at least two choices with the tree still in reach.
  EXPECT_FALSE(Tools().HasTool());
  Step(10);
  EXPECT_FALSE(Tools().HasTool());
}

}  // namespace
}  // namespace Scripts::Units::Tools
