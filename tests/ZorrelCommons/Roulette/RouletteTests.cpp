/*
 * Tests a prize wheel, from the angle that selects a reward to the bindings that draw it. The
 * wheel is created inactive so that rewards and bindings can be put in place before Build wakes
 * it; a roll is then started with its button and ticked until IsRun drops. The angle links the
 * parts: a roll advances it, CalculateReward reads it and VMRotateFloat turns a transform by it.
 * The random generator is seeded, so the rolls repeat from run to run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "ZorrelCommons/Runtime/Roulette/ModelRoulette.h"
#include "ZorrelCommons/Runtime/Roulette/RouletteReward.h"
#include "ZorrelCommons/Runtime/Roulette/VMRotateFloat.h"
#include "ZorrelCommons/Runtime/Roulette/VMSectorBuilder.h"
#include "ZorrelCommons/Runtime/Roulette/VisualSector.h"

namespace ZorrelCommons::Runtime::Roulette {
namespace {

using engine::GameObject;

class RouletteTest : public ::testing::Test {
 protected:
  // One sixteenth is exact in binary, so adding up ticks brings no rounding error.
  static constexpr float Dt = 0.0625f;

  RouletteTest() {
    engine::Random::InitState(11);
    wheel = GameObject::Create("Roulette");
    // Inactive before the component is added, so it does not wake until Build has filled in the
    // rewards.
    wheel->SetActive(false);
    roulette = wheel->AddComponent<ModelRoulette>();
  }
  engine::Ref<RouletteReward> NewReward(const std::string& title) {
    auto reward = std::make_unique<RouletteReward>();
    reward->title = title;
    // The counter keeps the asset ids distinct even where titles repeat, as in the table test that
    // names its rewards "r".
    return world.Service<engine::AssetDatabase>().Add("reward-" + std::to_string(++_made), std::move(reward));
  }
  // The wheel with n rewards "r0".."r(n-1)", woken.
  void Build(int n) {
    for (int i = 0; i < n; ++i) roulette->rewards.push_back(NewReward("r" + std::to_string(i)));
    wheel->SetActive(true);
    world.Tick(Dt);
  }
  template <class B>
  B* Bind(const std::string& property, GameObject* on) {
    // Switched off while the component is added, so that its property is set by the time it wakes.
    on->SetActive(false);
    B* binding = on->AddComponent<B>();
    binding->property = property;
    on->SetActive(true);
    return binding;
  }
  void RunToEnd() {
    // The limit of 400 ticks is 25 seconds, so a roll that never ends fails an assertion instead
    // of hanging the run.
    for (int i = 0; i < 400 && roulette->IsRun.Value(); ++i) world.Tick(Dt);
  }

  engine::LogCapture log;
  engine::World world;
  int _made = 0;
  GameObject* wheel = nullptr;
  ModelRoulette* roulette = nullptr;
};

TEST_F(RouletteTest, CalculateRewardReadsTheSectorUnderThePointer) {
  struct Case {
    int rewards;
    float angle;
    int index;  // -1: none
  };
  // Angles wrap at 360 and a sector is a whole number of degrees wide. With 8 rewards that is 45:
  // 1000 becomes 280, and 280 / 45 gives index 6. With 7 it is 51, which covers 7 * 51 = 357
  // degrees, so 356 is still index 6 and 357 belongs to no reward.
  const Case cases[] = {
      {8, 1000, 6},  {8, 0, 0},     {8, 359.9f, 7}, {8, 45, 1},
      {7, 356, 6},   {7, 357, -1},  {0, 10, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rewards << " rewards at " << c.angle);
    roulette->rewards.clear();
    for (int i = 0; i < c.rewards; ++i) roulette->rewards.push_back(NewReward("r"));
    roulette->RouletteAngle.SetValue(c.angle);
    RouletteReward* expected = c.index < 0 ? nullptr : roulette->rewards[static_cast<size_t>(c.index)].Get();
    EXPECT_EQ(roulette->CalculateReward(), expected);
  }
}

TEST_F(RouletteTest, ShowAndHideFollowTheButtonsExceptDuringARoll) {
  Build(4);
  roulette->BtnShow.Invoke();
  EXPECT_TRUE(roulette->Visible.Value());
  EXPECT_EQ(roulette->Message.Value(), "Roll the roulette");
  roulette->BtnRoll.Invoke();
  roulette->BtnHide.Invoke();
  EXPECT_TRUE(roulette->Visible.Value()) << "a roll is running";
  RunToEnd();
  roulette->BtnHide.Invoke();
  EXPECT_FALSE(roulette->Visible.Value());
}

TEST_F(RouletteTest, ARollSlowsToAStopAndAppliesTheRewardUnderThePointerOnce) {
  Build(8);
  std::vector<RouletteReward*> heard;
  for (const auto& reward : roulette->rewards)
    reward.Get()->OnReward.Subscribe([&heard, r = reward.Get()] { heard.push_back(r); });

  roulette->BtnRoll.Invoke();
  EXPECT_TRUE(roulette->IsRun.Value());
  roulette->BtnRoll.Invoke();  // ignored
  // 80 ticks are 5 seconds, half of the 10 that the bounds below reckon with.
  for (int i = 0; i < 80; ++i) world.Tick(Dt);
  const float halfway = roulette->RouletteAngle.Value();
  RunToEnd();
  const float total = roulette->RouletteAngle.Value();
  EXPECT_FALSE(roulette->IsRun.Value());
  // If the speed falls with the square of the time left, half the time covers 1 - 0.5^3 = 0.875 of
  // the turn, above the 0.8 asked for. An even speed would give 0.5.
  EXPECT_GT(halfway, total * 0.8f) << "most of the turn comes early";
  // Such a fall-off covers a third of start speed times duration. Speeds from 512 * 0.8 to 512 *
  // 1.2 over 10 seconds give about 1365 to 2048 degrees, and 3 percent is left on either side for
  // the finite steps.
  EXPECT_GE(total, 512 * 0.8f * 10 / 3 * 0.97f);
  EXPECT_LE(total, 512 * 1.2f * 10 / 3 * 1.03f);

  ASSERT_EQ(heard.size(), 1u);
  // The reward that fired must be the one under the pointer where the wheel now rests.
  EXPECT_EQ(heard[0], roulette->CalculateReward());
  EXPECT_EQ(roulette->Message.Value(), "Your reward: \n" + heard[0]->title);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "reward applied"));

  roulette->BtnRoll.Invoke();
  RunToEnd();
  EXPECT_GT(roulette->RouletteAngle.Value(), total) << "the next roll goes on from where this one stopped";
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(RouletteTest, ARollWhoseSpinStepFailsCanBeRolledAgain) {
  Build(8);
  bool fail = false;
  // The flag stays false until the listener is in place, so the exception can come from nothing
  // but a change of angle during the roll.
  engine::Connection stuck = roulette->RouletteAngle.AddListener([&](const float&) {
    if (fail) throw std::runtime_error("wheel stuck");
  });
  fail = true;
  roulette->BtnRoll.Invoke();
  world.Tick(Dt);
  // The failure has to clear IsRun as well. A press during a roll is ignored, so a flag left set
  // would block the button for good.
  EXPECT_FALSE(roulette->IsRun.Value());
  EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Warning, "EZ interrupted. wheel stuck"));

  fail = false;
  roulette->BtnRoll.Invoke();
  EXPECT_TRUE(roulette->IsRun.Value());
  RunToEnd();
  EXPECT_FALSE(roulette->IsRun.Value());
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "reward applied"));
}

TEST_F(RouletteTest, ARollEndingInTheUnassignedGapAwardsNothing) {
  Build(7);
  // With no duration the wheel does not turn and the angle stays at 358, beyond the 357 degrees
  // that seven sectors of 51 cover.
  roulette->spinDuration = 0;
  roulette->RouletteAngle.SetValue(358);
  roulette->BtnRoll.Invoke();
  RunToEnd();
  EXPECT_FALSE(roulette->IsRun.Value());
  EXPECT_EQ(roulette->Message.Value(), ModelRoulette::NoRewardMessage);
}

TEST_F(RouletteTest, SectorBuilderLaysTheWheelOutAndSectorsEchoTheirRewards) {
  world.Service<engine::TypeRegistry>().Component<VisualSector>("VisualSector");
  GameObject* prototype = world.Service<engine::AssetDatabase>().CreateTemplate("sector", "Sector");
  auto* sectorTemplate = prototype->AddComponent<VisualSector>();
  GameObject* disc = GameObject::Create("Disc", wheel->transform());
  disc->SetActive(false);
  auto* builder = disc->AddComponent<VMSectorBuilder>();
  builder->property = "Rewards";
  builder->sectorTemplate = sectorTemplate;
  disc->SetActive(true);
  GameObject* spinner = GameObject::Create("Spinner", wheel->transform());
  Bind<VMRotateFloat>("RouletteAngle", spinner);

  // Comes after the bindings are set up, so they are in place when the wheel wakes with its
  // rewards.
  Build(8);
  ASSERT_EQ(disc->transform()->childCount(), 8);
  std::vector<VisualSector*> sectors;
  for (int i = 0; i < 8; ++i) {
    auto* sector = disc->transform()->GetChild(i)->GetComponent<VisualSector>();
    sectors.push_back(sector);
    EXPECT_EQ(sector->Title.Value(), "r" + std::to_string(i));
    // A sector is turned to the middle of its share: 22.5 degrees for the first, 157.5 for the one
    // at index 3.
    EXPECT_NEAR(sector->transform()->localEulerAngles().z, (i + 0.5f) * 45, 1e-3f);
  }

  int echoed = 0;
  engine::Connection c = sectors[3]->ChannelReward.AddListener([&] { ++echoed; });
  roulette->rewards[3].Get()->Apply();
  EXPECT_EQ(echoed, 1);
  // The reward outlives its sector, so applying it again must no longer reach the destroyed one,
  // and the count stays at 1.
  engine::Object::DestroyImmediate(sectors[3]->gameObject());
  roulette->rewards[3].Get()->Apply();
  EXPECT_EQ(echoed, 1);

  roulette->RouletteAngle.SetValue(30);
  const float z = spinner->transform()->localEulerAngles().z;
  // The same turn may be read back as -30 or as 330, so a negative value is brought into the
  // positive range first.
  EXPECT_NEAR(z < 0 ? z + 360 : z, 330, 1e-3f) << "turned by minus the angle";
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Roulette
