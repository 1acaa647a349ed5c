/*
 * The constructor creates the assets and scene objects, and a test may still change settings or
 * waves before it calls Build. Build registers everything in a container, injects the scene
 * components, resolves Game and enters idle, after which game is usable. From there a test moves
 * time with Tick, ends waves through the spawner and clicks windows, then reads what the recorders
 * gathered. Raw pointers in the fixture refer to objects held by the world or its asset database,
 * while services are shared pointers.
 */
#pragma once
// A game scene built in code around the level state machine: every collaborator the states resolve,
// a spawner whose waves end when the test says so, and recorders of analytics and state changes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/CameraRig/CameraBrain.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/References.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "Engine/DI/Container.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Platform/DeviceInfo.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Rendering/AnimatorController.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerWindow.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/AnalyticsService/Interfaces/IAnalyticsService.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Levels/States/IdleState.h"
#include "Scripts/Levels/States/SiegeState.h"
#include "Scripts/Levels/States/TowerDefenceState.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Minions/MinionsContainer.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/RegisterScriptTypes.h"
#include "Scripts/Scene/Fog/FogManager.h"
#include "Scripts/Sieges/EnemySiegePreset.h"
#include "Scripts/TowerDefence/Triggers/SkipTimerTrigger.h"
#include "Scripts/TowerDefence/UI/UiLevelProgression.h"
#include "Scripts/UI/UiLevelCompletedWindow.h"
#include "Scripts/UI/UiLevelLoseWindow.h"
#include "Scripts/UI/UiPlayerExperienceDisplay.h"
#include "Scripts/UI/UiRewardDisplay.h"
#include "Scripts/UI/UiTimerDisplay.h"
#include "Scripts/UI/UiWaveCompletedWindow.h"
#include "Scripts/UI/Upgrades/UiUpgradeWindow.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Spawner/EnemySpawner.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Weapons/WeaponPoint.h"
#include "Scripts/Units/Base/UnitView.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"

namespace Scripts::Levels::Testing {

using States::IdleState;
using States::SiegeState;
using States::TowerDefenceState;

// Frame time exact in binary, so waits end on known frames.
constexpr float kDt = 0.25f;

// Stamps spawner starts, so a test can measure a wait in frames: at kDt = 0.25 a one second delay
// spans four.
inline int Frame() { return engine::Time::frameCount(); }

// Starts no enemies: records each StartWave and Stop with the frame, and ends the running wave when
// the test calls CompleteWave.
class ScriptedSpawner : public Units::Spawner::EnemySpawner {
 public:
  // One StartWave call. The wave is kept by address, so a test can tell which entry of a level was
  // started, but replacing that level's waves later may leave the pointer dangling.
  struct Start {
    int frame;
    const TowerDefence::Waves::EnemyWave* wave;
    float delay;
  };

  // Does not call the base method, so the wave stays open until CompleteWave or Stop. The delay is
  // noted and not waited for.
  void StartWave(const TowerDefence::Waves::EnemyWave& wave, float delay) override {
    starts.push_back({Frame(), &wave, delay});
    running = true;
  }
  // Counts each call, even with no wave running, and drops the wave without raising WaveCompleted.
  // A CompleteWave after it fails until another wave starts.
  void Stop() override {
    ++stops;
    running = false;
  }
  // As the real spawner does when the wave's last enemy dies or escapes.
  void CompleteWave() {
    // A failed ASSERT returns from this helper alone; the calling test carries on with the failure
    // recorded.
    ASSERT_TRUE(running) << "no wave is running";
    // Cleared before the event because a handler may start the next wave at once. Clearing it
    // afterwards would wipe the flag which that StartWave had just set.
    running = false;
    WaveCompleted.Invoke();
  }

  std::vector<Start> starts;
  int stops = 0;
  bool running = false;
};

// Turns each analytics call into one line of text, so a test can compare names, arguments and
// order with a single list.
class AnalyticsRecorder : public Core::Services::AnalyticsService::Interfaces::IAnalyticsService {
 public:
  void Push(std::string_view message, bool log) override {
    events.push_back("Push " + std::string(message) + (log ? " (log)" : ""));
  }
  void LevelStarted(int levelId) override { events.push_back("LevelStarted " + std::to_string(levelId)); }
  void LevelCompleted() override { events.push_back("LevelCompleted"); }
  void LevelFailed(std::string_view reason, std::optional<float> percent) override {
    // std::to_string prints six decimals, so a percent of 0.5 ends the line as "0.500000". Without
    // a percent the line stops after the reason.
    events.push_back("LevelFailed " + std::string(reason) + (percent ? " " + std::to_string(*percent) : ""));
  }
  std::vector<std::string> events;
};

// Keeps one flag per blocker, so input counts as enabled when all flags are down. The flags do not
// count: two DisableInput calls with the same blocker are undone by one EnableInput.
class InputRecorder : public Core::Services::InputService::Interfaces::IInputService {
 public:
  using InputBlocker = Core::Services::InputService::Interfaces::InputBlocker;
  // The stick stays at rest, so no test gets movement from input.
  engine::Vector2 GetAxis() const override { return {}; }
  void EnableInput(InputBlocker blocker) override { blocked[static_cast<int>(blocker)] = false; }
  void DisableInput(InputBlocker blocker) override { blocked[static_cast<int>(blocker)] = true; }
  bool IsBlocked(InputBlocker blocker) const override { return blocked[static_cast<int>(blocker)]; }
  bool IsInputEnabled() const override {
    for (bool b : blocked)
      if (b) return false;
    return true;
  }
  // Indexed by the blocker's enum value, which therefore has to stay below kInputBlockerCount.
  bool blocked[Core::Services::InputService::Interfaces::kInputBlockerCount] = {};
};

// A building that notes when the level states switch it.
class LoggingBuilding : public Buildings::Base::Building {
 public:
  void Initialize() override {}
  void EnableBuilding() override { log->push_back(name() + " enabled"); }
  void DisableBuilding() override { log->push_back(name() + " disabled"); }
  // Has to be set before the building is switched, as both switch methods write through it
  // unchecked. Several buildings can share one list, which then shows the order among them.
  std::vector<std::string>* log = nullptr;
};

// Checks in the setup use EXPECT because gtest's ASSERT returns from a void function and does not
// compile in a constructor or in helpers that return a value. A failed setup step is therefore
// reported and the test still runs.
class LevelFlowTest : public ::testing::Test {
 protected:
  LevelFlowTest() {
    RegisterScriptTypes(world.Service<engine::TypeRegistry>());
    engine::DeviceInfo::SetOperatingSystem("Android OS 13 / API-33");
    auto& assets = world.Service<engine::AssetDatabase>();
    settings = assets.Add("settings", std::make_unique<Core::GameSettings>()).Get();
    // Needed before MakeHero, which stores this key in the rifle template.
    weaponKey = AddSaveKey("weapon");
    Set(*settings, "_waveCompletedMessage", R"({"_title":"Wave Completed","_buttonText":"Next"})");
    Set(*settings, "_levelCompletedMessage", R"({"_title":"Level Completed","_buttonText":"Claim"})");
    Set(*settings, "_levelLoseMessage", R"({"_title":"Level Failed","_buttonText":"Retry"})");
    // Each level gets its own amounts, so a result tells which level it came from: experience 40,
    // 80, 120 and rewards 100, 200, 300 for levels 1 to 3.
    for (int i = 1; i <= 3; ++i) {
      LevelConfig* level = assets.Add("level" + std::to_string(i), std::make_unique<LevelConfig>()).Get();
      level->SetName("Level " + std::to_string(i) + " [Config]");
      Set(*level, "_playerUpgradeLevels", "[{\"_experience\":" + std::to_string(40 * i) + "}]");
      Set(*level, "_rewardDatas", "[{\"_resourceType\":0,\"_amount\":" + std::to_string(100 * i) + "}]");
      levels.push_back(level);
    }
    // SetWaves counts levels from 0, so this is "Level 1". The levels have 3, 2 and 1 waves, and
    // no reward repeats, so an amount of 8 can come from just the first wave of the second level.
    SetWaves(0, {5, 6, 7});
    SetWaves(1, {8, 9});
    SetWaves(2, {10});
    std::vector<engine::Object*> levelObjects(levels.begin(), levels.end());
    EXPECT_TRUE(engine::SetFieldRefs(*settings, "_allLevels", levelObjects).Ok());

    // Runs after the settings and the weapon key exist, and before the markers manager below,
    // which takes the hero.
    MakeHero();
    MakeCamera();
    MakeInterface();
    spawner = engine::GameObject::Create("Enemy Spawner")->AddComponent<ScriptedSpawner>();
    buildings = engine::GameObject::Create("Buildings")->AddComponent<Buildings::BuildingsContainer>();
    resourceContainers = engine::GameObject::Create("Resource Containers")->AddComponent<Buildings::ResourceContainers>();
    fog = engine::GameObject::Create("Fog")->AddComponent<Scene::Fog::FogManager>();
    saveSystem = engine::GameObject::Create("Save System")->AddComponent<Progression::SaveSystem>();
    vibration = engine::GameObject::Create("Vibration")->AddComponent<ZorrelCommons::Runtime::Vibration::ServiceVibration>();
    // Built on the vibration component, which is why that object is created first.
    haptics = std::make_shared<Core::Services::Haptic::HapticService>(*vibration);
    markersRoot = engine::GameObject::Create("Markers")->transform();
    awaitingPoints = engine::GameObject::Create("Minion Awaiting Points")->AddComponent<Minions::MinionAwaitingPoints>();
    markers = std::make_shared<Markers::MarkersManager>(markersRoot, Markers::Data::MarkerTemplates{}, hero);
  }

  // Tries the concrete types in turn because the object arrives as a base reference. For another
  // type neither cast matches, ok stays false, and the test fails with the field and its JSON.
  static void Set(engine::Object& object, const char* field, const std::string& json) {
    bool ok = false;
    if (auto* s = dynamic_cast<Core::GameSettings*>(&object)) ok = engine::SetField(*s, field, json).Ok();
    if (auto* l = dynamic_cast<LevelConfig*>(&object)) ok = engine::SetField(*l, field, json).Ok();
    EXPECT_TRUE(ok) << field << " = " << json;
  }
  void SetSetting(const char* field, const std::string& json) { Set(*settings, field, json); }

  // The same text serves as the asset's id and as the key stored in it. Ownership moves to the
  // database, and the caller gets a plain pointer, so a test may drop it.
  Progression::SaveKey* AddSaveKey(const std::string& key) {
    auto saveKey = std::make_unique<Progression::SaveKey>();
    EXPECT_TRUE(engine::SetField(*saveKey, "_key", key).Ok());
    return world.Service<engine::AssetDatabase>().Add(key, std::move(saveKey)).Get();
  }

  // Waves of the level with these crystal rewards, in order.
  void SetWaves(size_t level, const std::vector<int>& rewards) {
    // Builds the JSON array by hand. For {8, 9} it holds two objects with amounts 8 and 9, each
    // with an empty enemy list, since ScriptedSpawner spawns nothing. An empty reward list gives
    // "[]", a level without waves.
    std::string json = "[";
    for (size_t i = 0; i < rewards.size(); ++i) {
      if (i) json += ",";
      json += "{\"_reward\":[{\"_resourceType\":0,\"_amount\":" + std::to_string(rewards[i]) + "}],\"_enemiesArray\":[]}";
    }
    // Replaces the level's earlier waves. The index is not checked, so it has to be 0, 1 or 2.
    Set(*levels[level], "_enemyWaves", json + "]");
  }

  void MakeHero() {
    engine::GameObject* heroObject = engine::GameObject::Create("Hero");
    // Weapons go to the weapon point under the hero's model.
    auto* heroViews = heroObject->AddComponent<Units::Base::UnitViewManager>();
    engine::GameObject* heroModel = engine::GameObject::Create("View", heroObject->transform());
    heroModel->AddComponent<Units::Base::UnitView>();
    engine::GameObject::Create("Weapon Point", heroModel->transform())->AddComponent<Weapons::WeaponPoint>();
    stackPoint = engine::GameObject::Create("Stack", heroObject->transform())->AddComponent<Idler::IdlerInventoryPoint>();
    hero = heroObject->AddComponent<Units::Player::PlayerUnit>();
    EXPECT_TRUE(engine::SetFieldRef(*hero, "_viewManager", heroViews).Ok());
    // Called once the model with its UnitView and weapon point hangs under the hero and the hero
    // knows its view manager.
    heroViews->Init();
    EXPECT_TRUE(engine::SetFieldRef(*hero, "_inventoryPoint", stackPoint).Ok());

    // The rifle is a template to copy from, so it sits in a hidden scene and is switched off
    // below, apart from the objects in play.
    engine::GameObject* weaponObject = engine::GameObject::CreateInScene("Rifle", world.CreateHiddenScene("Templates"));
    weaponTemplate = weaponObject->AddComponent<Weapons::Weapon>();
    EXPECT_TRUE(engine::SetFieldRef(*weaponTemplate, "_saveKey", weaponKey).Ok());
    weaponObject->SetActive(false);
    EXPECT_TRUE(engine::SetFieldRefs(*settings, "_allPlayerWeapons", {weaponTemplate}).Ok());
    // Has to match the key text behind weaponKey, which the rifle carries; that is what links the
    // current weapon to this template.
    Progression::GameProgression::SetCurrentWeaponKey("weapon");
  }

  void MakeCamera() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    auto* brain = cameraObject->AddComponent<engine::CameraBrain>();
    brain->SetUpdateMode(engine::BrainUpdateMode::Manual);
    // Both virtual cameras get the same pair of offset components and differ in name and priority.
    auto makeVirtual = [](const char* name, int priority) {
      engine::GameObject* object = engine::GameObject::Create(name);
      auto* virtualCamera = object->AddComponent<engine::VirtualCamera>();
      virtualCamera->SetPriority(priority);
      object->AddComponent<engine::FollowOffset>();
      object->AddComponent<engine::AimOffset>();
      return virtualCamera;
    };
    // C++ leaves the order of argument evaluation open, so either virtual camera may be created
    // first. Nothing here relies on that order; the priorities 10 and 20 set them apart.
    cameraService = std::make_shared<Core::Services::CameraService::CameraService>(
        *camera, *brain, *makeVirtual("Main Virtual Camera", 10), *makeVirtual("Demonstration Virtual Camera", 20),
        *settings);
  }

  // W has to carry the four fields filled in below, otherwise the EXPECT on the missing one fails.
  // The window lists one reward display, and it starts hidden, so Shown is false until the code
  // under test opens it.
  template <class W>
  W* MakeWindow(const char* name) {
    engine::GameObject* object = engine::CreateUIObject(name);
    auto* title = engine::CreateUIObject("Title", object->transform())->AddComponent<engine::TextLabel>();
    auto* buttonTitle = engine::CreateUIObject("Button Title", object->transform())->AddComponent<engine::TextLabel>();
    auto* button = engine::CreateUIObject("Button", object->transform())->AddComponent<engine::Button>();
    engine::GameObject* rewardObject = engine::CreateUIObject("Crystals", object->transform());
    auto* reward = rewardObject->AddComponent<UI::UiRewardDisplay>();
    auto* rewardLabel = rewardObject->AddComponent<engine::TextLabel>();
    EXPECT_TRUE(engine::SetFieldRef(*reward, "_valueDisplay", rewardLabel).Ok());
    W* window = object->AddComponent<W>();
    EXPECT_TRUE(engine::SetFieldRef(*window, "_messageTitle", title).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*window, "_buttonTitle", buttonTitle).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*window, "_button", button).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*window, "_uiRewardDisplays", {reward}).Ok());
    object->SetActive(false);
    return window;
  }

  void MakeInterface() {
    engine::GameObject* timerObject = engine::CreateUIObject("Countdown");
    auto* timerText = engine::CreateUIObject("Number", timerObject->transform())->AddComponent<engine::TextLabel>();
    timer = timerObject->AddComponent<UI::UiTimerDisplay>();
    EXPECT_TRUE(engine::SetFieldRef(*timer, "_text", timerText).Ok());
    // The countdown and the skip zone start inactive, so a test that finds one active knows the
    // level flow turned it on.
    timerObject->SetActive(false);
    skipZone = engine::GameObject::Create("Skip Zone")->AddComponent<TowerDefence::Triggers::SkipTimerTrigger>();
    skipZone->gameObject()->SetActive(false);

    engine::GameObject* experienceObject = engine::CreateUIObject("Experience");
    experienceBar = experienceObject->AddComponent<UI::UiPlayerExperienceDisplay>();
    auto* experienceFill = experienceObject->AddComponent<engine::Image>();
    // The fill is assigned before Init, so the bar has its image when it initialises.
    EXPECT_TRUE(engine::SetFieldRef(*experienceBar, "_fill", experienceFill).Ok());
    experienceBar->Init();

    engine::GameObject* barObject = engine::CreateUIObject("Wave Bar");
    waveBar = barObject->AddComponent<TowerDefence::UI::UiLevelProgression>();
    auto* group = barObject->AddComponent<engine::CanvasGroup>();
    waveTitle = engine::CreateUIObject("Wave Title", barObject->transform())->AddComponent<engine::TextLabel>();
    EXPECT_TRUE(engine::SetFieldRef(*waveBar, "_canvasGroup", group).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*waveBar, "_waveTitle", waveTitle).Ok());

    loseWindow = MakeWindow<UI::UiLevelLoseWindow>("Lose Window");
    waveWindow = MakeWindow<UI::UiWaveCompletedWindow>("Wave Window");
    winWindow = MakeWindow<UI::UiLevelCompletedWindow>("Win Window");
    // These two get no fields here; they are present so that the container can supply and inject
    // them.
    shopWindow = engine::CreateUIObject("Shop")->AddComponent<UI::Upgrades::UiUpgradeWindow>();
    storagePopup = engine::CreateUIObject("Storage Popup")->AddComponent<Buildings::UI::UiUpgradeResourceContainerWindow>();
  }

  // What a fixture built on this one adds to the scope.
  virtual void RegisterMore(engine::ContainerBuilder&) {}

  // The registrations the game scope makes for these types, then the idle state as its build
  // callback enters it.
  void Build() {
    engine::ContainerBuilder builder("Game Scope");
    // A virtual call, which reaches an override because Build is called from the test. During the
    // base constructor it would still run the empty version above.
    RegisterMore(builder);
    builder.RegisterInstance(settings);
    builder.RegisterInstance(saveSystem);
    builder.RegisterInstance(cameraService);
    builder.RegisterInstance(haptics);
    // Registered under the interface, the type consumers ask for. The fixture keeps the concrete
    // pointer, so a test can read events.
    builder.RegisterInstance(std::static_pointer_cast<Core::Services::AnalyticsService::Interfaces::IAnalyticsService>(analytics));
    builder.RegisterInstance(std::static_pointer_cast<Core::Services::InputService::Interfaces::IInputService>(input));
    builder.RegisterInstance(timer);
    builder.RegisterInstance(hero);
    builder.RegisterInstance(experienceBar);
    builder.RegisterInstance(loseWindow);
    builder.RegisterInstance(waveWindow);
    builder.RegisterInstance(winWindow);
    builder.RegisterInstance(markers);
    // The base type is spelled out because deduction from the pointer would give ScriptedSpawner,
    // and a request for EnemySpawner has to find this one.
    builder.RegisterInstance<Units::Spawner::EnemySpawner>(spawner);
    builder.RegisterInstance(skipZone);
    builder.RegisterInstance(buildings);
    builder.RegisterInstance(resourceContainers);
    builder.RegisterInstance(shopWindow);
    builder.RegisterInstance(storagePopup);
    builder.RegisterInstance(waveBar);
    builder.RegisterInstance(fog);
    builder.RegisterInstance(awaitingPoints);
    builder.RegisterInstance(settings->MinionTemplates());
    builder.Register<Minions::MinionsContainer>(engine::Lifetime::Scoped);
    builder.Register<Game>(engine::Lifetime::Scoped);
    builder.RegisterBuildCallback([this](engine::IObjectResolver& resolver) {
      // The scene components were created outside the container, so they are injected by hand.
      // This comes before Game is resolved and idle is entered, as a state may use them on entry.
      resolver.Inject(*hero);
      resolver.Inject(*skipZone);
      resolver.Inject(*timer);
      resolver.Inject(*waveBar);
      resolver.Inject(*resourceContainers);
      resolver.Inject(*shopWindow);
      resolver.Inject(*storagePopup);
      resolver.Inject(*loseWindow);
      resolver.Inject(*waveWindow);
      resolver.Inject(*winWindow);
      game = &resolver.Resolve<Game>();
      game->StateMachine().SetState<IdleState>();
      resourceContainers->Init();
    });
    // The callback has run by the time this returns, so game is set for the next line.
    container = builder.Build();
    // Subscribed after the first idle entry, so stateChanges holds the switches a test makes
    // later. Entering tower defence and going back to idle gives 1, 0.
    game->StateChanged.Subscribe([this](Game::State state) { stateChanges.push_back(static_cast<int>(state)); });
  }

  // Like EnterTowerDefence, needs Build first, since game is null before it.
  TowerDefenceState& Defence() const { return game->TowerDefenceGameState(); }
  void EnterTowerDefence() { game->StateMachine().SetState<TowerDefenceState>(); }
  // Steps whole frames of kDt, so Tick(4) advances the game by one second.
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick(kDt);
  }
  // Ticks until the window can be clicked (at most 4 s), then clicks it.
  void PressWhenReady(UI::UiMessageWindow* window) {
    // The state is checked before each tick, so a window that is ready costs no frame. 16 frames
    // of 0.25 s make the 4 s limit.
    for (int i = 0; i < 16 && !(window->gameObject()->activeSelf() && window->Button()->interactable()); ++i) Tick();
    // If the wait ran out, Press fails and the window is named in the message. The ASSERT ends
    // this helper and not the test.
    ASSERT_TRUE(window->Button()->Press()) << window->name() << " could not be pressed";
  }
  // Looks at the window's own active flag and ignores its parents.
  bool Shown(const UI::UiMessageWindow* window) const { return window->gameObject()->activeSelf(); }

  // Declared ahead of world, so it is constructed first and destroyed last. Preferences written
  // while the world is set up or torn down still fall within its lifetime.
  engine::PrefsScope prefs;
  // Members declared below are destroyed before it, so the fixture lets go of the container and
  // services while the scene objects they refer to still exist.
  engine::World world;
  Core::GameSettings* settings = nullptr;
  Progression::SaveKey* weaponKey = nullptr;
  // In order from index 0, which holds "Level 1"; the database owns the objects.
  std::vector<LevelConfig*> levels;
  Units::Player::PlayerUnit* hero = nullptr;
  Idler::IdlerInventoryPoint* stackPoint = nullptr;
  Weapons::Weapon* weaponTemplate = nullptr;
  ScriptedSpawner* spawner = nullptr;
  Buildings::BuildingsContainer* buildings = nullptr;
  Buildings::ResourceContainers* resourceContainers = nullptr;
  Scene::Fog::FogManager* fog = nullptr;
  Minions::MinionAwaitingPoints* awaitingPoints = nullptr;
  ZorrelCommons::Runtime::Vibration::ServiceVibration* vibration = nullptr;
  Progression::SaveSystem* saveSystem = nullptr;
  UI::UiTimerDisplay* timer = nullptr;
  TowerDefence::Triggers::SkipTimerTrigger* skipZone = nullptr;
  UI::UiPlayerExperienceDisplay* experienceBar = nullptr;
  TowerDefence::UI::UiLevelProgression* waveBar = nullptr;
  engine::TextLabel* waveTitle = nullptr;
  UI::UiLevelLoseWindow* loseWindow = nullptr;
  UI::UiWaveCompletedWindow* waveWindow = nullptr;
  UI::UiLevelCompletedWindow* winWindow = nullptr;
  UI::Upgrades::UiUpgradeWindow* shopWindow = nullptr;
  Buildings::UI::UiUpgradeResourceContainerWindow* storagePopup = nullptr;
  engine::Transform* markersRoot = nullptr;
  std::shared_ptr<Core::Services::CameraService::CameraService> cameraService;
  std::shared_ptr<Core::Services::Haptic::HapticService> haptics;
  std::shared_ptr<Markers::MarkersManager> markers;
  // Created with the fixture, ahead of the constructor body, and shared with the container, so a
  // test can read it at every stage.
  std::shared_ptr<AnalyticsRecorder> analytics = std::make_shared<AnalyticsRecorder>();
  std::shared_ptr<InputRecorder> input = std::make_shared<InputRecorder>();
  // Held for the whole test because game points to an instance resolved from it. Being declared
  // after the services, it is released before them.
  std::shared_ptr<engine::Container> container;
  // Set inside Build's callback and null until then.
  Game* game = nullptr;
  // Numeric values of Game::State in the order raised: 0 idle, 1 tower defence, 2 siege. A test
  // may clear it to look at later switches alone.
  std::vector<int> stateChanges;
};

}  // namespace Scripts::Levels::Testing
