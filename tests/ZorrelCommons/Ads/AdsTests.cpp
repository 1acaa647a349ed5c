/*
 * Drives the ad facades, the interstitial runner and the rewarded bindings inside an engine World
 * whose time moves by fixed frames. Components are looked up through Locator slots by interface,
 * and the tests watch those slots, a counting IInterstitial and the captured log. AdsTest supplies
 * the world, log and counter, and RewardedButtonTest adds a model with a button beneath it. Timing
 * checks stop one frame short of the due moment, expect no show, then tick once more and expect
 * exactly one.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Core.h"
#include "Engine/UI/CanvasRenderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "ZorrelCommons/Runtime/Ads/ServiceBanner.h"
#include "ZorrelCommons/Runtime/Ads/ServiceInterstitial.h"
#include "ZorrelCommons/Runtime/Ads/ServiceInterstitialRunner.h"
#include "ZorrelCommons/Runtime/Ads/ServiceRewarded.h"
#include "ZorrelCommons/Runtime/Ads/VMRewardedClick.h"
#include "ZorrelCommons/Runtime/Ads/VMRewardedReady.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Ads {
namespace {

using engine::Color;
using engine::GameObject;
using ZorrelCore::DependencyManagement::Locator;
using ZorrelCore::MVVM::ModelBehaviour;
using ZorrelCore::MVVM::ObservableChannel;

class CountingInterstitial : public engine::Behaviour, public IInterstitial {
 public:
  // Only counts the request, so a test can tell how often the runner asked.
  void Show() override { ++shown; }
  // Attaching on waking puts this in the IInterstitial slot without any test having to register
  // it.
  void Awake() override { Locator::Single<IInterstitial>().Attach(this); }
  int shown = 0;
};

class RewardModel : public ModelBehaviour {
 public:
  // Publishing in the constructor body means reward is already constructed. The name must match
  // the property text given to VMRewardedClick in RewardedButtonTest.
  RewardModel() { Publish("Reward", reward); }
  ObservableChannel<> reward;
};

class AdsTest : public ::testing::Test {
 protected:
  // Half a second is exact in binary, so the divisions by Dt below give whole frame counts: 89.5 s
  // is 179 frames and 90 s is 180.
  static constexpr float Dt = 0.5f;

  ServiceInterstitialRunner* MakeRunner() {
    return GameObject::Create("Runner")->AddComponent<ServiceInterstitialRunner>();
  }
  // Runs frames of Dt for the given game time.
  void Seconds(float seconds) {
    // The cast drops any remainder shorter than one frame.
    for (int i = 0; i < static_cast<int>(seconds / Dt); ++i) world.Tick(Dt);
  }

  engine::LogCapture log;
  // Members are built in this order: the log captures before the world exists, and the world must
  // exist before the interstitial's object is created in it.
  engine::World world;
  CountingInterstitial* interstitial = GameObject::Create("Interstitial")->AddComponent<CountingInterstitial>();
};

TEST_F(AdsTest, FacadesHoldTheirSlotsWhileTheirObjectsLive) {
  auto* rewarded = GameObject::Create("Rewarded")->AddComponent<ServiceRewarded>();
  auto* banner = GameObject::Create("Banner")->AddComponent<ServiceBanner>();
  auto* runner = MakeRunner();
  EXPECT_EQ(Locator::Resolve<IRewarded>(), rewarded);
  EXPECT_EQ(Locator::Resolve<IBanner>(), banner);
  EXPECT_EQ(Locator::Resolve<IInterstitialRunner>(), runner);
  EXPECT_FALSE(rewarded->Ready().Value());
  EXPECT_FALSE(banner->Enabled());
  banner->Enabled(true);
  EXPECT_TRUE(Locator::Resolve<IBanner>()->Enabled());

  // Destroying the objects must empty their slots, so a later Resolve gives null and not a
  // dangling pointer.
  engine::Object::DestroyImmediate(rewarded->gameObject());
  engine::Object::DestroyImmediate(banner->gameObject());
  engine::Object::DestroyImmediate(runner->gameObject());
  EXPECT_EQ(Locator::Resolve<IRewarded>(), nullptr);
  EXPECT_EQ(Locator::Resolve<IBanner>(), nullptr);
  EXPECT_EQ(Locator::Resolve<IInterstitialRunner>(), nullptr);

  // The fixture's CountingInterstitial already holds this slot, so the check also shows that the
  // later attachment wins.
  auto* local = GameObject::Create("Local")->AddComponent<ServiceInterstitial>();
  EXPECT_EQ(Locator::Resolve<IInterstitial>(), local);
  local->Show();  // nothing to show
}

TEST_F(AdsTest, RewardedShowGrantsAtOnceWithOrWithoutARunner) {
  auto* rewarded = GameObject::Create("Rewarded")->AddComponent<ServiceRewarded>();
  int granted = 0;
  // No frame is ticked before the check, so the callback has to run inside Show itself.
  rewarded->Show([&] { ++granted; });
  EXPECT_EQ(granted, 1);
  // A null callback is accepted, and the check below expects no error logged for it.
  rewarded->Show(nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(AdsTest, RunnerAsksOnceWhenDueNotEveryFrame) {
  ServiceInterstitialRunner* runner = MakeRunner();
  Seconds(89.5f);
  EXPECT_EQ(interstitial->shown, 0);
  // Frame 180 is the first on which the request is due; the 179 before it must stay silent.
  world.Tick(Dt);  // 90 s
  EXPECT_EQ(interstitial->shown, 1);
  // Forty more frames pass with no new ad recorded, and the count must not move.
  Seconds(20);
  EXPECT_EQ(interstitial->shown, 1) << "still due, but asked already";

  // The next one is due once a later ad's timers have run out.
  runner->UpdateLastAd();
  Seconds(89.5f);
  EXPECT_EQ(interstitial->shown, 1);
  world.Tick(Dt);
  EXPECT_EQ(interstitial->shown, 2);
}

// Each case lets the first request go by, calls one or two runner methods, and measures how long
// the runner then stays quiet.
TEST_F(AdsTest, RunnerTimersAfterAdsIdleAndDamage) {
  struct Case {
    const char* name;
    // The lambdas below capture nothing, which is what lets them convert to a plain function
    // pointer.
    void (*poke)(ServiceInterstitialRunner&);
    float quiet;  // seconds without a show after the poke
  };
  const Case cases[] = {
      {"last ad", [](ServiceInterstitialRunner& r) { r.UpdateLastAd(); }, 90},
      {"last ad, then idle reset", [](ServiceInterstitialRunner& r) { r.UpdateLastAd(); r.ResetIdle(); }, 60},
      {"damage", [](ServiceInterstitialRunner& r) { r.AddCooldown(); }, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per case keeps timers and counts from carrying over.
    engine::World caseWorld;
    auto* shows = GameObject::Create("Interstitial")->AddComponent<CountingInterstitial>();
    auto* runner = MakeRunner();
    for (int i = 0; i < 200; ++i) caseWorld.Tick(Dt);  // past the first timeout: asked once already
    c.poke(*runner);
    const int before = shows->shown;
    // Stops one frame early: for damage, 5 / 0.5 - 1 gives 9 quiet frames, and the tenth must
    // show. The 60 s case has 119 and the 90 s case 179.
    for (int i = 0; i < static_cast<int>(c.quiet / Dt) - 1; ++i) caseWorld.Tick(Dt);
    EXPECT_EQ(shows->shown, before);
    caseWorld.Tick(Dt);
    EXPECT_EQ(shows->shown, before + 1);
  }
}

TEST_F(AdsTest, RunnerWithoutAnInterstitialReportsOnceAndCarriesOn) {
  engine::Object::DestroyImmediate(interstitial->gameObject());
  // The fixture's pointer would dangle after the destruction above.
  interstitial = nullptr;
  MakeRunner();
  // That is 190 frames, ten past the due one, so an error repeated each frame would be counted
  // more than once.
  Seconds(95);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

class RewardedButtonTest : public AdsTest {
 protected:
  RewardedButtonTest() {
    model = GameObject::Create("Model")->AddComponent<RewardModel>();
    GameObject* button = GameObject::Create("Button", model->transform());
    // Kept inactive while it is assembled, so property is already set when the button becomes
    // active.
    button->SetActive(false);
    button->AddComponent<engine::Image>();
    click = button->AddComponent<VMRewardedClick>();
    click->property = "Reward";
    button->SetActive(true);
  }
  RewardModel* model = nullptr;
  VMRewardedClick* click = nullptr;
  engine::PointerEventData pointer;
};

TEST_F(RewardedButtonTest, ClickRaisesTheChannelInTheSameCallAndPushesTheInterstitialTimers) {
  GameObject::Create("Rewarded")->AddComponent<ServiceRewarded>();
  auto* runner = MakeRunner();
  world.Tick(Dt);
  int rewards = 0;
  engine::Connection c = model->reward.AddListener([&] { ++rewards; });

  // The fixture adds no CanvasRenderer by name; it comes along with the components that it does
  // add.
  auto* renderer = click->GetComponent<engine::CanvasRenderer>();
  click->OnPointerDown(&pointer);
  EXPECT_EQ(renderer->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
  click->OnPointerUp(&pointer);
  EXPECT_EQ(renderer->GetColor(), Color(1, 1, 1, 1));

  // No frame runs between the click and the checks, so the reward must arrive within the call and
  // the timers still hold their full 60 and 90.
  click->OnPointerClick(&pointer);
  EXPECT_EQ(rewards, 1);
  EXPECT_FLOAT_EQ(runner->TimerActive(), 60);
  EXPECT_FLOAT_EQ(runner->TimerIdle(), 90);
}

TEST_F(RewardedButtonTest, ClickWithoutARewardedFacadeGrantsNothing) {
  world.Tick(Dt);
  int rewards = 0;
  engine::Connection c = model->reward.AddListener([&] { ++rewards; });
  // With no IRewarded registered, the click must log an error naming the interface and leave the
  // channel unraised.
  click->OnPointerClick(&pointer);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Error, "IRewarded"));
}

TEST_F(AdsTest, ReadyBindingFindsAFacadeMadeLaterInTheSameLoad) {
  // Content loads in a batch: every object wakes when it closes, the badge before the facade here.
  world.BeginActivationBatch();
  GameObject* badge = GameObject::Create("Badge");
  badge->AddComponent<VMRewardedReady>();
  auto* rewarded = GameObject::Create("Rewarded")->AddComponent<ServiceRewarded>();
  // The badge was created first, so its binding must cope with a facade that wakes after it. The
  // final error count proves that the wait is not reported as a failure.
  world.EndActivationBatch();
  world.Tick(Dt);
  EXPECT_FALSE(badge->activeSelf()) << "Ready starts false";
  rewarded->Ready().SetValue(true);
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(AdsTest, ReadyBindingWithoutAnyFacadeReportsItOnceItStarts) {
  GameObject* badge = GameObject::Create("Badge");
  badge->AddComponent<VMRewardedReady>();
  // A missing facade is not an error yet, since one could still appear before the first frame.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  world.Tick(Dt);
  EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Error, "no IRewarded is registered"));
  // With no Ready value to follow, the badge stays as it was.
  EXPECT_TRUE(badge->activeSelf());
}

TEST_F(AdsTest, ReadyBindingFollowsTheFacadeFromCreationToDestruction) {
  auto* rewarded = GameObject::Create("Rewarded")->AddComponent<ServiceRewarded>();
  GameObject* badge = GameObject::Create("Badge");
  auto* ready = badge->AddComponent<VMRewardedReady>();
  // The facade already exists here, so the binding applies its value without waiting for a frame.
  EXPECT_FALSE(badge->activeSelf()) << "Ready starts false";
  rewarded->Ready().SetValue(true);
  EXPECT_TRUE(badge->activeSelf());
  rewarded->Ready().SetValue(false);
  EXPECT_FALSE(badge->activeSelf());

  // Destroys the binding alone; the badge survives, so its state can still be checked after Ready
  // changes.
  engine::Object::DestroyImmediate(ready);
  rewarded->Ready().SetValue(true);
  EXPECT_FALSE(badge->activeSelf()) << "unsubscribed when destroyed";
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Ads
