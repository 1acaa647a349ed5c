/*
 * Tests first how a holder takes, keeps, replaces and drops a tool, then how a held tool swings
 * and strikes. UnitToolsTest creates UnitTools directly for a hero at the origin; ToolSwingTest
 * builds on it with the axe already in hand and a tree in front of him. Swings are timed in frames
 * of 0.05 s, with each check placed just before and just at the expected moment. Destroyed objects
 * are checked through weak references after a frame has passed, since destruction is completed by
 * the frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Progression/GameProgression.h"
#include "tests/Scripts/Units/Tools/ToolTestSupport.h"

namespace Scripts::Units::Tools {
namespace {

using Testing::Holder;
using Testing::kSourceMask;

// The tools belong to this class and the world to its base, so the tools are released before the
// world they act on.
class UnitToolsTest : public ::testing::Test, public Testing::ToolFixture {
 protected:
  UnitToolsTest() {
    axe = MakeToolTemplate("Axe");
    pickaxe = MakeToolTemplate("Pickaxe");
    hero = MakeHolder("Hero");
    tools = std::make_unique<UnitTools>(nullptr, *hero, kSourceMask);
  }
  engine::Transform* Hand() const { return hero->GetComponentInChildren<Weapons::WeaponPoint>()->transform(); }

  Tool* axe = nullptr;
  Tool* pickaxe = nullptr;
  Holder* hero = nullptr;
  std::unique_ptr<UnitTools> tools;
};

TEST_F(UnitToolsTest, ChangeToolPutsASetUpCopyInTheHandAndPopsItIn) {
  tools->ChangeTool(axe);
  Tool* tool = tools->CurrentTool();
  ASSERT_NE(tool, nullptr);
  EXPECT_TRUE(tools->HasTool());
  EXPECT_EQ(tools->CurrentToolTemplate(), axe);
  EXPECT_EQ(tool->transform()->parent(), Hand());
  EXPECT_EQ(tool->Owner(), hero);
  EXPECT_EQ(tool->LayerMask().value, kSourceMask);
  EXPECT_EQ(tool->Area().overlapPoint(), hero->ViewManager()->CurrentView()->transform());
  // The radius of 2 is MakeConfig's default, while the offset is ToolConfig's own default. For the
  // hero at the origin facing +z the sphere is centred on {0, 1, 2}, and ToolSwingTest places its
  // tree there.
  EXPECT_EQ(tool->Area().radius(), 2);
  EXPECT_EQ(tool->Area().offset(), (engine::Vector3{0, 1, 2}));
  EXPECT_EQ(tool->CurrentLevel(), 1);
  ASSERT_NE(tool->View(), nullptr);
  EXPECT_EQ(tool->View()->transform()->parent(), tool->transform());
  EXPECT_FLOAT_EQ(hero->Animator()->GetFloat("ToolAttackSpeed"), 1.5f);

  // At 0.1 s the scale is above its resting 0.8, and at 0.25 s it is back. The end value is the
  // template's scale, not 1.
  Tick(0.1f);
  EXPECT_GT(tool->transform()->localScale().x, 0.8f) << "halfway through the pop";
  Tick(0.15f);
  EXPECT_FLOAT_EQ(tool->transform()->localScale().x, 0.8f);
}

TEST_F(UnitToolsTest, TheHeldTemplateKeepsItsToolAndAnotherReplacesIt) {
  tools->ChangeTool(axe);
  engine::Ref<Tool> first(tools->CurrentTool());
  // Lets the first pop finish, so that any other scale seen after the second request could only
  // come from a new one.
  Tick(0.3f);
  tools->ChangeTool(axe);
  EXPECT_EQ(tools->CurrentTool(), first.Get());
  Tick(0.05f);
  EXPECT_FLOAT_EQ(first->transform()->localScale().x, 0.8f) << "no second pop";

  tools->ChangeTool(pickaxe);
  // The old tool is destroyed within the frame, so its reference is checked only after a tick.
  Tick(0.05f);
  EXPECT_FALSE(first.IsAlive());
  EXPECT_EQ(tools->CurrentToolTemplate(), pickaxe);

  engine::Ref<Tool> second(tools->CurrentTool());
  tools->DisposeTool();
  Tick(0.05f);
  EXPECT_FALSE(second.IsAlive());
  EXPECT_FALSE(tools->HasTool());
  EXPECT_EQ(tools->CurrentToolTemplate(), nullptr);
  tools->ChangeTool(pickaxe);
  EXPECT_TRUE(tools->HasTool()) << "a disposed template can be taken again";
}

TEST_F(UnitToolsTest, AToolDestroyedBySomethingElseIsMadeAgainWhenAskedFor) {
  // Both orders matter. A frame later the tool is already gone; in the same frame it is marked for
  // destruction but still exists, and must not be taken for a tool that is still held.
  for (bool sameFrame : {false, true}) {
    SCOPED_TRACE(sameFrame ? "asked for in the frame of the destroy" : "asked for a frame later");
    tools->ChangeTool(axe);
    engine::Ref<Tool> first(tools->CurrentTool());
    engine::Object::Destroy(first->gameObject());  // its holder's model replaced, say
    if (!sameFrame) Tick(0.05f);
    tools->ChangeTool(axe);
    Tick(0.05f);
    EXPECT_FALSE(first.IsAlive());
    ASSERT_NE(tools->CurrentTool(), nullptr);
    EXPECT_EQ(tools->CurrentTool()->transform()->parent(), Hand());
    EXPECT_TRUE(tools->HasTool());
    // Empties the hand, so the second pass starts like the first.
    tools->DisposeTool();
  }
}

TEST_F(UnitToolsTest, AViewWithoutAWeaponPointTakesNoTool) {
  Holder* handless = MakeHolder("Handless", false);
  UnitTools handlessTools(nullptr, *handless, kSourceMask);
  handlessTools.ChangeTool(axe);
  EXPECT_FALSE(handlessTools.HasTool());
  // A refused template is not remembered as the current one either.
  EXPECT_EQ(handlessTools.CurrentToolTemplate(), nullptr);
}

class ToolSwingTest : public UnitToolsTest {
 protected:
  ToolSwingTest() {
    // The tree stands at the centre of the tool's search sphere.
    tree = MakeSource("Tree", {0, 1, 2}, axe);
    tools->ChangeTool(axe);
    tool = tools->CurrentTool();
  }
  Sources::Source* tree = nullptr;
  Tool* tool = nullptr;
};

TEST_F(ToolSwingTest, ASwingStrikesAtItsMomentAndIsReadyAgainAfterItsCooldown) {
  engine::Animator* animator = hero->Animator();
  // Drops whatever was logged while the tool was taken, so entry 0 is the swing's own.
  animator->ClearTransitionLog();
  // Measured from the sphere's centre {0, 1, 2}, the bush is about 0.71 m away and within the
  // radius of 2, while the rock is 6 m away.
  Sources::Source* bush = MakeSource("Bush", {0.5f, 1, 2.5f}, axe);
  MakeSource("Far Rock", {0, 1, 8}, axe);

  tool->Execute();
  ASSERT_EQ(animator->transitionLog().size(), 1u);
  EXPECT_EQ(animator->transitionLog()[0].stateHash, engine::Animator::StringToHash("Mining"));
  EXPECT_EQ(animator->transitionLog()[0].layer, 1);
  EXPECT_TRUE(tool->InProgress());
  tool->Execute();
  EXPECT_EQ(animator->transitionLog().size(), 1u) << "a running swing is not restarted";

  // Seven frames stop just short of the strike, and the eighth brings the time to 0.4 s. The same
  // pattern follows for the cooldown: 0.85 s is still in progress and 0.9 s is ready.
  Tick(0.35f);
  EXPECT_EQ(tree->HitCount(), 0);
  Tick(0.05f);
  EXPECT_EQ(tree->HitCount(), 1);
  EXPECT_EQ(bush->HitCount(), 1);
  EXPECT_EQ(tool->FoundSources().size(), 2u) << "the far rock is out of the sphere";
  Tick(0.45f);
  EXPECT_TRUE(tool->InProgress());
  Tick(0.05f);
  EXPECT_FALSE(tool->InProgress()) << "0.4 s to the strike and 0.5 s after it";
}

TEST_F(ToolSwingTest, AToolDestroyedMidSwingStrikesNothing) {
  tool->Execute();
  Tick(0.2f);
  // Disposed of at 0.2 s, halfway to the strike. The second that follows covers the moment of the
  // strike and the whole cooldown.
  tools->DisposeTool();
  Tick(1.0f);
  EXPECT_EQ(tree->HitCount(), 0);
}

TEST_F(ToolSwingTest, AWorkerWaitsItsOwnCooldownAndStrikesAsAMinion) {
  auto* worker = MakeHolder<Minions::Minion>("Worker");
  UnitTools workerTools(nullptr, *worker, kSourceMask);
  workerTools.ChangeTool(axe);
  Tool* workerTool = workerTools.CurrentTool();
  ASSERT_NE(workerTool, nullptr);
  // Both tools come from the same axe template, so the difference between 1 and 0.5 comes from the
  // holder alone. The hero's tool is never swung here, so the hit on the tree is the worker's.
  EXPECT_EQ(workerTool->CooldownAfterAttack(), 1);
  EXPECT_EQ(tool->CooldownAfterAttack(), 0.5f);

  workerTool->Execute();
  Tick(0.4f);
  EXPECT_EQ(tree->HitCount(), 1);
  // The worker is ready at 0.4 + 1 = 1.4 s. This check falls at 1.35 s, long after the 0.9 s that
  // the hero would need.
  Tick(0.95f);
  EXPECT_TRUE(workerTool->InProgress());
  Tick(0.05f);
  EXPECT_FALSE(workerTool->InProgress());
}

TEST_F(ToolSwingTest, TheStoredLevelPicksTheConfiguration) {
  Tool* shovel = MakeToolTemplate("Shovel");
  auto& assets = world.Service<engine::AssetDatabase>();
  auto key = std::make_unique<Progression::SaveKey>();
  ASSERT_TRUE(engine::SetField(*key, "_key", "shovel").Ok());
  Progression::SaveKey* saveKey = assets.Add("shovel key", std::move(key)).Get();
  ASSERT_TRUE(engine::SetFieldRef(*shovel, "_saveKey", saveKey).Ok());
  // Replaces the single level that MakeToolTemplate gave. The radii 1 and 4 differ from the
  // default 2, so the radius shows which config was used.
  ASSERT_TRUE(engine::SetFieldRefs(*shovel, "_toolLevels", {MakeConfig("shovel 1", 1), MakeConfig("shovel 2", 4)}).Ok());
  // The scope is opened before the level is stored and ends with the test.
  engine::PrefsScope prefs;
  // Level 7 is beyond the two configs, so the tool settles on the last one: level 2 with radius 4.
  Progression::GameProgression::SetLevel(*saveKey, 7);

  tools->ChangeTool(shovel);
  EXPECT_EQ(tools->CurrentTool()->CurrentLevel(), 2);
  EXPECT_EQ(tools->CurrentTool()->Area().radius(), 4);
}

}  // namespace
}  // namespace Scripts::Units::Tools
