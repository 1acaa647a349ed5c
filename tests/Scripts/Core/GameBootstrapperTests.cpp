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
#include "Engine/Rendering/Camera.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/Buildings/Base/FakeBuilding.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerWindow.h"
#include "Scripts/Buildings/Warehouses/WarehouseShowSourcesPoints.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/QuestSystem/QuestsContainer.h"
#include "Scripts/Core/Services/AnalyticsService/PelmoAnalyticsService.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Core/Services/InputService/JoystickInputService.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Levels/States/IdleState.h"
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
  static inline std::function<void()> onInjected;
  void Construct(engine::IObjectResolver&) {
    if (onInjected) onInjected();
  }
};

// Writes to the preference store, with a hook that runs on each (the weapon selection is seen there).
class RecordingStore final : public engine::PrefsStore {
 public:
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
  void DeleteKey(std::string_view key) override { _store.DeleteKey(key); }
  void DeleteAll() override { _store.DeleteAll(); }
  void Save() override {}

 private:
  void Wrote(std::string_view key) {
    writes.emplace_back(key);
    if (onWrite) onWrite(key);
  }
  engine::MemoryPrefsStore _store;
};

// The twenty-two components the scope takes from the scene, in its registration order.
struct HierarchyEntry {
  const char* typeName;
  std::function<void(engine::GameObject*)> add;
};

std::vector<HierarchyEntry> HierarchyEntries() {
  auto add = [](auto* tag) {
    using T = std::remove_pointer_t<decltype(tag)>;
    return [](engine::GameObject* go) { go->AddComponent<T>(); };
  };
  return {
      {"Joystick", add(static_cast<engine::Joystick*>(nullptr))},
      {"EnemySpawner", add(static_cast<Units::Spawner::EnemySpawner*>(nullptr))},
      {"SkipTimerTrigger", add(static_cast<TowerDefence::Triggers::SkipTimerTrigger*>(nullptr))},
      {"TowerDefenceTrigger", add(static_cast<TowerDefence::Triggers::TowerDefenceTrigger*>(nullptr))},
      {"EnemySpawnPoints", add(static_cast<Units::Spawner::EnemySpawnPoints*>(nullptr))},
      {"EnemyRunAwayPoints", add(static_cast<Units::Spawner::EnemyRunAwayPoints*>(nullptr))},
      {"BuildingsContainer", nullptr},  // made with its buildings
      {"ResourceContainers", add(static_cast<Buildings::ResourceContainers*>(nullptr))},
      {"SourcesContainer", add(static_cast<Sources::SourcesContainer*>(nullptr))},
      {"SetTowerDefenceTriggerActive", add(static_cast<TowerDefence::Triggers::SetTowerDefenceTriggerActive*>(nullptr))},
      {"UiUpgradeWindow", add(static_cast<UI::Upgrades::UiUpgradeWindow*>(nullptr))},
      {"InvokeEnemySiege", add(static_cast<Sieges::InvokeEnemySiege*>(nullptr))},
      {"MinionAwaitingPoints", add(static_cast<Minions::MinionAwaitingPoints*>(nullptr))},
      {"WarehouseShowSourcesPoints", add(static_cast<Buildings::Warehouses::WarehouseShowSourcesPoints*>(nullptr))},
      {"UiUpgradeResourceContainerWindow", add(static_cast<Buildings::UI::UiUpgradeResourceContainerWindow*>(nullptr))},
      {"UpgradesCanvas", add(static_cast<UI::Upgrades::UpgradesCanvas*>(nullptr))},
      {"UiLevelProgression", add(static_cast<TowerDefence::UI::UiLevelProgression*>(nullptr))},
      {"FogManager", add(static_cast<Scene::Fog::FogManager*>(nullptr))},
      {"UiStackMaxDisplayRoot", add(static_cast<Units::Player::UiStackMaxDisplayRoot*>(nullptr))},
      {"UiTutorialMessage", add(static_cast<UI::UiTutorialMessage*>(nullptr))},
      {"QuestsContainer", add(static_cast<QuestSystem::QuestsContainer*>(nullptr))},
      {"DemonstrateFirstStealing", add(static_cast<Sieges::DemonstrateFirstStealing*>(nullptr))},
  };
}

class GameBootstrapperTest : public ::testing::Test {
 protected:
  GameBootstrapperTest() {
    RegisterScriptTypes(world.Service<engine::TypeRegistry>());
    world.Service<engine::TypeRegistry>().Component<HeroProbe>("HeroProbe");
    auto& assets = world.Service<engine::AssetDatabase>();

    settings = assets.Add("settings", std::make_unique<GameSettings>()).Get();
    EXPECT_TRUE(engine::SetField(*settings, "_defaultZoom",
                                 R"({"_followOffset":{"x":0,"y":12,"z":-9},"_aimOffset":{"x":0,"y":1,"z":0}})")
                    .Ok());
    EXPECT_TRUE(engine::SetField(*settings, "_towerDefenceZoom",
                                 R"({"_followOffset":{"x":0,"y":20,"z":-20},"_aimOffset":{"x":0,"y":2,"z":0}})")
                    .Ok());
    level = assets.Add("level-1", std::make_unique<Levels::LevelConfig>()).Get();
    EXPECT_TRUE(engine::SetFieldRefs(*settings, "_allLevels", {level}).Ok());

    pistolKey = MakeKey("pistol-key", "Pistol");
    engine::GameObject* pistol = assets.CreateTemplate("pistol", "Pistol");
    auto* weapon = pistol->AddComponent<Weapons::Weapon>();
    EXPECT_TRUE(engine::SetFieldRef(*weapon, "_saveKey", pistolKey).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*settings, "_defaultWeaponTemplate", weapon).Ok());

    engine::GameObject* woodMinion = assets.CreateTemplate("wood-minion", "Wood Minion");
    minionTemplate = woodMinion->AddComponent<Minions::Minion>();
    EXPECT_TRUE(engine::SetField(*settings, "_minionTemplates", "{}").Ok());

    engine::GameObject* hero = assets.CreateTemplate("hero", "Hero");
    heroTemplate = hero->AddComponent<PlayerUnit>();
    hero->AddComponent<HeroProbe>();
    playerConfig = assets.Add("player-config", std::make_unique<Units::Base::Configs::PlayerConfig>()).Get();
    EXPECT_TRUE(engine::SetFieldRef(*playerConfig, "_template", heroTemplate).Ok());

    BootApplication();
    store->writes.clear();
  }
  ~GameBootstrapperTest() override { HeroProbe::onInjected = nullptr; }

  Progression::SaveKey* MakeKey(const std::string& id, const std::string& key) {
    auto saveKey = std::make_unique<Progression::SaveKey>();
    EXPECT_TRUE(engine::SetField(*saveKey, "_key", key).Ok());
    return world.Service<engine::AssetDatabase>().Add(id, std::move(saveKey)).Get();
  }

  void BootApplication() {
    world.BeginActivationBatch();
    engine::GameObject* root = engine::GameObject::Create("Application");
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera", root->transform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    brain = cameraObject->AddComponent<engine::CameraBrain>();
    brain->SetUpdateMode(engine::BrainUpdateMode::Manual);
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
    engine::Object::DontDestroyOnLoad(root);
    world.EndActivationBatch();
    ASSERT_TRUE(appScope->built());
  }

  engine::VirtualCamera* MakeVirtualCamera(const char* name, int priority, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* virtualCamera = object->AddComponent<engine::VirtualCamera>();
    virtualCamera->SetPriority(priority);
    object->AddComponent<engine::FollowOffset>()->SetDamping({0, 0, 0});
    object->AddComponent<engine::AimOffset>();
    return virtualCamera;
  }

  template <class T>
  T* Add(const char* name, engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(name, parent)->AddComponent<T>();
  }

  UI::UiPlayerResourceDisplay* MakeCounter(const char* name, const char* type, engine::Transform* canvas) {
    auto* counter = Add<UI::UiPlayerResourceDisplay>(name, canvas);
    auto* label = Add<engine::TextLabel>("Value", counter->transform());
    EXPECT_TRUE(engine::SetField(*counter, "_resourceType", type).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*counter, "_valueDisplay", label).Ok());
    return counter;
  }

  // The game scene: the scope, its interface, the hero's spawn point, one building and the first
  // `hierarchyCount` of the components the scope registers from the scene.
  GameBootstrapper* BuildGameScene(size_t hierarchyCount = 22) {
    buildings = nullptr;
    world.BeginActivationBatch();
    engine::GameObject* scopeObject = engine::GameObject::Create("Game Scope");
    scope = scopeObject->AddComponent<GameBootstrapper>();
    scope->SetParent(engine::Ref<engine::LifetimeScope>(appScope));

    engine::Transform* canvas = engine::CreateUIObject("Canvas")->transform();
    healthDisplay = Add<UI::UiFillPlayerHealthDisplay>("Health", canvas);
    EXPECT_TRUE(engine::SetFieldRef(*healthDisplay, "_fill", Add<engine::Image>("Fill", healthDisplay->transform())).Ok());
    timerDisplay = Add<UI::UiTimerDisplay>("Countdown", canvas);
    upgradesWindow = Add<UI::UiTemporaryUpgradesWindow>("Temporary Upgrades", canvas);
    experienceDisplay = Add<UI::UiPlayerExperienceDisplay>("Experience", canvas);
    experienceDisplay->transform()->SetLocalScale({2, 2, 2});
    EXPECT_TRUE(engine::SetField(*experienceDisplay, "_lerpValue", "false").Ok());
    loseWindow = Add<UI::UiLevelLoseWindow>("Lose Window", canvas);
    waveWindow = Add<UI::UiWaveCompletedWindow>("Wave Window", canvas);
    levelWindow = Add<UI::UiLevelCompletedWindow>("Level Window", canvas);
    siegeWindow = Add<UI::UiSiegeCompletedWindow>("Siege Window", canvas);
    markersRoot = static_cast<engine::RectTransform*>(engine::CreateUIObject("Markers", canvas)->transform());
    money = MakeCounter("Crystals", "0", canvas);
    wood = MakeCounter("Wood", "1", canvas);
    rock = MakeCounter("Gold", "2", canvas);
    iron = MakeCounter("Berries", "3", canvas);

    spawnPoint = Add<Units::Player::PlayerSpawnPoint>("Hero Spawn");
    spawnPoint->transform()->SetPosition({3, 0, 4});

    towerKey = MakeKey("tower-key-" + std::to_string(++scenes), "Tower_1");
    towerZoneKey = MakeKey("tower-zone-key-" + std::to_string(scenes), "Tower_1_Trigger");
    auto* tower = Add<Buildings::Base::FakeBuilding>("Tower");
    auto* zone = Add<TowerDefence::Triggers::PurchaseTrigger>("Tower Zone", tower->transform());
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_purchaseKey", towerZoneKey).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*tower, "_saveKey", towerKey).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*tower, "_purchaseTrigger", zone).Ok());
    auto* lonelyBuilding = Add<Buildings::Base::FakeBuilding>("Statue");
    EXPECT_TRUE(engine::SetFieldRef(*lonelyBuilding, "_saveKey", MakeKey("statue-key-" + std::to_string(scenes), "Statue")).Ok());

    const std::vector<HierarchyEntry> entries = HierarchyEntries();
    for (size_t i = 0; i < entries.size() && i < hierarchyCount; ++i) {
      engine::GameObject* go = engine::GameObject::Create(entries[i].typeName);
      if (entries[i].add) {
        entries[i].add(go);
      } else {
        buildings = go->AddComponent<Buildings::BuildingsContainer>();
        EXPECT_TRUE(engine::SetFieldRefs(*buildings, "_buildings", {tower, lonelyBuilding}).Ok());
      }
    }

    if (!buildings) {
      // Left out of the scene, but the scope's field still needs one: kept in another scene.
      engine::GameObject* elsewhere = engine::GameObject::Create("BuildingsContainer elsewhere");
      engine::Object::DontDestroyOnLoad(elsewhere);
      buildings = elsewhere->AddComponent<Buildings::BuildingsContainer>();
    }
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
    for (const auto& [field, target] : refs) EXPECT_TRUE(engine::SetFieldRef(*scope, field, target).Ok()) << field;
    EXPECT_TRUE(engine::SetField(*scope, "_allBuildingsUnlockedByDefault", allBuildingsUnlocked ? "true" : "false").Ok());
    if (beforeBuild) beforeBuild();
    world.EndActivationBatch();
    return scope;
  }

  engine::IObjectResolver& Container() { return *scope->container(); }
  CameraService& Camera() { return *appScope->cameraService; }
  IInputService& Input() { return Container().Resolve<IInputService>(); }
  void Tick(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(kDt);
  }
  std::vector<PlayerUnit*> Heroes() { return world.FindObjectsOfType<PlayerUnit>(true); }

  engine::World world;
  std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
  engine::PrefsScope prefs{store};
  engine::LogCapture logs;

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
  std::function<void()> beforeBuild;
  int scenes = 0;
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
  const auto& levels = c.Resolve<std::vector<engine::Ref<Levels::LevelConfig>>>();
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].Get(), level);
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
  EXPECT_EQ(siege.EnemySpawner(), &c.Resolve<Units::Spawner::EnemySpawner>());
  EXPECT_EQ(&c.Resolve<Minions::MinionsContainer>(), &c.Resolve<Minions::MinionsContainer>());
  EXPECT_NE(dynamic_cast<JoystickInputService*>(&c.Resolve<IInputService>()), nullptr);
  EXPECT_THROW(c.Resolve<JoystickInputService>(), engine::ContainerError);
  EXPECT_EQ(&c.Resolve<Levels::Game>(), &c.Resolve<Levels::Game>());
}

// The container takes the scene's components in the scope's order; the first one missing is the one
// the failed build names, so removing them from the end walks the order.
TEST_F(GameBootstrapperTest, SceneComponentsAreRegisteredInTheirOrder) {
  const std::vector<HierarchyEntry> entries = HierarchyEntries();
  for (size_t present = 0; present < entries.size(); ++present) {
    logs.Clear();
    GameBootstrapper* built = BuildGameScene(present);
    EXPECT_FALSE(built->built()) << entries[present].typeName;
    EXPECT_TRUE(logs.ContainsSubstring(engine::LogType::Error, std::string("expected exactly one ") +
                                                                   entries[present].typeName + " in scene"))
        << "with the first " << present << " present";
    const std::vector<engine::GameObject*> roots = engine::SceneManager::GetActiveScene()->GetRootGameObjects();
    for (engine::GameObject* root : roots) engine::Object::DestroyImmediate(root);
  }
}

// ---- the registration hook ----

TEST_F(GameBootstrapperTest, TheCountersOtherThanCrystalsTheCountdownAndTheResultWindowsStartHidden) {
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  EXPECT_TRUE(money->gameObject()->activeSelf());
  EXPECT_TRUE(healthDisplay->gameObject()->activeSelf());
  EXPECT_TRUE(experienceDisplay->gameObject()->activeSelf());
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
  experience.Setup(0, 40);

  experience.SetCurrentValue(25);
  EXPECT_FALSE(upgradesWindow->IsOpened());
  EXPECT_FLOAT_EQ(experienceDisplay->EndValue(), 25);
  EXPECT_FLOAT_EQ(experienceDisplay->MaxValue(), 40);

  experience.SetCurrentValue(40);
  EXPECT_TRUE(upgradesWindow->IsOpened());
  EXPECT_FLOAT_EQ(experienceDisplay->EndValue(), 40);
}

TEST_F(GameBootstrapperTest, TheDebugSwitchMarksEveryListedBuildingAndItsZoneUnlockedAndBought) {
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
  struct Seen {
    bool run = false;
    std::string moneyText;
    bool weaponSelected = false;
    engine::Transform* cameraTarget = nullptr;
    engine::Vector3 experienceScale;
  };
  Seen atHeroInjection;
  Seen atWeaponSelection;
  HeroProbe::onInjected = [&] {
    atHeroInjection = {true, money->ValueDisplay()->text(), engine::PlayerPrefs::HasKey("Current_Weapon"),
                       mainCamera->follow(), experienceDisplay->RegularScale()};
  };
  store->onWrite = [&](std::string_view key) {
    if (key != "Current_Weapon") return;
    atWeaponSelection = {true, money->ValueDisplay()->text(), true, mainCamera->follow(), experienceDisplay->RegularScale()};
  };
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  PlayerUnit* hero = scope->PlayerUnit();

  // 1. the hero first: nothing after it has happened yet.
  ASSERT_TRUE(atHeroInjection.run);
  EXPECT_EQ(atHeroInjection.moneyText, "");
  EXPECT_FALSE(atHeroInjection.weaponSelected);
  EXPECT_EQ(atHeroInjection.cameraTarget, nullptr);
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
  EXPECT_EQ(mainCamera->GetComponent<engine::FollowOffset>()->followOffset(), engine::Vector3(0, 12, -9));
  EXPECT_FALSE(demonstrationCamera->gameObject()->activeSelf());
  // 6. idle, entered without a state change.
  auto& game = Container().Resolve<Levels::Game>();
  EXPECT_EQ(game.CurrentState(), Levels::Game::State::Idle);
  EXPECT_TRUE(game.StateMachine().IsInState<Levels::States::IdleState>());
  // 7. the skip zone hidden.
  EXPECT_FALSE(Container().Resolve<TowerDefence::Triggers::SkipTimerTrigger>().gameObject()->activeSelf());
  // 11. without stocked warehouses the start-wave zone is hidden at once; 13. under its new root.
  auto& zone = Container().Resolve<TowerDefence::Triggers::TowerDefenceTrigger>();
  EXPECT_FALSE(zone.IsActive());
  EXPECT_FALSE(zone.gameObject()->activeSelf());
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
  for (const std::string& key : store->writes)
    if (key.rfind("Pistol", 0) == 0 || key == "Current_Weapon") weaponWrites.push_back(key);
  EXPECT_EQ(weaponWrites, (std::vector<std::string>{"Pistol_Unlocked", "Pistol_IsPurchased", "Current_Weapon"}));
}

TEST_F(GameBootstrapperTest, ALaterStartKeepsTheStoredSelection) {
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
  ASSERT_TRUE(scope->built());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Current_Weapon"));
  EXPECT_TRUE(logs.ContainsSubstring(engine::LogType::Error, "no default weapon template"));
}

// ---- the hero template ----

TEST_F(GameBootstrapperTest, AHeroTemplateThatIsNotAPlayerUnitStopsTheStartUpBeforeAnythingChanges) {
  EXPECT_TRUE(engine::SetFieldRef(*playerConfig, "_template", minionTemplate).Ok());
  playerConfig->SetName("Player Config");
  allBuildingsUnlocked = true;
  BuildGameScene();

  EXPECT_FALSE(scope->built());
  EXPECT_TRUE(logs.ContainsSubstring(
      engine::LogType::Error, "the hero template 'Wood Minion' of PlayerConfig 'Player Config' is not a PlayerUnit"));
  EXPECT_TRUE(Heroes().empty());
  EXPECT_TRUE(store->writes.empty());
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
  EXPECT_EQ(cameraTransform->position(), hero + engine::Vector3(0, 12, -9));

  Camera().SetTowerDefenceZoom();
  Tick(1);
  // One ease of ZoomSpeed (1) x 0.25 s toward the tower-defence preset.
  const engine::Vector3 offset = mainCamera->GetComponent<engine::FollowOffset>()->followOffset();
  EXPECT_GT(offset.y, 12);
  EXPECT_LT(offset.y, 20);

  engine::Transform* point = engine::GameObject::Create("Shown Point")->transform();
  CameraService::DemonstrationRequest request;
  request.Transform = point;
  request.ShowTime = 1;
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
  EXPECT_FALSE(input.IsInputEnabled());
  Tick(2);
  Camera().ShowAsync(second, lifetime.Token(), 2).Forget();
  EXPECT_EQ(Camera().DemonstrationCount(), 2);
  Tick(4);
  EXPECT_EQ(Camera().DemonstrationCount(), 1);
  EXPECT_FALSE(input.IsInputEnabled());
  EXPECT_TRUE(input.IsBlocked(InputBlocker::CameraDemonstration));
  Tick(6);
  EXPECT_EQ(Camera().DemonstrationCount(), 0);
  EXPECT_TRUE(input.IsInputEnabled());
}

TEST_F(GameBootstrapperTest, OnlyTheCameraSwitchIsClearedWhenTheLastDemonstrationEnds) {
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  IInputService& input = Input();
  input.DisableInput(InputBlocker::MessageWindow);
  engine::CancellationTokenSource lifetime;
  Camera().ShowAsync(engine::GameObject::Create("Point")->transform(), lifetime.Token(), 0.5f).Forget();
  Tick(8);
  EXPECT_EQ(Camera().DemonstrationCount(), 0);
  EXPECT_FALSE(input.IsBlocked(InputBlocker::CameraDemonstration));
  EXPECT_FALSE(input.IsInputEnabled());
}

// ---- destruction ----

TEST_F(GameBootstrapperTest, OnceDestroyedTheScopeHearsNeitherTheCameraNorTheHero) {
  BuildGameScene();
  ASSERT_TRUE(scope->built());
  Abilities::Experience& experience = scope->PlayerUnit()->Experience();
  const engine::Ref<GameBootstrapper> destroyed(scope);
  engine::Object::Destroy(scope->gameObject());
  Tick(1);
  EXPECT_EQ(destroyed.Get(), nullptr);

  // The camera service is the application's and carries on without the scene's input.
  engine::CancellationTokenSource lifetime;
  Camera().ShowAsync(engine::GameObject::Create("Point")->transform(), lifetime.Token(), 0.5f).Forget();
  Tick(8);
  EXPECT_EQ(Camera().DemonstrationCount(), 0);
  experience.Setup(1, 1);
  EXPECT_FALSE(upgradesWindow->IsOpened());
}

}  // namespace
}  // namespace Scripts::Core
