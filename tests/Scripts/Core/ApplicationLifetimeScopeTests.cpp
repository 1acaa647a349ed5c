/*
 * Boots an application scene assembled in code and checks what the root dependency-injection scope
 * registers, applies and tears down. The fixture's constructor prepares the build list and
 * settings, Boot creates the objects and wires the scope's serialized fields, and Tick advances
 * simulated time. A probe scope in the Game scene reports through a static callback whether a
 * child scope can reach its parent's registrations. The parameterised cases repeat the boot with
 * one reference left empty and expect the build to be refused. The build list, load length and
 * probe callback are static, so the fixture's destructor puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/CameraRig/CameraBrain.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/References.h"
#include "Engine/Core/Core.h"
#include "Engine/DI/LifetimeScope.h"
#include "Engine/Platform/AnalyticsSdk.h"
#include "Engine/Rendering/AnimatorController.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/Core/ApplicationLifetimeScope.h"
#include "Scripts/Core/FpsTracker.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/AnalyticsService/PelmoAnalyticsService.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/Scene/FakeSceneLoading.h"
#include "Scripts/Scene/LoadManager.h"
#include "Scripts/Sieges/EnemySiegePreset.h"
#include "Scripts/Weapons/Weapon.h"
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"

namespace Scripts::Core {
namespace {

using Services::AnalyticsService::PelmoAnalyticsService;
using Services::AnalyticsService::Interfaces::IAnalyticsService;
using Services::CameraService::CameraService;
using Services::Haptic::HapticService;
using ZorrelCommons::Runtime::Vibration::ServiceVibration;

// A power of two, so it is exact in binary and 64 ticks add up to exactly one second without
// rounding drift; the expected average of 64 further down rests on it.
constexpr float kDt = 1.0f / 64;

// What the game scene's scope does with its parent's registrations: resolves every one once built.
class GameScopeProbe : public engine::LifetimeScope {
 public:
  static inline std::function<void(engine::IObjectResolver&)> onBuilt;

 protected:
  void Configure(engine::ContainerBuilder& builder) override {
    // onBuilt is looked up when the container has been built, not when the callback is registered,
    // and an empty one is allowed: the probe then resolves nothing.
    builder.RegisterBuildCallback([](engine::IObjectResolver& resolver) {
      if (onBuilt) onBuilt(resolver);
    });
  }
};

// The boot scene built in code, everything under the scope's object as the boot content keeps it.
class ApplicationLifetimeScopeTest : public ::testing::Test {
 protected:
  ApplicationLifetimeScopeTest() {
    // The position in this list is the build index: Boot is 0 and Game is 1, the index the first
    // test expects the load manager to be loading.
    engine::SceneManager::SetBuildList({
        {"Boot", {}},
        {"Game",
         [] {
           return [](engine::Scene&) { engine::GameObject::Create("Game Scope")->AddComponent<GameScopeProbe>(); };
         }},
    });
    settings = world.Service<engine::AssetDatabase>().Add("settings", std::make_unique<GameSettings>()).Get();
    // Recognisable zoom values: the follow offset (0, 12, -9) has to reappear both in the camera
    // service and on the main virtual camera.
    EXPECT_TRUE(engine::SetField(*settings, "_defaultZoom",
                                 R"({"_followOffset":{"x":0,"y":12,"z":-9},"_aimOffset":{"x":0,"y":1,"z":0}})")
                    .Ok());
  }
  ~ApplicationLifetimeScopeTest() override {
    // A test's callback may capture its locals by reference; left in the static, it would reach
    // the next test after those locals are gone.
    GameScopeProbe::onBuilt = nullptr;
    engine::SceneManager::SetBuildList({});
    engine::SceneManager::SetSimulatedLoadFrames(3);
  }

  // Builds the boot scene; fields named in `unset` are left empty.
  ApplicationLifetimeScope* Boot(const std::vector<std::string>& unset = {}) {
    // The scope component is added before its fields are assigned, so its build has to wait for
    // EndActivationBatch. Activated at once, it would find its references still empty.
    world.BeginActivationBatch();
    root = engine::GameObject::Create("Application");
    engine::Transform* parent = root->transform();
    auto* cameraObject = engine::GameObject::Create("Main Camera", parent);
    camera = cameraObject->AddComponent<engine::Camera>();
    brain = cameraObject->AddComponent<engine::CameraBrain>();
    brain->SetUpdateMode(engine::BrainUpdateMode::Manual);
    mainCamera = MakeVirtualCamera("Main Virtual Camera", 10, parent);
    demonstrationCamera = MakeVirtualCamera("Demonstration Virtual Camera", 20, parent);
    saveSystem = engine::GameObject::Create("Save System", parent)->AddComponent<Progression::SaveSystem>();
    vibration = engine::GameObject::Create("Vibration", parent)->AddComponent<ServiceVibration>();
    fpsTracker = engine::GameObject::Create("Fps Tracker", parent)->AddComponent<FpsTracker>();
    screen = MakeScreen(parent);

    scope = root->AddComponent<ApplicationLifetimeScope>();
    const std::vector<std::pair<const char*, engine::Object*>> refs{
        {"_gameSettings", settings},           {"_camera", camera},
        {"_cameraBrain", brain},               {"_mainVirtualCamera", mainCamera},
        {"_demonstrationVirtualCamera", demonstrationCamera},
        {"_saveSystem", saveSystem},           {"_serviceVibration", vibration},
        {"_fakeSceneLoading", screen},         {"_fpsTracker", fpsTracker},
    };
    for (const auto& [field, target] : refs) {
      // The search compares text, not pointers, since unset holds std::string. A skipped field is
      // still assigned, with null, and that assignment has to succeed too.
      const bool skip = std::find(unset.begin(), unset.end(), field) != unset.end();
      EXPECT_TRUE(engine::SetFieldRef(*scope, field, skip ? nullptr : target).Ok()) << field;
    }
    // The scope builds here, so a test can inspect built() straight after Boot without a tick.
    world.EndActivationBatch();
    return scope;
  }

  engine::VirtualCamera* MakeVirtualCamera(const char* name, int priority, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* virtualCamera = object->AddComponent<engine::VirtualCamera>();
    virtualCamera->SetPriority(priority);
    object->AddComponent<engine::FollowOffset>()->SetDamping({0, 0, 0});
    object->AddComponent<engine::AimOffset>();
    return virtualCamera;
  }

  // A one-step bar: full after 0.25 s.
  Scene::FakeSceneLoading* MakeScreen(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("Loading Screen", parent);
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* background = engine::GameObject::Create("Background", object->transform())->AddComponent<engine::Image>();
    fill = engine::GameObject::Create("Fill", object->transform())->AddComponent<engine::Image>();
    auto* made = object->AddComponent<Scene::FakeSceneLoading>();
    EXPECT_TRUE(engine::SetField(*made, "_maxStepsCount", "1").Ok());
    // Equal x and y leave one possible duration. At 1/64 s a tick, 0.25 s is 16 ticks.
    EXPECT_TRUE(engine::SetField(*made, "_lastStepDuration", R"({"x":0.25,"y":0.25})").Ok());
    EXPECT_TRUE(engine::SetFieldRef(*made, "_background", background).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*made, "_loadingFill", fill.Get()).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*made, "_canvasGroup", group).Ok());
    return made;
  }

  void Tick(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(kDt);
  }
  bool GameSceneActive() const { return engine::SceneManager::GetActiveScene()->name() == "Game"; }

  engine::World world;
  engine::LogCapture logs;
  GameSettings* settings = nullptr;
  engine::GameObject* root = nullptr;
  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
  engine::VirtualCamera* mainCamera = nullptr;
  engine::VirtualCamera* demonstrationCamera = nullptr;
  Progression::SaveSystem* saveSystem = nullptr;
  ServiceVibration* vibration = nullptr;
  FpsTracker* fpsTracker = nullptr;
  Scene::FakeSceneLoading* screen = nullptr;
  engine::Ref<engine::Image> fill;
  ApplicationLifetimeScope* scope = nullptr;
};

TEST_F(ApplicationLifetimeScopeTest, RegistersTheAppWideServicesAndStartsTheLoadingScreen) {
  // No tick runs in this test: everything it checks has to be in place once Boot returns.
  Boot();
  ASSERT_TRUE(scope->built());
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
  engine::IObjectResolver& container = *scope->container();

  EXPECT_EQ(engine::Application::targetFrameRate(), 300);
  // Leaving the boot scene is what lets the scope outlive the switch to the game scene.
  EXPECT_EQ(root->scene(), world.dontDestroyOnLoadScene());
  EXPECT_EQ(&container.Resolve<GameSettings>(), settings);
  EXPECT_EQ(&container.Resolve<Progression::SaveSystem>(), saveSystem);
  EXPECT_FALSE(container.Resolve<engine::CancellationToken>().IsCancellationRequested());
  container.Resolve<HapticService>();
  EXPECT_NE(dynamic_cast<PelmoAnalyticsService*>(&container.Resolve<IAnalyticsService>()), nullptr);

  // The camera starts on the default zoom with the demonstration camera off.
  CameraService& cameraService = container.Resolve<CameraService>();
  EXPECT_EQ(cameraService.TargetFollowOffset(), engine::Vector3(0, 12, -9));
  EXPECT_EQ(mainCamera->GetComponent<engine::FollowOffset>()->followOffset(), engine::Vector3(0, 12, -9));
  EXPECT_FALSE(demonstrationCamera->gameObject()->activeSelf());

  // The loading screen was handed the manager and has started loading the game scene.
  Scene::LoadManager& loadManager = container.Resolve<Scene::LoadManager>();
  ASSERT_NE(loadManager.CurrentOperation(), nullptr);
  EXPECT_EQ(loadManager.CurrentOperation()->buildIndex(), 1);
  EXPECT_EQ(fill->fillAmount(), 0.0f);
}

TEST_F(ApplicationLifetimeScopeTest, TheTargetFrameRateComesFromTheSettings) {
  ASSERT_TRUE(engine::SetField(*settings, "_targetFrameRate", "60").Ok());
  Boot();
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(ApplicationLifetimeScopeTest, TheGameSceneScopeSeesEveryRegistrationAndTheTrackerReports) {
  std::vector<std::string> resolved;
  GameScopeProbe::onBuilt = [&](engine::IObjectResolver& resolver) {
    resolver.Resolve<GameSettings>();
    resolver.Resolve<Progression::SaveSystem>();
    resolver.Resolve<engine::CancellationToken>();
    resolver.Resolve<CameraService>();
    resolver.Resolve<Scene::LoadManager>();
    resolver.Resolve<HapticService>();
    resolver.Resolve<IAnalyticsService>();
    // Reached only after the seven resolves above have returned, so a single "all" shows both that
    // none of them threw and that the probe was built once.
    resolved.push_back("all");
  };
  Boot();
  // Waits at most 64 ticks, one simulated second, and stops early once the scene is active; the
  // loading bar alone accounts for 16 of them.
  for (int i = 0; i < 64 && !GameSceneActive(); ++i) Tick(1);

  ASSERT_TRUE(GameSceneActive());
  EXPECT_EQ(resolved, std::vector<std::string>{"all"});
  auto* gameScope = world.FindObjectOfType<GameScopeProbe>();
  ASSERT_NE(gameScope, nullptr);
  EXPECT_EQ(gameScope->parent(), scope);
  EXPECT_TRUE(scope->built());

  // The tracker was injected: its first report comes once 32 samples have been taken.
  Tick(64 * 17);
  // The 1088 ticks above are 17 simulated seconds, enough for one report but not for a second.
  // Each frame lasts 1/64 s, hence an average of 64.
  const auto& events = engine::AnalyticsSdk::recorder().events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Average FPS: 64");
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

TEST_F(ApplicationLifetimeScopeTest, DestroyingTheScopeFiresItsTokenAndEndsTheLoad) {
  // Thirty load frames keep the load unfinished when the root is destroyed after two ticks. The 60
  // ticks that follow would be enough for it to finish if it were still running.
  engine::SceneManager::SetSimulatedLoadFrames(30);
  Boot();
  // Copied out by value while the container still exists, because the scope is about to be
  // destroyed along with root.
  const engine::CancellationToken token = scope->container()->Resolve<engine::CancellationToken>();
  Tick(2);
  engine::Object::Destroy(root);
  Tick(60);

  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_FALSE(GameSceneActive());
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

class ApplicationLifetimeScopeMissingTest : public ApplicationLifetimeScopeTest,
                                            public ::testing::WithParamInterface<const char*> {};

TEST_P(ApplicationLifetimeScopeMissingTest, AnUnsetReferenceFailsTheBuildNamingItAndChangesNothing) {
  Boot({GetParam()});
  EXPECT_FALSE(scope->built());
  EXPECT_TRUE(logs.ContainsSubstring(engine::LogType::Error,
                                     std::string("ApplicationLifetimeScope: ") + GetParam() + " is not set"));
  // Neither the 300 seen in a normal boot nor any other rate from the settings may have been
  // applied.
  EXPECT_EQ(engine::Application::targetFrameRate(), -1);
  EXPECT_NE(root->scene(), world.dontDestroyOnLoadScene());
  // 30 ticks outlast the 16-tick loading bar, so a load that had started anyway would have had
  // time to show.
  Tick(30);
  EXPECT_FALSE(GameSceneActive());
}

// These names must match the field names in Boot's table. A name that is not there would leave
// nothing empty, the build would succeed and the case would fail.
INSTANTIATE_TEST_SUITE_P(Fields, ApplicationLifetimeScopeMissingTest,
                         ::testing::Values("_gameSettings", "_camera", "_cameraBrain", "_mainVirtualCamera",
                                           "_demonstrationVirtualCamera", "_saveSystem", "_serviceVibration",
                                           "_fakeSceneLoading", "_fpsTracker"));

}  // namespace
}  // namespace Scripts::Core
