/*
 * Runs the loading screen and the load manager frame by frame in a simulated world and compares
 * the frames at which things happen. The screen plays a stepped bar that is independent of the
 * real load, while the manager loads build index 1 and holds its activation until a gate is
 * opened. The screen opens that gate when its bar is full, so the game scene appears at the later
 * of bar full and load ready. The fixture records loaded and activated frames in two lists, and
 * most checks compare those. Init has to come before LoadScene, and the simulated load length is
 * set before a load starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Core.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/Scene/FakeSceneLoading.h"
#include "Scripts/Scene/LoadManager.h"

namespace Scripts::Scene {
namespace {

// At this step the 0.5 s delay takes 4 frames and a 1 s tween 8, so one bar step lasts 12 frames.
constexpr float kDt = 0.125f;  // exact in binary, so tweens end on known frames

// A boot scene built in code: the loading screen and, standing in for the application scope, the
// loading manager with the scope's token.
class FakeSceneLoadingTest : public ::testing::Test {
 protected:
  FakeSceneLoadingTest() : world(7) {
    // The position in this list is the build index: Boot is 0 and Game is 1, the index the tests
    // load and the subscription below filters on.
    engine::SceneManager::SetBuildList({
        {"Boot", {}},
        {"Game", [] { return [](engine::Scene&) { engine::GameObject::Create("Game Root"); }; }},
    });
    activated = engine::SceneManager::sceneLoaded().Subscribe([this](engine::Scene* scene, engine::LoadSceneMode) {
      if (scene->buildIndex() == 1) activationFrames.push_back(engine::Time::frameCount());
    });
    // The manager gets the scope's token, so cancelling the scope ends a load in progress.
    loadManager = std::make_shared<LoadManager>(scope.Token());
    loadManager->SceneLoaded.Subscribe([this](const LoadManager::Operation&) {
      loadedFrames.push_back(engine::Time::frameCount());
    });
  }
  // The build list and the load length are static engine settings that outlive the fixture, so
  // they are put back for the next test.
  ~FakeSceneLoadingTest() override {
    engine::SceneManager::SetBuildList({});
    engine::SceneManager::SetSimulatedLoadFrames(3);
  }

  // Steps drawn from [minSteps, maxSteps]; every delay 0.5 s, every intermediate tween 1 s, the last
  // one 1 s. parent: a kept object, as when the screen lives under the application scope.
  FakeSceneLoading* MakeScreen(int minSteps, int maxSteps, engine::Transform* parent = nullptr) {
    engine::GameObject* root = engine::GameObject::Create("Loading Screen", parent);
    group = root->AddComponent<engine::CanvasGroup>();
    background = engine::GameObject::Create("Background", root->transform())->AddComponent<engine::Image>();
    fill = engine::GameObject::Create("Fill", root->transform())->AddComponent<engine::Image>();
    fill->SetType(engine::Image::Type::Filled);
    // Switched off so that a test can see Init switch it on.
    background->SetRaycastTarget(false);
    FakeSceneLoading* made = root->AddComponent<FakeSceneLoading>();
    // Equal x and y leave the random draw a single possible value, which makes the timing exact;
    // only the step count and the targets still vary.
    Set(*made, "_stepDelay", R"({"x":0.5,"y":0.5})");
    Set(*made, "_randomDurationBetweenSteps", R"({"x":1,"y":1})");
    Set(*made, "_lastStepDuration", R"({"x":1,"y":1})");
    Set(*made, "_minStepsCount", std::to_string(minSteps));
    Set(*made, "_maxStepsCount", std::to_string(maxSteps));
    EXPECT_TRUE(engine::SetFieldRef(*made, "_background", background.Get()).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*made, "_loadingFill", fill.Get()).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*made, "_canvasGroup", group.Get()).Ok());
    screen = made;
    return made;
  }
  static void Set(FakeSceneLoading& target, const char* field, const std::string& json) {
    EXPECT_TRUE(engine::SetField(target, field, json).Ok()) << field;
  }

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick(kDt);
  }
  // Ticks until the bar is full; returns that frame (or -1 after a minute).
  int TickUntilBarFull() {
    // 480 frames of 0.125 s are the 60 s limit. The reference is tested each time because the
    // bar's object can go away with the screen.
    for (int i = 0; i < 480; ++i) {
      Tick();
      if (fill && fill->fillAmount() >= 1.0f) return engine::Time::frameCount();
    }
    return -1;
  }

  // Declared first, so it is built before the other members and destroyed after them; they hold
  // references into it.
  engine::World world;
  engine::LogCapture logs;
  engine::CancellationTokenSource scope;
  std::shared_ptr<LoadManager> loadManager;
  engine::ScopedConnection activated;
  std::vector<int> activationFrames;
  std::vector<int> loadedFrames;
  // These references turn false once their object is destroyed, which is how the tests notice that
  // the screen has gone.
  engine::Ref<FakeSceneLoading> screen;
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> fill;
};

TEST_F(FakeSceneLoadingTest, InitEmptiesTheBarBlocksTouchesAndActivatesTheScreen) {
  MakeScreen(1, 4);
  // The bar is part full and the screen inactive beforehand, so the checks can pass only if Init
  // resets both.
  fill->SetFillAmount(0.7f);
  screen->gameObject()->SetActive(false);
  screen->Init(loadManager);

  EXPECT_TRUE(screen->gameObject()->activeSelf());
  EXPECT_EQ(fill->fillAmount(), 0.0f);
  EXPECT_TRUE(background->raycastTarget());
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

// Equal bounds fix the number of steps, so the seed then changes only where the targets fall.
struct StepsCase {
  int minSteps;
  int maxSteps;
  uint32_t seed;
};
// GoogleTest finds this overload by argument type and uses it to name the failing parameters.
void PrintTo(const StepsCase& c, std::ostream* os) {
  *os << c.minSteps << " to " << c.maxSteps << " steps, seed " << c.seed;
}

class FakeSceneLoadingStepsTest : public FakeSceneLoadingTest, public ::testing::WithParamInterface<StepsCase> {};

// count steps means count - 1 intermediate targets, the i-th within the i-th (count - 1)-th of the bar;
// the bar holds at each of them through the next delay and ends full.
TEST_P(FakeSceneLoadingStepsTest, IntermediateTargetsRiseThroughTheirShareOfTheBarAndTheBarStopsAtEach) {
  const StepsCase& c = GetParam();
  // 1000 frames is far beyond the 200 watched below.
  engine::SceneManager::SetSimulatedLoadFrames(1000);  // the game scene stays away while the bar is watched
  // The seed has to be set before Init, which draws the steps; they are read right after it.
  world.Seed(c.seed);
  MakeScreen(c.minSteps, c.maxSteps);
  screen->Init(loadManager);
  const std::vector<float> steps = screen->Steps();

  // Steps leaves out the final fill to 1, so the step count is one more than its size.
  ASSERT_GE(static_cast<int>(steps.size()) + 1, c.minSteps);
  ASSERT_LE(static_cast<int>(steps.size()) + 1, c.maxSteps);
  // Four steps give three targets with a share of 1/3, so the second lies between 1/3 and 2/3. A
  // single step has no targets, and the 1 avoids dividing by zero.
  const float share = steps.empty() ? 1.0f : 1.0f / static_cast<float>(steps.size());
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_GE(steps[i], share * static_cast<float>(i)) << i;
    EXPECT_LE(steps[i], share * static_cast<float>(i + 1)) << i;
  }

  screen->LoadScene();
  // The value the bar rests on during each delay: empty, every step, then full.
  std::vector<float> plateaus;
  // No fill amount is -1, so the first frame never counts as a repeat.
  float last = -1;
  int still = 0;
  for (int frame = 0; frame < 200 && screen; ++frame) {
    Tick();
    if (!fill) break;
    const float now = fill->fillAmount();
    still = now == last ? still + 1 : 0;
    // Still reaches 2 on the third equal frame in a row. A delay lasts 4 frames and so is caught,
    // while a running tween changes the value each frame. The full bar is caught during the fade.
    if (still == 2 && (plateaus.empty() || plateaus.back() != now)) plateaus.push_back(now);
    last = now;
  }
  std::vector<float> expected{0.0f};
  expected.insert(expected.end(), steps.begin(), steps.end());
  expected.push_back(1.0f);
  EXPECT_EQ(plateaus, expected);
}

// The first five cases pin the count at 1 to 4, with two seeds for 4; the last three let it vary
// between 1 and 4.
INSTANTIATE_TEST_SUITE_P(Counts, FakeSceneLoadingStepsTest,
                         ::testing::Values(StepsCase{1, 1, 1}, StepsCase{2, 2, 2}, StepsCase{3, 3, 3},
                                           StepsCase{4, 4, 4}, StepsCase{4, 4, 5}, StepsCase{1, 4, 6},
                                           StepsCase{1, 4, 7}, StepsCase{1, 4, 11}));

TEST_F(FakeSceneLoadingTest, OneStepFillsTheBarInOneTween) {
  engine::SceneManager::SetSimulatedLoadFrames(1000);
  MakeScreen(1, 1);
  screen->Init(loadManager);
  ASSERT_TRUE(screen->Steps().empty());
  screen->LoadScene();

  // 0.5 s of delay at 0, then one out-quadratic second from 0 to full.
  for (int frame = 1; frame <= 12; ++frame) {
    Tick();
    // Frame 4 gives t = 0 and an empty bar, frame 8 gives 0.5 and 1 - 0.5 * 0.5 = 0.75, and frame
    // 12 gives 1.
    const float t = static_cast<float>(frame) * kDt - 0.5f;
    const float expected = t <= 0 ? 0.0f : engine::Easing::Evaluate(engine::Ease::OutQuad, t);
    EXPECT_NEAR(fill->fillAmount(), expected, 1e-5f) << "frame " << frame;
  }
  EXPECT_EQ(fill->fillAmount(), 1.0f);
  EXPECT_TRUE(screen->FakeLoadingCompleted());
}

TEST_F(FakeSceneLoadingTest, AFastLoadWaitsForTheBarAndTheScreenFadesOverTheGameScene) {
  engine::GameObject* kept = engine::GameObject::Create("Application");
  // The screen hangs under an object that survives the scene change, so its fade can still be
  // watched after the game scene is active.
  engine::Object::DontDestroyOnLoad(kept);
  MakeScreen(2, 2, kept->transform());
  screen->Init(loadManager);
  screen->LoadScene();

  Tick(6);
  ASSERT_EQ(loadedFrames.size(), 1u);  // ready long before the bar
  EXPECT_TRUE(screen->CanChangeScene());
  EXPECT_TRUE(background->raycastTarget());

  // Two steps of 4 + 8 frames make 24. The load was ready at frame 4, so the bar decides when the
  // scene activates.
  const int full = TickUntilBarFull();
  ASSERT_EQ(full, 24);  // two steps of 0.5 s delay and 1 s fill
  EXPECT_EQ(activationFrames, std::vector<int>{full});
  EXPECT_FALSE(background->raycastTarget());

  // The fade starts from full and takes 0.4 s; then the screen's object goes.
  EXPECT_EQ(group->alpha(), 1.0f);
  // Three frames are 0.375 s, just short of the 0.4 s fade; the fourth reaches 0.5 s and the
  // screen is destroyed.
  Tick(3);
  ASSERT_TRUE(screen);
  EXPECT_GT(group->alpha(), 0.0f);
  Tick(1);
  EXPECT_FALSE(screen);
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

TEST_F(FakeSceneLoadingTest, ASlowLoadActivatesTheFrameItIsReadyAfterTheScreenHasGone) {
  engine::SceneManager::SetSimulatedLoadFrames(100);
  MakeScreen(1, 1);
  screen->Init(loadManager);
  screen->LoadScene();

  EXPECT_EQ(TickUntilBarFull(), 12);
  Tick(4);  // the 0.4 s fade
  EXPECT_FALSE(screen);
  EXPECT_TRUE(activationFrames.empty());

  // The screen left at frame 16, having already opened the gate. The manager has to remember that
  // until the load is ready; the limit of 120 more frames goes well past the 100 simulated ones.
  for (int i = 0; i < 120 && activationFrames.empty(); ++i) Tick();
  ASSERT_EQ(loadedFrames.size(), 1u);
  EXPECT_EQ(activationFrames, loadedFrames);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Game");
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

TEST_F(FakeSceneLoadingTest, AScreenDestroyedBeforeItsBarIsFullLeavesTheGameSceneHeld) {
  MakeScreen(1, 1);
  screen->Init(loadManager);
  screen->LoadScene();
  Tick(2);
  engine::Object::Destroy(screen->gameObject());
  // These frames take the run past both the 3-frame load and the 12 frames the bar would have
  // needed. The load is still reported, but nobody is left to open the gate.
  Tick(20);

  EXPECT_EQ(loadedFrames.size(), 1u);
  EXPECT_TRUE(activationFrames.empty());
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

TEST_F(FakeSceneLoadingTest, DestroyingTheScopeEndsTheLoadSilently) {
  engine::SceneManager::SetSimulatedLoadFrames(40);
  MakeScreen(1, 1);
  int loading = 0;
  loadManager->SceneLoading.Subscribe([&](const LoadManager::Operation&) { ++loading; });
  screen->Init(loadManager);
  screen->LoadScene();
  Tick(3);
  // SceneLoading fires every frame of a load, so a count that stays the same after the cancel
  // shows that the routine has stopped.
  const int loadingBefore = loading;
  scope.Cancel();
  Tick(60);

  EXPECT_EQ(loading, loadingBefore);
  EXPECT_TRUE(loadedFrames.empty());
  EXPECT_TRUE(activationFrames.empty());
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

TEST_F(FakeSceneLoadingTest, MissingWidgetsAreReportedAndTheGameSceneStillActivates) {
  MakeScreen(3, 3);
  ASSERT_TRUE(engine::SetFieldRef(*screen, "_loadingFill", nullptr).Ok());
  ASSERT_TRUE(engine::SetFieldRef(*screen, "_canvasGroup", nullptr).Ok());
  screen->Init(loadManager);
  screen->LoadScene();
  // Three normal steps would take 36 frames. Six are enough here because the bar counts as full at
  // once, which leaves only the load to wait for.
  Tick(6);

  EXPECT_TRUE(logs.Contains(engine::LogType::Error,
                            "FakeSceneLoading: _loadingFill is not set; the bar counts as full at once"));
  EXPECT_TRUE(logs.Contains(engine::LogType::Error,
                            "FakeSceneLoading: _canvasGroup is not set; the screen goes without a fade"));
  EXPECT_EQ(activationFrames, loadedFrames);
  EXPECT_FALSE(screen);
}

class LoadManagerTest : public FakeSceneLoadingTest {};

TEST_F(LoadManagerTest, ReportsEveryFrameUntilReadyThenOnceLoadedWithActivationHeld) {
  std::vector<std::string> events;
  loadManager->SceneLoading.Subscribe([&](const LoadManager::Operation& op) {
    events.push_back("loading " + std::to_string(engine::Time::frameCount()) + " " +
                     std::to_string(op->buildIndex()));
  });
  loadManager->SceneLoaded.Subscribe([&](const LoadManager::Operation& op) {
    events.push_back("loaded " + std::to_string(engine::Time::frameCount()) + " held " +
                     std::to_string(!op->allowSceneActivation()));
  });
  // The first report comes inside this call, before any tick, hence "loading 0". Reports follow at
  // frames 1 to 3, and readiness is seen at frame 4.
  loadManager->LoadSceneAsync(1, false).Forget();
  Tick(10);

  // Three simulated load frames: the engine reaches 0.9 at the end of frame 3.
  EXPECT_EQ(events, (std::vector<std::string>{"loading 0 1", "loading 1 1", "loading 2 1", "loading 3 1",
                                              "loaded 4 held 1"}));
  EXPECT_TRUE(activationFrames.empty());
  EXPECT_TRUE(loadManager->IsReady());
}

TEST_F(LoadManagerTest, AutoActivationReleasesTheSceneTheFrameItIsReady) {
  loadManager->LoadSceneAsync(1, true).Forget();
  Tick(10);
  EXPECT_EQ(activationFrames, loadedFrames);
  EXPECT_EQ(activationFrames, std::vector<int>{4});
}

TEST_F(LoadManagerTest, TheGateOpensAtOnceOnAReadyLoadAndOnReadinessOtherwise) {
  loadManager->LoadSceneAsync(1, false).Forget();
  // Opened while the load is still running: the request is kept and acted on at frame 4, when the
  // load becomes ready.
  loadManager->ActivateSceneWhenReady();
  Tick(10);
  EXPECT_EQ(activationFrames, std::vector<int>{4});

  activationFrames.clear();
  engine::GameObject::Create("Next Boot");
  loadManager->LoadSceneAsync(1, false).Forget();  // a new load starts with its gate closed
  Tick(10);
  EXPECT_TRUE(activationFrames.empty());
  // This load is already ready, so the scene activates within the next tick.
  loadManager->ActivateSceneWhenReady();
  Tick();
  EXPECT_EQ(activationFrames, std::vector<int>{engine::Time::frameCount()});
}

TEST_F(LoadManagerTest, ALoadTheEngineRefusesEndsWithoutEvents) {
  int events = 0;
  loadManager->SceneLoading.Subscribe([&](const LoadManager::Operation&) { ++events; });
  loadManager->SceneLoaded.Subscribe([&](const LoadManager::Operation&) { ++events; });
  // The build list holds only indices 0 and 1, so the engine logs an error and neither event
  // fires.
  loadManager->LoadSceneAsync(5, true).Forget();
  Tick(5);
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(logs.Contains(engine::LogType::Error, "Scene with build index 5 is not in the build list"));
}

TEST_F(LoadManagerTest, AManagerDestroyedMidLoadEndsItsRoutine) {
  engine::SceneManager::SetSimulatedLoadFrames(20);
  loadManager->LoadSceneAsync(1, true).Forget();
  Tick(3);
  // No screen was made, so the fixture held the only reference and this destroys the manager at
  // frame 3 of 20. The 30 frames after it would have been enough for the automatic activation.
  loadManager.reset();
  Tick(30);
  EXPECT_TRUE(activationFrames.empty());
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace Scripts::Scene
