/*
 * Drives SceneManager through a four-entry build list and checks what a scene switch does to
 * objects, callbacks and the load operation. Each entry holds a prepare function that returns a
 * builder; prepare can fail before anything is touched, while the builder fills the new scene
 * during the switch itself. The fixture starts in Boot with a kept object beside it, and the tests
 * tick the world to advance a load, then compare the probe log with the expected callback order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Probe.h"

namespace engine {
namespace {

using coretest::CallLog;
using coretest::MakeProbe;

const char* const kBrokenMessage = "Scenes/Broken.json: object 'Tower', field '_range': expected a number";

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    // Muting these leaves Awake, OnEnable, Update, OnDisable and OnDestroy, enough to show the
    // order of a switch.
    log.muted = {"FixedUpdate", "LateUpdate", "Start"};
    // Three ticks bring a load to readiness, with progress at 0.3, 0.6 and 0.9.
    SceneManager::SetSimulatedLoadFrames(3);
    // The position in this list is the build index: 0 Boot, 1 Level, 2 Broken, 3 Crumbles. Broken
    // throws in its prepare step, Crumbles only once its builder runs.
    SceneManager::SetBuildList({
        {"Boot", [this] { return Builder("Boot"); }},
        {"Level", [this] { return Builder("Level"); }},
        {"Broken", []() -> std::function<void(Scene&)> { throw std::runtime_error(kBrokenMessage); }},
        {"Crumbles",
         [this]() -> std::function<void(Scene&)> {
           // The object is made before the throw, so the failed switch really has something to
           // clean up.
           return [this](Scene&) {
             MakeProbe(log, "Half");
             throw std::runtime_error("ran out of file");
           };
         }},
    });
    SceneManager::LoadScene(0);
    keeper = MakeProbe(log, "Keeper")->gameObject();
    MakeProbe(log, "KeptChild", keeper->transform());
    Object::DontDestroyOnLoad(keeper);
    loaded = SceneManager::sceneLoaded().Subscribe([this](Scene* s, LoadSceneMode) {
      log.Record("sceneLoaded", s->name());
    });
    // Runs the startup callbacks and throws their log away, so each test begins with an empty log.
    world.Tick(0.02f);
    log.Take();
  }
  // The build list outlives a World, and its lambdas capture this fixture, so it is emptied before
  // the fixture goes.
  ~SceneManagerTest() override { SceneManager::SetBuildList({}); }

  std::function<void(Scene&)> Builder(const std::string& name) {
    return [this, name](Scene&) {
      GameObject* root = MakeProbe(log, name)->gameObject();
      MakeProbe(log, name + "Child", root->transform());
    };
  }
  // Entry i is the progress after tick i + 1.
  std::vector<float> TickAndReadProgress(AsyncOperation& op, int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      world.Tick(0.02f);
      out.push_back(op.progress());
    }
    return out;
  }

  // Members are destroyed in reverse order: the connection first, then the world, whose teardown
  // still writes to the log, and the log last.
  CallLog log;
  World world;
  GameObject* keeper = nullptr;
  ScopedConnection loaded;
};

TEST_F(SceneManagerTest, HeldActivationStopsAtNinetyPercentAndSwitchesOnRelease) {
  // A Ref turns false once its object is destroyed, which a raw pointer could not tell us.
  Ref<GameObject> boot(GameObject::Find("Boot"));
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(1);
  op->SetAllowSceneActivation(false);
  int completed = 0;
  op->completed().Subscribe([&](AsyncOperation&) { ++completed; });

  // Six ticks for a load that needs three: the last four entries show progress held while
  // activation is off.
  const std::vector<float> progress = TickAndReadProgress(*op, 6);
  EXPECT_NEAR(progress[0], 0.3f, 1e-6f);
  EXPECT_NEAR(progress[1], 0.6f, 1e-6f);
  // Exactly 0.9 once ready (EXPECT_FLOAT_EQ would let 0.8999999f pass), so `progress() >= 0.9f` holds.
  for (size_t i = 2; i < progress.size(); ++i) EXPECT_GE(progress[i], 0.9f) << "frame " << i + 1;
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Boot");
  EXPECT_TRUE(boot);
  log.Take();

  op->SetAllowSceneActivation(true);
  world.Tick(0.02f);
  // The old scene still runs this frame; the switch comes at its end.
  EXPECT_EQ(log.Take(),
            "Boot.Update BootChild.Update Keeper.Update KeptChild.Update "
            "Boot.OnDisable BootChild.OnDisable Boot.OnDestroy BootChild.OnDestroy "
            "Level.Awake Level.OnEnable LevelChild.Awake LevelChild.OnEnable sceneLoaded.Level");
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(boot);
  Scene* active = SceneManager::GetActiveScene();
  EXPECT_EQ(active->name(), "Level");
  EXPECT_EQ(active->buildIndex(), 1);
  // Keeper survives the switch but does not count as a root of the active scene.
  ASSERT_EQ(active->rootCount(), 1);
  EXPECT_EQ(active->GetRootGameObjects()[0]->name(), "Level");
  EXPECT_EQ(GameObject::Find("KeptChild")->transform()->parent(), keeper->transform());

  world.Tick(0.02f);
  // Keeper now updates before Level because it already existed when Level was built.
  EXPECT_EQ(log.Take(), "Keeper.Update KeptChild.Update Level.Update LevelChild.Update");
}

TEST_F(SceneManagerTest, AllowedLoadSwitchesWhenReady) {
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(1);
  const std::vector<float> progress = TickAndReadProgress(*op, 2);
  EXPECT_FALSE(op->isDone());
  EXPECT_LT(progress[1], 0.9f);
  world.Tick(0.02f);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level");
}

// Prepare runs inside LoadSceneAsync, so the failure is visible before the first tick, and Boot is
// untouched.
TEST_F(SceneManagerTest, PrepareThatThrowsIsReportedAndSwitchesNothing) {
  LogCapture capture;
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(2);
  EXPECT_TRUE(op->failed());
  EXPECT_EQ(op->error(), kBrokenMessage);
  EXPECT_TRUE(capture.Contains(LogType::Error, std::string("Loading scene 'Broken' failed: ") + kBrokenMessage));
  TickAndReadProgress(*op, 5);
  // A load that failed to prepare does not become done later, so code that polls isDone() must
  // check failed() as well.
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Boot");
  EXPECT_NE(GameObject::Find("Boot"), nullptr);
  EXPECT_EQ(log.Take().find("sceneLoaded"), std::string::npos);

  // The synchronous load passes the prepare step's exception on to the caller instead of storing
  // it in an operation.
  EXPECT_THROW(SceneManager::LoadScene(2), std::runtime_error);
  EXPECT_NE(GameObject::Find("Boot"), nullptr);
}

TEST_F(SceneManagerTest, UnknownBuildIndexFails) {
  LogCapture capture;
  // Valid indices are 0 to 3, so 4 is the first one past the end.
  for (int index : {-1, 4, 99}) {
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(index);
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(capture.Contains(LogType::Error,
                                 "Scene with build index " + std::to_string(index) + " is not in the build list"));
  }
  EXPECT_THROW(SceneManager::LoadScene(7), EngineError);
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 4);
}

// The builder runs on the third tick. By then Boot has been replaced, so the failure leaves an
// empty active scene plus the kept objects. Awake waits until a builder has returned, which is why
// Half logs nothing.
TEST_F(SceneManagerTest, BuildStepThatThrowsLeavesNothingHalfBuiltRunning) {
  LogCapture capture;
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(3);
  TickAndReadProgress(*op, 3);
  EXPECT_TRUE(op->failed());
  EXPECT_TRUE(capture.Contains(LogType::Error, "Activating scene 'Crumbles' failed: ran out of file"));
  EXPECT_EQ(GameObject::Find("Half"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_EQ(log.Take().find("Half."), std::string::npos) << "no callback reached the half-built object";
}

TEST_F(SceneManagerTest, DontDestroyOnLoadOfAChildKeepsItsWholeRoot) {
  GameObject* root = GameObject::Find("Boot");
  // Passes a component on the child, not the root: the call has to climb from component to object
  // to root.
  Object::DontDestroyOnLoad(GameObject::Find("BootChild")->GetComponent<coretest::Probe>());
  SceneManager::LoadScene(1);
  EXPECT_EQ(GameObject::Find("Boot"), root);
  EXPECT_NE(GameObject::Find("BootChild"), nullptr);
}

// Each world has its own sceneLoaded: a handler left behind by an earlier world is never called.
TEST(SceneEventsTest, HandlersDoNotLeakIntoTheNextWorld) {
  SceneManager::SetBuildList({{"Empty", {}}});
  int stale = 0, fresh = 0;
  {
    World first;
    // The returned connection is dropped here and below. The second handler still fires, so
    // dropping it does not unsubscribe, and only the end of the first world can silence this one.
    SceneManager::sceneLoaded().Subscribe([&](Scene*, LoadSceneMode) { ++stale; });
  }
  World second;
  SceneManager::sceneLoaded().Subscribe([&](Scene*, LoadSceneMode) { ++fresh; });
  SceneManager::LoadScene(0);
  EXPECT_EQ(stale, 0);
  EXPECT_EQ(fresh, 1);
  SceneManager::SetBuildList({});
}

}  // namespace
}  // namespace engine
