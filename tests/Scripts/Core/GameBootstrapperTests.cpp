/*
 * Builds a small application scope and a game scene in code, lets the game's scope build its
 * container from them, and checks what that build registers, hides, writes and starts, and in
 * which order. The fixture boots the application part for each test; BuildGameScene then makes the
 * scene inside an activation batch, so the scope wakes only after its fields are set. Flags and
 * the beforeBuild hook must be set before that call. Order is observed from inside the build,
 * through hooks on hero injection, preference writes and a building's enabling, and through
 * deliberate duplicate registrations.
 */
#include "Scripts/Core/GameBootstrapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Async/Async.h"
#include "Engine/CameraRig/CameraBrain.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/References.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "Engine/DI/LifetimeScope.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Prefs/MemoryPrefsStore.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Rendering/AnimatorController.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/Abilities/Experience.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Buildings/Base/FakeBuilding.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerWindow.h"
#include "Scripts/Buildings/Warehouses/WarehouseShowSourcesPoints.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/QuestSystem/QuestsContainer.h"
#include "Scripts/Core/Services/AnalyticsService/PelmoAnalyticsService.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Core/Services/InputService/JoystickInputService.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Levels/States/IdleState.h"
#include "Scripts/Levels/States/TowerDefenceState.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Minions/MinionAwaitingPoints.h"
#include "Scripts/Minions/MinionTemplates.h"
#include "Scripts/Minions/MinionsContainer.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/RegisterScriptTypes.h"
#include "Scripts/Scene/Fog/FogManager.h"
#include "Scripts/Sieges/DemonstrateFirstStealing.h"
#include "Scripts/Sieges/EnemySiege.h"
#include "Scripts/Sieges/InvokeEnemySiege.h"
#include "Scripts/Sources/SourcesContainer.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"
#include "Scripts/TowerDefence/Triggers/SetTowerDefenceTriggerActive.h"
#include "Scripts/TowerDefence/Triggers/SkipTimerTrigger.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"
#include "Scripts/TowerDefence/UI/UiLevelProgression.h"
#include "Scripts/UI/UiPlayerResources.h"
#include "Scripts/UI/UiTutorialMessage.h"
#include "Scripts/UI/Upgrades/UiUpgradeWindow.h"
#include "Scripts/UI/Upgrades/UpgradesCanvas.h"
#include "Scripts/Units/Player/UiStackMaxDisplayRoot.h"
#include "Scripts/Units/Spawner/EnemyFactory.h"
#include "Scripts/Units/Spawner/EnemyRunAwayPoints.h"
#include "Scripts/Units/Spawner/EnemySpawnPoints.h"
#include "Scripts/Units/Spawner/EnemySpawner.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "Scripts/Weapons/Weapon.h"
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"

namespace Scripts::Core {
namespace {

using Services::AnalyticsService::PelmoAnalyticsService;
using Services::AnalyticsService::Interfaces::IAnalyticsService;
using Services::CameraService::CameraService;
using Services::Haptic::HapticService;
using Services::InputService::JoystickInputService;
using Services::InputService::Interfaces::IInputService;
using Services::InputService::Interfaces::InputBlocker;
using Units::Player::PlayerUnit;

constexpr float kDt = 0.25f;  // exact in binary, so waits end on known frames

// The application scope's registrations, over a camera rig made in code.
class AppScope : public engine::LifetimeScope {
 public:
  GameSettings* settings = nullptr;
  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
  engine::VirtualCamera* mainCamera = nullptr;
  engine::VirtualCamera* demonstrationCamera = nullptr;
  Progression::SaveSystem* saveSystem = nullptr;
  ZorrelCommons::Runtime::Vibration::ServiceVibration* vibration = nullptr;
  std::shared_ptr<CameraService> cameraService;

 protected:
  // Runs when the activation batch in BootApplication ends, by which time the pointers above have
  // been filled in. The camera service is kept in a field as well as registered, so that the tests
  // and the container use the same object. Analytics is registered under its interface.
  void Configure(engine::ContainerBuilder& builder) override {
    builder.RegisterInstance(settings);
    builder.RegisterInstance(saveSystem);
    builder.RegisterInstance(destroyCancellationToken());
    cameraService = std::make_shared<CameraService>(*camera, *brain, *mainCamera, *demonstrationCamera, *settings);
    builder.RegisterInstance(cameraService);
    builder.RegisterInstance(std::make_shared<HapticService>(*vibration));
    builder.RegisterInstance(std::make_shared<PelmoAnalyticsService>(*settings)).As<IAnalyticsService>();
  }
};

// On the hero's template: its injection is the build callback's first step, so what it sees is the
// state before every later step.
class HeroProbe : public engine::Behaviour, public engine::Injectable<HeroProbe> {
 public:
  // Static, because the hero is copied from the template during the build and no test can reach
  // that copy beforehand. The fixture's destructor clears it, since the hooks refer to locals of
  // one test.
  static inline std::function<void()> onInjected;
  // The resolver is taken only to make this type injectable; it is not used.
  void Construct(engine::IObjectResolver&) {
    if (onInjected) onInjected();
  }
};

// A building whose re-enabling (the idle state's entry) runs a hook.
class ProbeBuilding : public Buildings::Base::Building {
 public:
  static inline std::function<void()> onEnabled;
  // Empty, so that the probe does nothing but report its enabling.
  void Initialize() override {}
  void EnableBuilding() override {
    if (onEnabled) onEnabled();
  }
};

// Writes to the preference store, with a hook that runs on each (the weapon selection is seen there).
class RecordingStore final : public engine::PrefsStore {
 public:
  // Runs after the value is stored and the key listed, so a hook that reads the preferences
  // already finds the new value.
  std::function<void(std::string_view)> onWrite;
  std::vector<std::string> writes;

  int32_t GetInt(std::string_view key, int32_t d) const override { return _store.GetInt(key, d); }
  float GetFloat(std::string_view key, float d) const override { return _store.GetFloat(key, d); }
  std::string GetString(std::string_view key, std::string_view d) const override { return _store.GetString(key, d); }
  void SetInt(std::string_view key, int32_t value) override {
    _store.SetInt(key, value);
    Wrote(key);
  }
  void SetFloat(std::string_view key, float value) override {
    _store.SetFloat(key, value);
    Wrote(key);
  }
  void SetString(std::string_view key, std::string_view value) override {
    _store.SetString(key, value);
    Wrote(key);
  }
  bool HasKey(std::string_view key) const override { return _store.HasKey(key); }
  // Deletions go straight through: writes lists only stored values, and the hook does not run for
  // them.
  void DeleteKey(std::string_view key) override { _store.DeleteKey(key); }
  void DeleteAll() override { _store.DeleteAll(); }
  // Nothing to flush, as the values are kept in memory only.
  void Save() override {}

 private:
  void Wrote(std::string_view key) {
    writes.emplace_back(key);
    if (onWrite) onWrite(key);
  }
  engine::MemoryPrefsStore _store;
};

// Registers some of the scope's types before the scope does, so that the container's error names
// the first of the scope's own registrations that repeats one of them.
class OrderProbeBootstrapper : public GameBootstrapper {
 public:
  // Filled by the order test before each scene is built and run in list order. The fixture's
  // destructor empties it, so no other test inherits the entries.
  static inline std::vector<std::function<void(engine::ContainerBuilder&)>> preRegistrations;

 protected:
  void Configure(engine::ContainerBuilder& builder) override {
    for (const auto& preRegister : preRegistrations) preRegister(builder);
    GameBootstrapper::Configure(builder);
  }
};

// Members are public so that the registration helpers at the end of the file, which are plain
// functions, can reach them. The constructor prepares assets and the application scope; the game
// scene waits for BuildGameScene, so each test can first change settings, templates or flags. The
// constructor itself uses only EXPECT checks, because a fatal ASSERT returns from the function and
// is not allowed there.
class GameBootstrapperTest : public ::testing::Test {
 public:
  GameBootstrapperTest() {
    RegisterScriptTypes(world.Service<engine::TypeRegistry>());
    // HeroProbe belongs to these tests, so it is registered by hand next to the game's own types.
    world.Service<engine::TypeRegistry>().Component<HeroProbe>("HeroProbe");
    auto& assets = world.Service<engine::AssetDatabase>();

    settings = assets.Add("settings", std::make_unique<GameSettings>()).Get();
    // The two presets differ in each follow value except x, (0, 12, -9) against (0, 20, -20), so a
    // test can tell from the camera offset which one is in force or whether it lies between them.
    EXPECT_TRUE(engine::SetField(*settings, "_defaultZoom",
                                 R"({"_followOffset":{"x":0,"y":12,"z":-9},"_aimOffset":{"x":0,"y":1,"z":0}})")
                    .Ok());
    EXPECT_TRUE(engine::SetField(*settings, "_towerDefenceZoom",
                                 R"({"_followOffset":{"x":0,"y":20,"z":-20},"_aimOffset":{"x":0,"y":2,"z":0}})")
                    .Ok());
    level = assets.Add("level-1", std::make_unique<Levels::LevelConfig>()).Get();
    EXPECT_TRUE(engine::SetFieldRefs(*settings, "_allLevels", {level}).Ok());

    // The text Pistol is the stem of the stored names, such as Pistol_Unlocked and
    // Pistol_IsPurchased.
    pistolKey = MakeKey("pistol-key", "Pistol");
    engine::GameObject* pistol = assets.CreateTemplate("pistol", "Pistol");
    auto* weapon = pistol->AddComponent<Weapons::Weapon>();
    EXPECT_TRUE(engine::SetFieldRef(*weapon, "_saveKey", pistolKey).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*settings, "_defaultWeaponTemplate", weapon).Ok());

    // A template without a PlayerUnit; one test puts it where the hero's template belongs.
    engine::GameObject* woodMinion = assets.CreateTemplate("wood-minion", "Wood Minion");
    minionTemplate = woodMinion->AddComponent<Minions::Minion>();

    engine::GameObject* hero = assets.CreateTemplate("hero", "Hero");
    heroTemplate = hero->AddComponent<PlayerUnit>();
    hero->AddComponent<HeroProbe>();
    playerConfig = assets.Add("player-config", std::make_unique<Units::Base::Configs::PlayerConfig>()).Get();
    EXPECT_TRUE(engine::SetFieldRef(*playerConfig, "_template", heroTemplate).Ok());

    BootApplication();
    // Forgets what was written while the application booted, so the list starts with the game
    // scene's own writes.
    store->writes.clear();
  }
  ~GameBootstrapperTest() override {
    // This body runs before the members are destroyed, so the world's teardown can no longer call
    // hooks that refer to locals of the finished test.
    HeroProbe::onInjected = nullptr;
    ProbeBuilding::onEnabled = nullptr;
    OrderProbeBootstrapper::preRegistrations.clear();
  }

  // The id names the asset, while key is the text that stored names start with; two assets may
  // share the same key text.
  Progression::SaveKey* MakeKey(const std::string& id, const std::string& key) {
    auto saveKey = std::make_unique<Progression::SaveKey>();
    EXPECT_TRUE(engine::SetField(*saveKey, "_key", key).Ok());
    return world.Service<engine::AssetDatabase>().Add(id, std::move(saveKey)).Get();
  }

  // Builds the long-lived half: camera rig, save system, vibration and their scope. The batch
  // holds back activation until the scope's fields are assigned; without it the scope would be
  // active from AddComponent on, with its pointers still null. The function returns void so that
  // the ASSERT at its end is allowed.
  void BootApplication() {
    world.BeginActivationBatch();
    engine::GameObject* root = engine::GameObject::Create("Application");
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera", root->transform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    brain = cameraObject->AddComponent<engine::CameraBrain>();
    // In manual mode the brain moves only when told to, which lets a later test show that the game
    // scope updates it each frame.
    brain->SetUpdateMode(engine::BrainUpdateMode::Manual);
    // Two frames of 0.25 s; the demonstration timings below count on it.
    brain->SetDefaultBlendTime(0.5f);
    mainCamera = MakeVirtualCamera("Main Virtual Camera", 10, root->transform());
    demonstrationCamera = MakeVirtualCamera("Demonstration Virtual Camera", 20, root->transform());
    appScope = root->AddComponent<AppScope>();
    appScope->settings = settings;
    appScope->camera = camera;
    appScope->brain = brain;
    appScope->mainCamera = mainCamera;
    appScope->demonstrationCamera = demonstrationCamera;
    appScope->saveSystem = engine::GameObject::Create("Save System", root->transform())->AddComponent<Progression::SaveSystem>();
    appScope->vibration = engine::GameObject::Create("Vibration", root->transform())
                              ->AddComponent<ZorrelCommons::Runtime::Vibration::ServiceVibration>();
    // Keeps the application out of the active scene's root objects, all of which the order test
    // destroys between its rounds.
    engine::Object::DontDestroyOnLoad(root);
    world.EndActivationBatch();
    ASSERT_TRUE(appScope->built());
  }

  engine::VirtualCamera* MakeVirtualCamera(const char* name, int priority, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* virtualCamera = object->AddComponent<engine::VirtualCamera>();
    virtualCamera->SetPriority(priority);
    // Without damping the camera stands at the target plus the offset after a single update, so
    // positions can be compared exactly.
    object->AddComponent<engine::FollowOffset>()->SetDamping({0, 0, 0});
    object->AddComponent<engine::AimOffset>();
    return virtualCamera;
  }

  // The object's name matters: the scene component test recognises resolved components by it.
  template <class T>
  T* Add(const char* name, engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(name, parent)->AddComponent<T>();
  }

  // type is the field's value as text, from 0 to 3. The label starts empty, which the build order
  // test uses to see whether the counter has been set up.
  UI::UiPlayerResourceDisplay* MakeCounter(const char* name, const char* type, engine::Transform* canvas) {
    auto* counter = Add<UI::UiPlayerResourceDisplay>(name, canvas);
    auto* label = Add<engine::TextLabel>("Value", counter->transform());
    EXPECT_TRUE(engine::SetField(*counter, "_resourceType", type).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*counter, "_valueDisplay", label).Ok());
    return counter;
  }

  // The game scene: the scope, its interface, the hero's spawn point, two buildings and the
  // components the scope registers from the scene.
  GameBootstrapper* BuildGameScene() {
    // The scope can be created first and get its references last, because nothing wakes until the
    // batch ends at the bottom. Ending it runs the whole container build, which is why callers can
    // check built() right after this function.
    world.BeginActivationBatch();
    engine::GameObject* scopeObject = engine::GameObject::Create("Game Scope");
    scope = orderProbe ? scopeObject->AddComponent<OrderProbeBootstrapper>() : scopeObject->AddComponent<GameBootstrapper>();
    scope->SetParent(engine::Ref<engine::LifetimeScope>(appScope));

    engine::Transform* canvas = engine::CreateUIObject("Canvas")->transform();
    healthDisplay = Add<UI::UiFillPlayerHealthDisplay>("Health", canvas);
    EXPECT_TRUE(engine::SetFieldRef(*healthDisplay, "_fill", Add<engine::Image>("Fill", healthDisplay->transform())).Ok());
    timerDisplay = Add<UI::UiTimerDisplay>("Countdown", canvas);
    upgradesWindow = Add<UI::UiTemporaryUpgradesWindow>("Temporary Upgrades", canvas);
    experienceDisplay = Add<UI::UiPlayerExperienceDisplay>("Experience", canvas);
    // A scale other than 1 lets a test tell a recorded scale from the default one.
    experienceDisplay->transform()->SetLocalScale({2, 2, 2});
    EXPECT_TRUE(engine::SetField(*experienceDisplay, "_lerpValue", "false").Ok());
    loseWindow = Add<UI::UiLevelLoseWindow>("Lose Window", canvas);
    waveWindow = Add<UI::UiWaveCompletedWindow>("Wave Window", canvas);
    levelWindow = Add<UI::UiLevelCompletedWindow>("Level Window", canvas);
    siegeWindow = Add<UI::UiSiegeCompletedWindow>("Siege Window", canvas);
    markersRoot = static_cast<engine::RectTransform*>(engine::CreateUIObject("Markers", canvas)->transform());
    // The object names differ from the fields here: rock is the counter called Gold and iron the
    // one called Berries. Failure messages print the object names.
    money = MakeCounter("Crystals", "0", canvas);
    wood = MakeCounter("Wood", "1", canvas);
    rock = MakeCounter("Gold", "2", canvas);
    iron = MakeCounter("Berries", "3", canvas);

    spawnPoint = Add<Units::Player::PlayerSpawnPoint>("Hero Spawn");
    spawnPoint->transform()->SetPosition({3, 0, 4});

    // scenes keeps the asset ids unique when one test builds several scenes, while the key texts
    // stay the same, so each scene uses the same stored names.
    towerKey = MakeKey("tower-key-" + std::to_string(++scenes), "Tower_1");
    towerZoneKey = MakeKey("tower-zone-key-" + std::to_string(scenes), "Tower_1_Trigger");
    // The tower has a purchase zone with its own key; the statue has none, which covers the
    // building without a zone in the unlock step.
    auto* tower = Add<Buildings::Base::FakeBuilding>("Tower");
    auto* zone = Add<TowerDefence::Triggers::PurchaseTrigger>("Tower Zone", tower->transform());
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_purchaseKey", towerZoneKey).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*tower, "_saveKey", towerKey).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*tower, "_purchaseTrigger", zone).Ok());
    auto* lonelyBuilding = Add<Buildings::Base::FakeBuilding>("Statue");
    EXPECT_TRUE(engine::SetFieldRef(*lonelyBuilding, "_saveKey", MakeKey("statue-key-" + std::to_string(scenes), "Statue")).Ok());

    // The components the scope takes from the scene, each on an object named after its type.
    Add<engine::Joystick>("Joystick");
    Add<Units::Spawner::EnemySpawner>("EnemySpawner");
    Add<TowerDefence::Triggers::SkipTimerTrigger>("SkipTimerTrigger");
    Add<TowerDefence::Triggers::TowerDefenceTrigger>("TowerDefenceTrigger");
    Add<Units::Spawner::EnemySpawnPoints>("EnemySpawnPoints");
    Add<Units::Spawner::EnemyRunAwayPoints>("EnemyRunAwayPoints");
    buildings = Add<Buildings::BuildingsContainer>("BuildingsContainer");
    EXPECT_TRUE(engine::SetFieldRefs(*buildings, "_buildings", {tower, lonelyBuilding}).Ok());
    Add<Buildings::ResourceContainers>("ResourceContainers");
    Add<Sources::SourcesContainer>("SourcesContainer");
    Add<TowerDefence::Triggers::SetTowerDefenceTriggerActive>("SetTowerDefenceTriggerActive");
    Add<UI::Upgrades::UiUpgradeWindow>("UiUpgradeWindow");
    Add<Sieges::InvokeEnemySiege>("InvokeEnemySiege");
    Add<Minions::MinionAwaitingPoints>("MinionAwaitingPoints");
    Add<Buildings::Warehouses::WarehouseShowSourcesPoints>("WarehouseShowSourcesPoints");
    Add<Buildings::UI::UiUpgradeResourceContainerWindow>("UiUpgradeResourceContainerWindow");
    Add<UI::Upgrades::UpgradesCanvas>("UpgradesCanvas");
    Add<TowerDefence::UI::UiLevelProgression>("UiLevelProgression");
    Add<Scene::Fog::FogManager>("FogManager");
    Add<Units::Player::UiStackMaxDisplayRoot>("UiStackMaxDisplayRoot");
    Add<UI::UiTutorialMessage>("UiTutorialMessage");
    Add<QuestSystem::QuestsContainer>("QuestsContainer");
    Add<Sieges::DemonstrateFirstStealing>("DemonstrateFirstStealing");

    const std::vector<std::pair<const char*, engine::Object*>> refs{
        {"_gameSettings", settings},
        {"_playerConfig", playerConfig},
        {"_spawnPoint", spawnPoint},
        {"_fillPlayerHealthDisplay", healthDisplay},
        {"_uiTimerDisplay", timerDisplay},
        {"_uiUpgradesWindow", upgradesWindow},
        {"_uiExperienceDisplay", experienceDisplay},
        {"_uiLevelLoseWindow", loseWindow},
        {"_uiWaveCompletedWindow", waveWindow},
        {"_uiLevelCompletedWindow", levelWindow},
        {"_uiSiegeCompletedWindow", siegeWindow},
        {"_markersRoot", markersRoot},
        {"_uiPlayerMoneyDisplay", money},
        {"_uiPlayerWoodDisplay", wood},
        {"_uiPlayerRockDisplay", rock},
        {"_uiPlayerIronDisplay", iron},
        {"_buildingsContainer", buildings},
    };
    // Field names are given as strings, so a field renamed in the scope shows up here as a failed
    // check with the name printed.
    for (const auto& [field, target] : refs) EXPECT_TRUE(engine::SetFieldRef(*scope, field, target).Ok()) << field;
    EXPECT_TRUE(engine::SetField(*scope, "_allBuildingsUnlockedByDefault", allBuildingsUnlocked ? "true" : "false").Ok());
    // The last chance to change the scene or the scope's references, since the build runs on the
    // next line.
    if (beforeBuild) beforeBuild();
    world.EndActivationBatch();
    return scope;
  }

  // Valid only after a successful build; the tests assert built() before using it.
  engine::IObjectResolver& Container() { return *scope->container(); }
  CameraService& Camera() { return *appScope->cameraService; }
  IInputService& Input() { return Container().Resolve<IInputService>(); }
  void Tick(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(kDt);
  }
  std::vector<PlayerUnit*> Heroes() { return world.FindObjectsOfType<PlayerUnit>(true); }

  // The store outlives the world, so that nothing written while the world ends reaches another store.
  std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
  // Members are destroyed from the last to the first: the world ends while the log capture and
  // this preference scope are still in place, and the store is released after them.
  engine::PrefsScope prefs{store};
  engine::LogCapture logs;
  engine::World world;

  GameSettings* settings = nullptr;
  Levels::LevelConfig* level = nullptr;
  Progression::SaveKey* pistolKey = nullptr;
  Minions::Minion* minionTemplate = nullptr;
  PlayerUnit* heroTemplate = nullptr;
  Units::Base::Configs::PlayerConfig* playerConfig = nullptr;
  AppScope* appScope = nullptr;
  engine::CameraBrain* brain = nullptr;
  engine::VirtualCamera* mainCamera = nullptr;
  engine::VirtualCamera* demonstrationCamera = nullptr;

  bool allBuildingsUnlocked = false;
  bool orderProbe = false;
  std::function<void()> beforeBuild;
  int scenes = 0;
  // From here on the pointers belong to the latest scene: each BuildGameScene call overwrites
  // them, and the objects of an earlier scene are not destroyed by it.
  GameBootstrapper* scope = nullptr;
  UI::UiFillPlayerHealthDisplay* healthDisplay = nullptr;
  UI::UiTimerDisplay* timerDisplay = nullptr;
  UI::UiTemporaryUpgradesWindow* upgradesWindow = nullptr;
  UI::UiPlayerExperienceDisplay* experienceDisplay = nullptr;
  UI::UiLevelLoseWindow* loseWindow = nullptr;
  UI::UiWaveCompletedWindow* waveWindow = nullptr;
  UI::UiLevelCompletedWindow* levelWindow = nullptr;
  UI::UiSiegeCompletedWindow* siegeWindow = nullptr;
  engine::RectTransform* markersRoot = nullptr;
  UI::UiPlayerResourceDisplay* money = nullptr;
  UI::UiPlayerResourceDisplay* wood = nullptr;
  UI::UiPlayerResourceDisplay* rock = nullptr;
  UI::UiPlayerResourceDisplay* iron = nullptr;
  Units::Player::PlayerSpawnPoint* spawnPoint = nullptr;
  Buildings::BuildingsContainer* buildings = nullptr;
  Progression::SaveKey* towerKey = nullptr;
  Progression::SaveKey* towerZoneKey = nullptr;
};

// ---- registrations ----

TEST_F(GameBootstrapperTest, RegistersTheThirteenInstancesEachUnderItsOwnType) {
  BuildGameScene();
  // On failure the last log entry is printed, as the container's error is reported through the log
  // and does not leave the build as an exception.
  ASSERT_TRUE(scope->built()) << (logs.Entries().empty() ? "" : logs.Entries().back().message);
  engine::IObjectResolver& c = Container();

  PlayerUnit* hero = scope->PlayerUnit();
  ASSERT_NE(hero, nullptr);
  auto& resources = c.Resolve<UI::UiPlayerResources>();
  EXPECT_EQ(resources.MoneyDisplay(), money);
  EXPECT_EQ(resources.WoodDisplay(), wood);
  EXPECT_EQ(resources.RockDisplay(), rock);
  EXPECT_EQ(resources.IronDisplay(), iron);
  EXPECT_EQ(&c.Resolve<UI::UiTimerDisplay>(), timerDisplay);
  EXPECT_EQ(&c.Resolve<PlayerUnit>(), hero);
  EXPECT_EQ(&c.Resolve<UI::UiFillPlayerHealthDisplay>(), healthDisplay);
  // The level list comes from the settings asset, where the fixture put one level.
  const auto& levels = c.Resolve<std::vector<engine::Ref<Levels::LevelConfig>>>();
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].Get(), level);
  // Calls whose result is dropped are checks too: a type that is not registered throws
  // ContainerError and fails the test.
  c.Resolve<Minions::MinionTemplates>();
  EXPECT_EQ(&c.Resolve<UI::UiTemporaryUpgradesWindow>(), upgradesWindow);
  EXPECT_EQ(&c.Resolve<UI::UiPlayerExperienceDisplay>(), experienceDisplay);
  EXPECT_EQ(&c.Resolve<UI::UiLevelLoseWindow>(), loseWindow);
  EXPECT_EQ(&c.Resolve<UI::UiWaveCompletedWindow>(), waveWindow);
  EXPECT_EQ(&c.Resolve<UI::UiLevelCompletedWindow>(), levelWindow);
  EXPECT_EQ(&c.Resolve<UI::UiSiegeCompletedWindow>(), siegeWindow);
  c.Resolve<Markers::MarkersManager>();

  // Only under their own types: a window is no UiMessageWindow to the container.
  EXPECT_THROW(c.Resolve<UI::UiMessageWindow>(), engine::ContainerError);
  // The application scope's services show through.
  EXPECT_EQ(&c.Resolve<GameSettings>(), settings);
  EXPECT_EQ(&c.Resolve<CameraService>(), &Camera());
  c.Resolve<HapticService>();
  c.Resolve<IAnalyticsService>();
}

TEST_F(GameBootstrapperTest, RegistersTheTwentyTwoSceneComponentsAndTheFiveScopedTypes) {
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  engine::IObjectResolver& c = Container();

  // The fixture keeps no pointers to most of these components, so they are recognised by their
  // object, which BuildGameScene names after the type.
  const auto same = [](engine::Component& resolved, const char* objectName) {
    EXPECT_EQ(resolved.gameObject()->name(), objectName);
  };
  same(c.Resolve<engine::Joystick>(), "Joystick");
  same(c.Resolve<Units::Spawner::EnemySpawner>(), "EnemySpawner");
  same(c.Resolve<TowerDefence::Triggers::SkipTimerTrigger>(), "SkipTimerTrigger");
  same(c.Resolve<TowerDefence::Triggers::TowerDefenceTrigger>(), "TowerDefenceTrigger");
  same(c.Resolve<Units::Spawner::EnemySpawnPoints>(), "EnemySpawnPoints");
  same(c.Resolve<Units::Spawner::EnemyRunAwayPoints>(), "EnemyRunAwayPoints");
  EXPECT_EQ(&c.Resolve<Buildings::BuildingsContainer>(), buildings);
  same(c.Resolve<Buildings::ResourceContainers>(), "ResourceContainers");
  same(c.Resolve<Sources::SourcesContainer>(), "SourcesContainer");
  same(c.Resolve<TowerDefence::Triggers::SetTowerDefenceTriggerActive>(), "SetTowerDefenceTriggerActive");
  same(c.Resolve<UI::Upgrades::UiUpgradeWindow>(), "UiUpgradeWindow");
  same(c.Resolve<Sieges::InvokeEnemySiege>(), "InvokeEnemySiege");
  same(c.Resolve<Minions::MinionAwaitingPoints>(), "MinionAwaitingPoints");
  same(c.Resolve<Buildings::Warehouses::WarehouseShowSourcesPoints>(), "WarehouseShowSourcesPoints");
  same(c.Resolve<Buildings::UI::UiUpgradeResourceContainerWindow>(), "UiUpgradeResourceContainerWindow");
  same(c.Resolve<UI::Upgrades::UpgradesCanvas>(), "UpgradesCanvas");
  same(c.Resolve<TowerDefence::UI::UiLevelProgression>(), "UiLevelProgression");
  same(c.Resolve<Scene::Fog::FogManager>(), "FogManager");
  same(c.Resolve<Units::Player::UiStackMaxDisplayRoot>(), "UiStackMaxDisplayRoot");
  same(c.Resolve<UI::UiTutorialMessage>(), "UiTutorialMessage");
  same(c.Resolve<QuestSystem::QuestsContainer>(), "QuestsContainer");
  same(c.Resolve<Sieges::DemonstrateFirstStealing>(), "DemonstrateFirstStealing");

  // Scoped: one instance for the scope.
  EXPECT_EQ(&c.Resolve<Units::Spawner::EnemyFactory>(), &c.Resolve<Units::Spawner::EnemyFactory>());
  auto& siege = c.Resolve<Sieges::EnemySiege>();
  // The siege is made by the container, and its spawner must be the scene's own component, not a
  // second one.
  EXPECT_EQ(siege.EnemySpawner(), &c.Resolve<Units::Spawner::EnemySpawner>());
  EXPECT_EQ(&c.Resolve<Minions::MinionsContainer>(), &c.Resolve<Minions::MinionsContainer>());
  EXPECT_NE(dynamic_cast<JoystickInputService*>(&c.Resolve<IInputService>()), nullptr);
  // Registered with the interface only: asking for the concrete class fails even though the object
  // behind the interface is one.
  EXPECT_THROW(c.Resolve<JoystickInputService>(), engine::ContainerError);
  EXPECT_EQ(&c.Resolve<Levels::Game>(), &c.Resolve<Levels::Game>());
}

// One entry of the expected order. typeName is what the container's error message should contain,
// and preRegister puts a competing registration of that type into the builder.
struct Registration {
  std::string typeName;
  std::function<void(engine::ContainerBuilder&)> preRegister;
};

// The scope's forty registrations in order, each as another registration of the same type.
std::vector<Registration> ScopeRegistrations(GameBootstrapperTest& t);

TEST_F(GameBootstrapperTest, RegistersInstancesThenSceneComponentsThenScopedTypesInTheirOrder) {
  orderProbe = true;
  const std::vector<Registration> registrations = ScopeRegistrations(*this);
  ASSERT_EQ(registrations.size(), 13u + 22u + 5u);
  // Each round registers the types from first to 39 ahead of the scope. The scope's own
  // registrations 0 to first - 1 then pass, and number first is the one that collides. With first
  // = 2, types 0 and 1 go through and the error must name type 2; were the scope to register type
  // 5 before type 2, the error would name type 5 instead. Forty rounds thus pin down the whole
  // order.
  for (size_t first = 0; first < registrations.size(); ++first) {
    logs.Clear();
    OrderProbeBootstrapper::preRegistrations.clear();
    for (size_t i = first; i < registrations.size(); ++i)
      OrderProbeBootstrapper::preRegistrations.push_back(registrations[i].preRegister);
    EXPECT_FALSE(BuildGameScene()->built());
    EXPECT_TRUE(logs.ContainsSubstring(engine::LogType::Error,
                                       "Type '" + registrations[first].typeName + "' is registered twice"))
        << "registration " << first << " (" << registrations[first].typeName << ")";
    // The failed scene has to go before the next round, because the scope expects exactly one
    // component of each type in its scene. The application root is not among these roots and
    // serves all the rounds.
    const std::vector<engine::GameObject*> roots = engine::SceneManager::GetActiveScene()->GetRootGameObjects();
    for (engine::GameObject* root : roots) engine::Object::DestroyImmediate(root);
  }
}

TEST_F(GameBootstrapperTest, AMissingSceneComponentFailsTheBuildNamingIt) {
  // Removed after the scene is complete but before the batch ends, so everything else the scope
  // needs is present.
  beforeBuild = [this] { engine::Object::DestroyImmediate(world.FindObjectOfType<Scene::Fog::FogManager>(true)); };
  BuildGameScene();
  EXPECT_FALSE(scope->built());
  EXPECT_TRUE(logs.ContainsSubstring(engine::LogType::Error, "expected exactly one FogManager in scene"));
}

// ---- the registration hook ----

TEST_F(GameBootstrapperTest, TheCountersOtherThanCrystalsTheCountdownAndTheResultWindowsStartHidden) {
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  EXPECT_TRUE(money->gameObject()->activeSelf());
  EXPECT_TRUE(healthDisplay->gameObject()->activeSelf());
  EXPECT_TRUE(experienceDisplay->gameObject()->activeSelf());
  // Listed as plain components so that one loop covers displays and windows of different types; on
  // failure the object's name tells which one stayed visible.
  const std::vector<engine::Component*> hidden{wood, rock, iron, timerDisplay, loseWindow, waveWindow, levelWindow, siegeWindow};
  for (engine::Component* c : hidden) EXPECT_FALSE(c->gameObject()->activeSelf()) << c->gameObject()->name();
}

TEST_F(GameBootstrapperTest, TheHeroIsMadeFromTheTemplateAtTheSpawnPointAndItsBarsShowItsValues) {
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  ASSERT_EQ(Heroes().size(), 1u);
  PlayerUnit* hero = Heroes().front();
  EXPECT_EQ(hero, scope->PlayerUnit());
  EXPECT_NE(hero, heroTemplate);
  EXPECT_EQ(hero->transform()->position(), engine::Vector3(3, 0, 4));
  EXPECT_EQ(hero->transform()->rotation(), engine::Quaternion::identity);
  // The hero has to be in the scope's scene, not in the one its template lives in.
  EXPECT_EQ(hero->gameObject()->scene(), scope->gameObject()->scene());

  EXPECT_FLOAT_EQ(healthDisplay->CurrentValue(), hero->Health().CurrentValue());
  EXPECT_FLOAT_EQ(healthDisplay->MaxValue(), hero->Health().MaxValue());
  EXPECT_FLOAT_EQ(healthDisplay->Fill()->fillAmount(), 1);
  // 0 of 1: the start-up refresh shows it and does not open the choice.
  EXPECT_FLOAT_EQ(experienceDisplay->CurrentValue(), 0);
  EXPECT_FLOAT_EQ(experienceDisplay->MaxValue(), 1);
  EXPECT_FALSE(upgradesWindow->IsOpened());
}

TEST_F(GameBootstrapperTest, ExperienceAtItsMaximumOpensTheUpgradeChoiceAndEveryChangeReachesTheBar) {
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  Abilities::Experience& experience = scope->PlayerUnit()->Experience();
  // Starts at 0 of 40: 25 must only move the bar, while 40 reaches the maximum and must open the
  // choice.
  experience.Setup(0, 40);
  // The choice opens only during a tower-defence level; the state's kind is enough for the window.
  Levels::Game& game = Container().Resolve<Levels::Game>();
  game.UpdateState(&game.TowerDefenceGameState());

  experience.SetCurrentValue(25);
  EXPECT_FALSE(upgradesWindow->IsOpened());
  EXPECT_FLOAT_EQ(experienceDisplay->EndValue(), 25);
  EXPECT_FLOAT_EQ(experienceDisplay->MaxValue(), 40);

  experience.SetCurrentValue(40);
  EXPECT_TRUE(upgradesWindow->IsOpened());
  EXPECT_FLOAT_EQ(experienceDisplay->EndValue(), 40);
}

TEST_F(GameBootstrapperTest, TheDebugSwitchMarksEveryListedBuildingAndItsZoneUnlockedAndBought) {
  // The tower gives four keys, two for itself and two for its zone, alternating building and zone;
  // the statue has no zone and gives two. That makes six entries, and a warning that names the
  // statue.
  allBuildingsUnlocked = true;
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  for (const char* key : {"Tower_1_Unlocked", "Tower_1_Trigger_Unlocked", "Tower_1_IsPurchased", "Tower_1_Trigger_IsPurchased",
                          "Statue_Unlocked", "Statue_IsPurchased"})
    EXPECT_EQ(engine::PlayerPrefs::GetInt(key, 0), 1) << key;
  // In that order, before anything else is stored.
  const std::vector<std::string> first(store->writes.begin(), store->writes.begin() + 6);
  EXPECT_EQ(first, (std::vector<std::string>{"Tower_1_Unlocked", "Tower_1_Trigger_Unlocked", "Tower_1_IsPurchased",
                                             "Tower_1_Trigger_IsPurchased", "Statue_Unlocked", "Statue_IsPurchased"}));
  EXPECT_TRUE(logs.ContainsSubstring(engine::LogType::Warning, "'Statue' has no pay-in zone"));
}

TEST_F(GameBootstrapperTest, WithTheDebugSwitchOffNoBuildingKeyIsWritten) {
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Tower_1_Unlocked"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Tower_1_Trigger_IsPurchased"));
}

// ---- the build callback ----

TEST_F(GameBootstrapperTest, TheBuildCallbackRunsItsStepsInOrder) {
  // Snapshots taken inside the build. The fields hold things that different steps change, so the
  // values at a hook tell which steps had already run: an empty money text means the counters are
  // not set up, a null camera target means the camera step is still to come.
  struct Seen {
    bool run = false;
    std::string moneyText;
    bool weaponSelected = false;
    engine::Transform* cameraTarget = nullptr;
    engine::Vector3 experienceScale;
  };
  Seen atHeroInjection;
  Seen atWeaponSelection;
  // Hooks are set before BuildGameScene, because the whole build runs inside that call.
  HeroProbe::onInjected = [&] {
    atHeroInjection = {true, money->ValueDisplay()->text(), engine::PlayerPrefs::HasKey("Current_Weapon"),
                       mainCamera->follow(), experienceDisplay->RegularScale()};
  };
  store->onWrite = [&](std::string_view key) {
    // Other keys are written during the build too; only the weapon selection marks this step.
    if (key != "Current_Weapon") return;
    atWeaponSelection = {true, money->ValueDisplay()->text(), true, mainCamera->follow(), experienceDisplay->RegularScale()};
  };
  struct SeenAtIdle {
    bool run = false;
    bool weaponSelected = false;
    bool cameraOnHero = false;
    bool skipZoneShown = false;
    bool startZoneOffered = false;
    bool startZoneHasRoot = false;
  } atIdleEntry;
  beforeBuild = [&] {
    auto* probe = Add<ProbeBuilding>("Probe Building");
    // Stored as built, so that it stays active and the idle state switches it on.
    auto* probeZone = Add<TowerDefence::Triggers::PurchaseTrigger>("Probe Zone");
    Progression::SaveKey* probeKey = MakeKey("probe-zone", "Probe_Zone");
    EXPECT_TRUE(engine::SetFieldRef(*probeZone, "_purchaseKey", probeKey).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*probe, "_purchaseTrigger", probeZone).Ok());
    // These two writes reach the recording store as well, but under Probe_Zone names, which the
    // hook above ignores.
    Progression::GameProgression::SetUnlocked(*probeKey);
    Progression::GameProgression::SetPurchased(*probeKey);
    // The probe is then the only building listed, so the test does not depend on how the tower and
    // the statue behave.
    EXPECT_TRUE(engine::SetFieldRefs(*buildings, "_buildings", {probe}).Ok());
    // Runs after beforeBuild has returned, so it must not use that function's locals such as
    // probe; it looks the zones up in the world and otherwise uses only members and the test's own
    // snapshot.
    ProbeBuilding::onEnabled = [&] {
      auto* skipZone = world.FindObjectOfType<TowerDefence::Triggers::SkipTimerTrigger>(true);
      auto* startZone = world.FindObjectOfType<TowerDefence::Triggers::TowerDefenceTrigger>(true);
      atIdleEntry = {true,
                     engine::PlayerPrefs::HasKey("Current_Weapon"),
                     mainCamera->follow() != nullptr && mainCamera->follow() == scope->PlayerUnit()->transform(),
                     skipZone->gameObject()->activeSelf(),
                     startZone->IsActive(),
                     startZone->Root() != nullptr};
    };
  };
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  PlayerUnit* hero = scope->PlayerUnit();

  // 1. the hero first: nothing after it has happened yet.
  ASSERT_TRUE(atHeroInjection.run);
  EXPECT_EQ(atHeroInjection.moneyText, "");
  EXPECT_FALSE(atHeroInjection.weaponSelected);
  EXPECT_EQ(atHeroInjection.cameraTarget, nullptr);
  // The bar's object is already scaled by 2, so a recorded scale of 1 means that its step has not
  // run yet.
  EXPECT_EQ(atHeroInjection.experienceScale, engine::Vector3::one);
  // 2-4. counters injected and the experience bar's scale recorded before the weapon; camera after.
  ASSERT_TRUE(atWeaponSelection.run);
  EXPECT_EQ(atWeaponSelection.moneyText, "0");
  EXPECT_EQ(atWeaponSelection.experienceScale, engine::Vector3(2, 2, 2));
  EXPECT_EQ(atWeaponSelection.cameraTarget, nullptr);
  for (UI::UiPlayerResourceDisplay* counter : {wood, rock, iron}) EXPECT_EQ(counter->ValueDisplay()->text(), "0");

  // 5. the camera on the hero at the default zoom, the demonstration camera off.
  EXPECT_EQ(mainCamera->follow(), hero->transform());
  EXPECT_EQ(mainCamera->lookAt(), hero->transform());
  EXPECT_EQ(Camera().TargetFollowOffset(), engine::Vector3(0, 12, -9));
  // The offset is already at the preset before any frame has run, so the start sets the zoom
  // directly and does not ease toward it.
  EXPECT_EQ(mainCamera->GetComponent<engine::FollowOffset>()->followOffset(), engine::Vector3(0, 12, -9));
  EXPECT_FALSE(demonstrationCamera->gameObject()->activeSelf());
  // 6. idle after the weapon and the camera, before the zones are set up.
  ASSERT_TRUE(atIdleEntry.run);
  EXPECT_TRUE(atIdleEntry.weaponSelected);
  EXPECT_TRUE(atIdleEntry.cameraOnHero);
  // Shown here and hidden in step 7 below, which places idle before the zone set-up.
  EXPECT_TRUE(atIdleEntry.skipZoneShown);
  EXPECT_TRUE(atIdleEntry.startZoneOffered);
  EXPECT_FALSE(atIdleEntry.startZoneHasRoot);
  // Entered without a state change.
  auto& game = Container().Resolve<Levels::Game>();
  EXPECT_EQ(game.CurrentState(), Levels::Game::State::Idle);
  EXPECT_TRUE(game.StateMachine().IsInState<Levels::States::IdleState>());
  // 7. the skip zone hidden.
  EXPECT_FALSE(Container().Resolve<TowerDefence::Triggers::SkipTimerTrigger>().gameObject()->activeSelf());
  // 11. without stocked warehouses the start-wave zone is hidden at once; 13. under its new root.
  auto& zone = Container().Resolve<TowerDefence::Triggers::TowerDefenceTrigger>();
  EXPECT_FALSE(zone.IsActive());
  EXPECT_FALSE(zone.gameObject()->activeSelf());
  // The root was still null at the idle entry, so the zone is moved under it after that.
  ASSERT_NE(zone.Root(), nullptr);
  EXPECT_EQ(zone.Root()->gameObject()->name(), "Tower Defence Trigger Root");
  EXPECT_EQ(zone.transform()->parent(), zone.Root());
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

// Before idle: the order test sees the selection before the camera step, which comes before idle.
TEST_F(GameBootstrapperTest, AFirstStartUnlocksBuysAndSelectsTheDefaultWeapon) {
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Pistol_Unlocked", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Pistol_IsPurchased", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("Current_Weapon", ""), "Pistol");
  std::vector<std::string> weaponWrites;
  // Other keys may be written in between; keeping only these shows that the weapon is unlocked and
  // bought before it is selected.
  for (const std::string& key : store->writes)
    if (key.rfind("Pistol", 0) == 0 || key == "Current_Weapon") weaponWrites.push_back(key);
  EXPECT_EQ(weaponWrites, (std::vector<std::string>{"Pistol_Unlocked", "Pistol_IsPurchased", "Current_Weapon"}));
}

TEST_F(GameBootstrapperTest, ALaterStartKeepsTheStoredSelection) {
  // Rifle has no key asset or template in this fixture: the stored name alone is enough to skip
  // the first-start step.
  engine::PlayerPrefs::SetString("Current_Weapon", "Rifle");
  store->writes.clear();
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  EXPECT_EQ(engine::PlayerPrefs::GetString("Current_Weapon", ""), "Rifle");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Pistol_Unlocked"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Pistol_IsPurchased"));
}

TEST_F(GameBootstrapperTest, AFirstStartWithoutADefaultWeaponSaysSoAndSelectsNothing) {
  EXPECT_TRUE(engine::SetFieldRef(*settings, "_defaultWeaponTemplate", nullptr).Ok());
  BuildGameScene();
  // The build itself still succeeds; the missing weapon is only reported.
  ASSERT_TRUE(scope->built());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Current_Weapon"));
  EXPECT_TRUE(logs.ContainsSubstring(engine::LogType::Error, "no default weapon template"));
}

// ---- the hero template ----

TEST_F(GameBootstrapperTest, AHeroTemplateThatIsNotAPlayerUnitStopsTheStartUpBeforeAnythingChanges) {
  // The field accepts a unit that is not a PlayerUnit, so the wrong type shows only when the scope
  // builds.
  EXPECT_TRUE(engine::SetFieldRef(*playerConfig, "_template", minionTemplate).Ok());
  playerConfig->SetName("Player Config");
  // With the switch on, the unlock writes would be the first thing stored, so an empty write list
  // shows that the hero template is checked before them.
  allBuildingsUnlocked = true;
  BuildGameScene();

  EXPECT_FALSE(scope->built());
  EXPECT_TRUE(logs.ContainsSubstring(
      engine::LogType::Error, "the hero template 'Wood Minion' of PlayerConfig 'Player Config' is not a PlayerUnit"));
  EXPECT_TRUE(Heroes().empty());
  EXPECT_TRUE(store->writes.empty());
  // The registration hook normally hides this counter; that it is still active shows that the
  // build stopped earlier.
  EXPECT_TRUE(wood->gameObject()->activeSelf());
  // Nothing runs on without a hero.
  Tick(2);
  EXPECT_EQ(scope->PlayerUnit(), nullptr);
}

TEST_F(GameBootstrapperTest, AMissingHeroTemplateOrReferenceIsNamed) {
  EXPECT_TRUE(engine::SetFieldRef(*playerConfig, "_template", nullptr).Ok());
  playerConfig->SetName("Player Config");
  BuildGameScene();
  EXPECT_FALSE(scope->built());
  EXPECT_TRUE(logs.ContainsSubstring(engine::LogType::Error, "PlayerConfig 'Player Config' has no hero template"));

  // A second scene in the same test. The hero template is still missing, yet the error expected
  // now is about the unset reference, so that check must not be held back by the template's.
  logs.Clear();
  beforeBuild = [this] { EXPECT_TRUE(engine::SetFieldRef(*scope, "_markersRoot", nullptr).Ok()); };
  BuildGameScene();
  EXPECT_FALSE(scope->built());
  EXPECT_TRUE(logs.ContainsSubstring(engine::LogType::Error, "GameBootstrapper: _markersRoot is not set"));
}

// ---- each frame ----

TEST_F(GameBootstrapperTest, EachFrameEasesTheZoomServesQueuedDemonstrationsAndUpdatesTheBrain) {
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  Tick(1);
  engine::Transform* cameraTransform = brain->transform();
  const engine::Vector3 hero = scope->PlayerUnit()->transform()->position();
  // The spawn point (3, 0, 4) plus the default offset gives (3, 12, -5). Since the brain is in
  // manual mode, the camera can be there only because the scope updated it.
  EXPECT_EQ(cameraTransform->position(), hero + engine::Vector3(0, 12, -9));

  Camera().SetTowerDefenceZoom();
  Tick(1);
  // One ease of ZoomSpeed (1) x 0.25 s toward the tower-defence preset.
  const engine::Vector3 offset = mainCamera->GetComponent<engine::FollowOffset>()->followOffset();
  // Strictly between 12 and 20: the zoom has started to move but has not jumped.
  EXPECT_GT(offset.y, 12);
  EXPECT_LT(offset.y, 20);

  engine::Transform* point = engine::GameObject::Create("Shown Point")->transform();
  CameraService::DemonstrationRequest request;
  request.Transform = point;
  request.ShowTime = 1;
  // Two frames: the request is still waiting after the first and shown after the second.
  request.Delay = 0.5f;
  Camera().AddDemonstrationRequest(std::move(request));
  Tick(1);
  EXPECT_EQ(Camera().DemonstrationCount(), 0);
  Tick(1);
  EXPECT_EQ(Camera().DemonstrationCount(), 1);
  EXPECT_TRUE(Input().IsBlocked(InputBlocker::CameraDemonstration));
}

TEST_F(GameBootstrapperTest, OverlappingCameraDemonstrationsKeepInputOffUntilTheLastEnds) {
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  IInputService& input = Input();
  ASSERT_TRUE(input.IsInputEnabled());
  engine::Transform* first = engine::GameObject::Create("First Point")->transform();
  engine::Transform* second = engine::GameObject::Create("Second Point")->transform();
  engine::CancellationTokenSource lifetime;

  // Blend 0.5 s, so the first ends at 1.5 s, the second (started 0.5 s later, 2 s shown) at 3 s.
  Camera().ShowAsync(first, lifetime.Token(), 1).Forget();
  // Blocked already by the call itself, before a frame has passed.
  EXPECT_FALSE(input.IsInputEnabled());
  Tick(2);
  Camera().ShowAsync(second, lifetime.Token(), 2).Forget();
  EXPECT_EQ(Camera().DemonstrationCount(), 2);
  // Six frames in all, 1.5 s: the first has ended, and input stays off because the second is still
  // showing.
  Tick(4);
  EXPECT_EQ(Camera().DemonstrationCount(), 1);
  EXPECT_FALSE(input.IsInputEnabled());
  EXPECT_TRUE(input.IsBlocked(InputBlocker::CameraDemonstration));
  // Twelve frames in all, 3 s: the last one has ended and input returns.
  Tick(6);
  EXPECT_EQ(Camera().DemonstrationCount(), 0);
  EXPECT_TRUE(input.IsInputEnabled());
}

TEST_F(GameBootstrapperTest, OnlyTheCameraSwitchIsClearedWhenTheLastDemonstrationEnds) {
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  IInputService& input = Input();
  // A second reason for blocking, independent of the camera: after the demonstration it must still
  // hold input off.
  input.DisableInput(InputBlocker::MessageWindow);
  engine::CancellationTokenSource lifetime;
  Camera().ShowAsync(engine::GameObject::Create("Point")->transform(), lifetime.Token(), 0.5f).Forget();
  // 0.5 s of blend and 0.5 s of showing need four frames; eight leave room.
  Tick(8);
  EXPECT_EQ(Camera().DemonstrationCount(), 0);
  EXPECT_FALSE(input.IsBlocked(InputBlocker::CameraDemonstration));
  EXPECT_FALSE(input.IsInputEnabled());
}

// ---- destruction ----

TEST_F(GameBootstrapperTest, OnceDestroyedTheScopeHearsNeitherTheCameraNorTheHero) {
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  // Fetched now, because the scope cannot be asked for its hero once it is destroyed.
  Abilities::Experience& experience = scope->PlayerUnit()->Experience();
  // The raw scope pointer dangles after the destruction; the Ref reports null instead.
  const engine::Ref<GameBootstrapper> destroyed(scope);
  // Destroy does not act at once, hence the tick before the check.
  engine::Object::Destroy(scope->gameObject());
  Tick(1);
  EXPECT_EQ(destroyed.Get(), nullptr);

  // The camera service is the application's and carries on without the scene's input.
  engine::CancellationTokenSource lifetime;
  // With the scope gone, a handler it had left on the camera service would now be called on a
  // destroyed object.
  Camera().ShowAsync(engine::GameObject::Create("Point")->transform(), lifetime.Token(), 0.5f).Forget();
  Tick(8);
  EXPECT_EQ(Camera().DemonstrationCount(), 0);
  experience.Setup(1, 1);
  EXPECT_FALSE(upgradesWindow->IsOpened());
}

// Looks the component up when the builder runs, not when the list is made, since the list is made
// before the first scene exists. t is captured by reference and must outlive the entry.
template <class T>
Registration SceneComponent(GameBootstrapperTest& t) {
  return {engine::TypeName<T>(), [&t](engine::ContainerBuilder& b) { b.RegisterInstance(t.world.FindObjectOfType<T>(true)); }};
}
// Takes the fixture's pointer by reference on purpose: when the list is made most of these members
// are still null, and BuildGameScene gives them new values each round. Capturing the pointer by
// value would register null for those.
template <class T>
Registration Instance(T* const& object) {
  return {engine::TypeName<T>(), [&object](engine::ContainerBuilder& b) { b.RegisterInstance(object); }};
}
// T is named by the caller and Make is deduced, since make may return a shared pointer while the
// type registered is the object's own. A fresh value is made for each build.
template <class T, class Make>
Registration Value(Make make) {
  return {engine::TypeName<T>(), [make](engine::ContainerBuilder& b) { b.RegisterInstance(make()); }};
}
// For the types the container makes itself, once per scope.
template <class T>
Registration Scoped() {
  return {engine::TypeName<T>(), [](engine::ContainerBuilder& b) { b.Register<T>(engine::Lifetime::Scoped); }};
}

// Must list the registrations in exactly the scope's order; adding or moving one in the scope
// means the same change here and, for an added one, in the expected counts of 13, 22 and 5. The
// input service is listed under its interface, because that is the name under which the scope
// registers it.
std::vector<Registration> ScopeRegistrations(GameBootstrapperTest& t) {
  return {
      Value<UI::UiPlayerResources>(
          [] { return std::make_shared<UI::UiPlayerResources>(nullptr, nullptr, nullptr, nullptr); }),
      Instance(t.timerDisplay),
      Instance(t.heroTemplate),
      Instance(t.healthDisplay),
      Value<std::vector<engine::Ref<Levels::LevelConfig>>>([] { return std::vector<engine::Ref<Levels::LevelConfig>>{}; }),
      Value<Minions::MinionTemplates>([] { return Minions::MinionTemplates{}; }),
      Instance(t.upgradesWindow),
      Instance(t.experienceDisplay),
      Instance(t.loseWindow),
      Instance(t.waveWindow),
      Instance(t.levelWindow),
      Instance(t.siegeWindow),
      Value<Markers::MarkersManager>([] {
        // Null parts are enough here: the build stops at the duplicate type, so the object is not
        // used.
        return std::make_shared<Markers::MarkersManager>(nullptr, Markers::Data::MarkerTemplates{}, nullptr);
      }),
      SceneComponent<engine::Joystick>(t),
      SceneComponent<Units::Spawner::EnemySpawner>(t),
      SceneComponent<TowerDefence::Triggers::SkipTimerTrigger>(t),
      SceneComponent<TowerDefence::Triggers::TowerDefenceTrigger>(t),
      SceneComponent<Units::Spawner::EnemySpawnPoints>(t),
      SceneComponent<Units::Spawner::EnemyRunAwayPoints>(t),
      SceneComponent<Buildings::BuildingsContainer>(t),
      SceneComponent<Buildings::ResourceContainers>(t),
      SceneComponent<Sources::SourcesContainer>(t),
      SceneComponent<TowerDefence::Triggers::SetTowerDefenceTriggerActive>(t),
      SceneComponent<UI::Upgrades::UiUpgradeWindow>(t),
      SceneComponent<Sieges::InvokeEnemySiege>(t),
      SceneComponent<Minions::MinionAwaitingPoints>(t),
      SceneComponent<Buildings::Warehouses::WarehouseShowSourcesPoints>(t),
      SceneComponent<Buildings::UI::UiUpgradeResourceContainerWindow>(t),
      SceneComponent<UI::Upgrades::UpgradesCanvas>(t),
      SceneComponent<TowerDefence::UI::UiLevelProgression>(t),
      SceneComponent<Scene::Fog::FogManager>(t),
      SceneComponent<Units::Player::UiStackMaxDisplayRoot>(t),
      SceneComponent<UI::UiTutorialMessage>(t),
      SceneComponent<QuestSystem::QuestsContainer>(t),
      SceneComponent<Sieges::DemonstrateFirstStealing>(t),
      Scoped<Units::Spawner::EnemyFactory>(),
      Scoped<Sieges::EnemySiege>(),
      Scoped<Minions::MinionsContainer>(),
      {engine::TypeName<IInputService>(),
       [](engine::ContainerBuilder& b) { b.Register<JoystickInputService>(engine::Lifetime::Scoped).As<IInputService>(); }},
      Scoped<Levels::Game>(),
  };
}

}  // namespace
}  // namespace Scripts::Core
