/*
 * Tests the level manager, a state machine that goes from Init through LevelLoad to LevelPlay,
 * along with the splash screen, the exit building and the spawner of global services around it. A
 * stored counter picks the level scene, and finishing a level raises the counter and loads the
 * next through the loader scene. The fixture sets up a build list of empty scenes with slow
 * simulated loads; tests boot the manager, tick until play is reached, then read the active scene,
 * the prefs and the splash.
 */
#include "ZorrelCommons/Runtime/LevelFlow/ServiceLevelManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Core.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "ZorrelCommons/Runtime/LevelFlow/GlobalServices.h"
#include "ZorrelCommons/Runtime/LevelFlow/ModelNextLevelBuilding.h"
#include "ZorrelCommons/Runtime/LevelFlow/ModelSplashscreen.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::LevelFlow {
namespace {

using engine::PlayerPrefs;
using engine::SceneManager;
using ZorrelCore::DependencyManagement::Locator;

std::function<void(engine::Scene&)> Empty() {
  return [](engine::Scene&) {};
}

class LevelFlowTest : public ::testing::Test {
 protected:
  LevelFlowTest() {
    // Loads spread over several frames let the tests see the loading state and the splash before
    // play begins.
    SceneManager::SetSimulatedLoadFrames(3);
    Scenes({"Loader", "Level A", "Level B"});
  }
  // This body runs before the members are destroyed, so the list is cleared while the world still
  // exists.
  ~LevelFlowTest() override { SceneManager::SetBuildList({}); }

  // The scene at index broken throws when its source is opened; -1 breaks none. Index 0 is loaded
  // right away, so it has to be a working scene.
  void Scenes(const std::vector<std::string>& names, int broken = -1) {
    std::vector<engine::SceneSource> list;
    for (size_t i = 0; i < names.size(); ++i) {
      if (static_cast<int>(i) == broken)
        list.push_back({names[i], []() -> std::function<void(engine::Scene&)> { throw std::runtime_error("bad scene"); }});
      else list.push_back({names[i], Empty});
    }
    SceneManager::SetBuildList(std::move(list));
    SceneManager::LoadScene(0);
  }

  // Services kept across loads, as a boot scene spawns them.
  ServiceLevelManager* Boot(bool withSplash = true) {
    // The splash is made before the manager, which shows it while starting up. Without one the
    // splash pointer stays null, so such tests must not read it.
    if (withSplash) {
      splash = engine::GameObject::Create("Splash")->AddComponent<ModelSplashscreen>();
      engine::Object::DontDestroyOnLoad(splash->gameObject());
    }
    engine::GameObject* object = engine::GameObject::Create("Levels");
    engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<ServiceLevelManager>();
  }

  std::string StateName(ServiceLevelManager* manager) {
    SLevelManagerAbstract& state = *manager->StateMachine().State();
    if (dynamic_cast<SLevelManagerInit*>(&state)) return "Init";
    if (dynamic_cast<SLevelManagerLevelLoad*>(&state)) return "LevelLoad";
    if (dynamic_cast<SLevelManagerLevelPlay*>(&state)) return "LevelPlay";
    return "other";
  }

  // Ticks 0.1 s frames until the manager plays a level (at most 10 s).
  bool PlayReached(ServiceLevelManager* manager) {
    // Ticks before it checks. After FinishLevel the state has already left LevelPlay, so a true
    // result means the next level, not the one just finished.
    for (int i = 0; i < 100; ++i) {
      world.Tick(0.1f);
      if (StateName(manager) == "LevelPlay") return true;
    }
    return false;
  }

  int ActiveIndex() { return SceneManager::GetActiveScene()->buildIndex(); }

  engine::PrefsScope prefs;
  engine::World world{7};
  ModelSplashscreen* splash = nullptr;
};

// Levels are the scenes after the loader. With the loader at 0 there are two, and level 3 gives 0
// + 1 + 3 % 2 = 2. With the loader at 1 only scene 2 is left, so level 5 gives 1 + 1 + 5 % 1 = 2.
TEST_F(LevelFlowTest, LevelsPickTheSceneByTheCounterModuloTheLevelCount) {
  ServiceLevelManager* manager = Boot();
  EXPECT_EQ(manager->LevelCount(), 2);
  const int expected[] = {1, 2, 1, 2};
  for (int level = 0; level < 4; ++level) EXPECT_EQ(manager->LevelBuildIndex(level), expected[level]) << level;
  manager->loaderIndex = 1;
  EXPECT_EQ(manager->LevelCount(), 1);
  EXPECT_EQ(manager->LevelBuildIndex(5), 2);
  EXPECT_TRUE(manager->Validate().empty());
}

TEST_F(LevelFlowTest, NoLevelScenesIsAnErrorNotADivisionByZero) {
  Scenes({"Loader"});
  engine::LogCapture log;
  ServiceLevelManager* manager = Boot();
  EXPECT_EQ(manager->LevelCount(), 0);
  EXPECT_NE(manager->Validate().find("no level scene"), std::string::npos);
  // With a count of 0 the modulo would divide by zero, so the call throws instead. The running
  // manager logs the same problem and takes the splash down.
  EXPECT_THROW((void)manager->LevelBuildIndex(0), engine::EngineError);
  for (int i = 0; i < 30; ++i) world.Tick(0.1f);
  EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Error, "no level scene"));
  EXPECT_FALSE(splash->Visible().Value()) << "the splash does not stay up";
}

TEST_F(LevelFlowTest, BootsBehindTheSplashIntoTheStoredLevel) {
  // Has to come before Boot, because the manager reads the stored level while it is being created.
  PlayerPrefs::SetInt("Level", 3);
  ServiceLevelManager* manager = Boot();
  EXPECT_EQ(StateName(manager), "Init");
  EXPECT_TRUE(splash->Visible().Value());
  EXPECT_EQ(splash->Message().Value(), "PLEASE WAIT");

  ASSERT_TRUE(PlayReached(manager));
  EXPECT_EQ(ActiveIndex(), 2) << "level 3 of 2 is the second level scene";
  EXPECT_FALSE(splash->Visible().Value());
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(engine::Application::vSyncCount(), 0);
  EXPECT_EQ(engine::Application::backgroundLoadingPriority(), engine::ThreadPriority::Low);
}

TEST_F(LevelFlowTest, ANegativeStoredLevelStartsAtTheFirstLevel) {
  PlayerPrefs::SetInt("Level", -6);
  ServiceLevelManager* manager = Boot(false);
  // -6 % 2 is 0 as well, so the scene alone could not show that the level was reset. The counter
  // and the stored value do, and the -1 default would reveal a missing key.
  EXPECT_EQ(manager->Level().Value(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Level", -1), 0);
  ASSERT_TRUE(PlayReached(manager)) << "runs the same without a splash";
  EXPECT_EQ(ActiveIndex(), 1);
}

TEST_F(LevelFlowTest, FinishingALevelAdvancesTheCounterOnceAndWrapsAfterTheLast) {
  ServiceLevelManager* manager = Boot();
  manager->FinishLevel();  // still loading: ignored
  ASSERT_TRUE(PlayReached(manager));
  EXPECT_EQ(manager->Level().Value(), 0);

  manager->FinishLevel();
  manager->FinishLevel();
  EXPECT_EQ(manager->Level().Value(), 1) << "the second finds the level loading";
  EXPECT_EQ(PlayerPrefs::GetInt("Level", -1), 1);
  EXPECT_TRUE(splash->Visible().Value());
  std::vector<int> visited;
  // The subscription comes after FinishLevel and still sees the loader scene, as that load
  // completes in a later tick.
  auto watch = SceneManager::sceneLoaded().Subscribe([&](engine::Scene* s, engine::LoadSceneMode) { visited.push_back(s->buildIndex()); });
  ASSERT_TRUE(PlayReached(manager));
  EXPECT_EQ(visited, (std::vector<int>{0, 2})) << "through the loader scene";

  manager->FinishLevel();
  ASSERT_TRUE(PlayReached(manager));
  // The counter keeps growing and only the scene wraps: level 2 gives 1 + 2 % 2 = 1.
  EXPECT_EQ(ActiveIndex(), 1) << "after the last level comes the first";
  EXPECT_EQ(manager->Level().Value(), 2);
}

TEST_F(LevelFlowTest, OnlyALevelSceneIsLeftForTheLoaderFirst) {
  Scenes({"Intro", "Loader", "Level A", "Level B"});
  SceneManager::LoadScene(1);
  engine::GameObject* object = engine::GameObject::Create("Levels");
  engine::Object::DontDestroyOnLoad(object);
  // Inactive until loaderIndex is set, so that the manager starts with loader 1 and not the
  // default.
  object->SetActive(false);
  auto* manager = object->AddComponent<ServiceLevelManager>();
  manager->loaderIndex = 1;
  std::vector<int> visited;
  auto watch = SceneManager::sceneLoaded().Subscribe([&](engine::Scene* s, engine::LoadSceneMode) { visited.push_back(s->buildIndex()); });
  object->SetActive(true);
  ASSERT_TRUE(PlayReached(manager));
  EXPECT_EQ(visited, (std::vector<int>{2})) << "from the loader scene straight to the level";
  manager->FinishLevel();
  ASSERT_TRUE(PlayReached(manager));
  // Leaving a level goes through loader 1 first. The counter is then 1, which gives scene 1 + 1 +
  // 1 % 2 = 3.
  EXPECT_EQ(visited, (std::vector<int>{2, 1, 3}));
}

TEST_F(LevelFlowTest, ALevelThatFailsToLoadIsReportedAndTheSplashHidden) {
  Scenes({"Loader", "Broken"}, 1);
  engine::LogCapture log;
  ServiceLevelManager* manager = Boot();
  EXPECT_FALSE(PlayReached(manager));
  // A failed load leaves the manager in LevelLoad for all 100 ticks; it does not move on to play
  // without a level.
  EXPECT_EQ(StateName(manager), "LevelLoad");
  EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Error, "the level did not load"));
  EXPECT_FALSE(splash->Visible().Value());
}

TEST_F(LevelFlowTest, ASecondShowChangesTheMessageButNotTheFill) {
  ServiceLevelManager* manager = Boot();
  (void)manager;
  // One second of ticks gets the fill under way, so a restart from zero would show up in the
  // comparison below.
  for (int i = 0; i < 10; ++i) world.Tick(0.1f);
  const float progress = splash->Progress().Value();
  EXPECT_GT(progress, 0.2f);
  splash->Show("AGAIN").Forget();
  EXPECT_EQ(splash->Message().Value(), "AGAIN");
  EXPECT_EQ(splash->Progress().Value(), progress);
}

TEST_F(LevelFlowTest, TheNextLevelBuildingFinishesTheLevelOnEnterOnly) {
  auto* building = engine::GameObject::Create("Exit")->AddComponent<ModelNextLevelBuilding>();
  engine::LogCapture log;
  building->ChannelNextLevelTrigger().Invoke({{}, {}, Triggers::TriggerState::Enter});
  EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Warning, "no level manager"));

  ServiceLevelManager* manager = Boot();
  ASSERT_TRUE(PlayReached(manager));
  // Booting loads a level scene, which destroys the first building because it was not kept across
  // loads. A new one is needed here.
  building = engine::GameObject::Create("Exit")->AddComponent<ModelNextLevelBuilding>();
  building->ChannelNextLevelTrigger().Invoke({{}, {}, Triggers::TriggerState::Stay});
  building->ChannelNextLevelTrigger().Invoke({{}, {}, Triggers::TriggerState::Exit});
  EXPECT_EQ(manager->Level().Value(), 0);
  building->ChannelNextLevelTrigger().Invoke({{}, {}, Triggers::TriggerState::Enter});
  EXPECT_EQ(manager->Level().Value(), 1);
}

TEST_F(LevelFlowTest, GlobalServicesSpawnOncePerRunAndSurviveLoads) {
  auto& assets = world.Service<engine::AssetDatabase>();
  auto made = std::make_unique<GlobalServices>();
  made->global = {assets.CreateTemplate("a", "Audio"), assets.CreateTemplate("b", "Ads")};
  made->core = assets.CreateTemplate("c", "Core");
  made->debug = {assets.CreateTemplate("d", "Console")};
  GlobalServices* services = assets.Add("services", std::move(made)).Get();
  // Spawned copies carry tildes around the template's name, so the templates themselves are not
  // counted.
  const auto count = [this](const std::string& name) {
    int n = 0;
    for (engine::Transform* t : world.FindObjectsOfType<engine::Transform>()) n += t->gameObject()->name() == name;
    return n;
  };

  services->Init();
  EXPECT_EQ(count("~ Audio ~") + count("~ Ads ~") + count("~ Core ~"), 3);
  SceneManager::LoadScene(1);
  services->Init();
  EXPECT_EQ(count("~ Core ~"), 1) << "kept through the load, and not spawned again";
  EXPECT_EQ(count("~ Console ~"), 0) << "debug services only in debug mode";

  // The spawned Core is what Init looks at to decide whether the services exist. Once it is gone
  // everything is spawned again: the old Audio is still there, making two, and the console appears
  // because debug mode is now on.
  engine::Object::DestroyImmediate(services->Core.Get());
  services->debugMode = true;
  services->Init();
  EXPECT_EQ(count("~ Audio ~"), 2);
  EXPECT_EQ(count("~ Console ~"), 1);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::LevelFlow
