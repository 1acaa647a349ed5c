/*
 * Sets up sieges for tests without real enemies: scene objects are created and their serialized
 * fields filled by hand, then a child container injects them and resolves the siege. The
 * constructor makes the scene, the helpers for presets, settings and stock fill it, and BuildAll
 * then builds both scopes. After that a test moves the hero with Enter and Leave, and time with
 * Step. The siege pointer is null until BuildAll has run.
 */
#pragma once
// The level flow with the start-wave zone, its switch, the siege driver and the siege on top: a child
// scope of the level flow's scope, built as the game scope's build callback sets them up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/References.h"
#include "Engine/Core/Core.h"
#include "Engine/DI/Container.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/Buildings/Base/ResourceContainer.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "tests/Scripts/Buildings/StubContainer.h"
#include "Scripts/Sieges/EnemySiege.h"
#include "Scripts/Sieges/EnemySiegePreset.h"
#include "Scripts/Sieges/InvokeEnemySiege.h"
#include "Scripts/TowerDefence/Triggers/SetTowerDefenceTriggerActive.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"
#include "Scripts/UI/UiSiegeCompletedWindow.h"
#include "Scripts/Units/Spawner/EnemySpawnPoints.h"
#include "Scripts/Units/Spawner/SpawnPointKey.h"
#include "Scripts/Units/Spawner/UnitSpawnPoint.h"
#include "tests/Scripts/Levels/LevelFlowFixture.h"

namespace Scripts::Sieges::Testing {

// A stock-holding building that is not a warehouse.
class TestMine : public Buildings::Testing::StubContainer {};

class SiegeFlowTest : public Levels::Testing::LevelFlowTest {
 protected:
  SiegeFlowTest() {
    auto& assets = world.Service<engine::AssetDatabase>();
    // The database takes the key over and northKey is a borrowed pointer. The spawn point and the
    // presets refer to this same key, which ties a preset to its place in the scene.
    northKey = assets.Add("north", std::make_unique<Units::Spawner::SpawnPointKey>()).Get();
    northKey->SetName("North");
    SetSetting("_siegeCompletedMessage", R"({"_title":"Siege repelled","_buttonText":"Claim"})");

    engine::GameObject* zoneObject = engine::GameObject::Create("Start Wave Zone");
    zoneObject->transform()->SetLocalScale({2, 2, 2});
    zoneCollider = zoneObject->AddComponent<engine::BoxCollider>();
    zoneCollider->SetIsTrigger(true);
    label = engine::CreateUIObject("Label", zoneObject->transform())->AddComponent<engine::TextLabel>();
    ring = engine::CreateUIObject("Ring", zoneObject->transform())->AddComponent<engine::Image>();
    zone = zoneObject->AddComponent<TowerDefence::Triggers::TowerDefenceTrigger>();
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_farAwayCenter", zoneObject->transform()).Ok());
    EXPECT_TRUE(engine::SetField(*zone, "_farAwayRadius", "2").Ok());
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_startWaveText", label).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_enterTriggerFill", ring).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_gameSettings", settings).Ok());
    heroCollider = hero->gameObject()->AddComponent<engine::SphereCollider>();
    // The hero starts ten units away from the zone, whose far-away radius is 2, so a test begins
    // with nobody inside.
    hero->transform()->SetPosition({10, 0, 0});

    zoneSwitch = engine::GameObject::Create("Zone Switch")->AddComponent<TowerDefence::Triggers::SetTowerDefenceTriggerActive>();
    driver = engine::GameObject::Create("Siege Driver")->AddComponent<InvokeEnemySiege>();
    demonstrationPoint = engine::GameObject::Create("Demonstration Point")->transform();
    EXPECT_TRUE(engine::SetFieldRef(*driver, "_demonstrationPoint", demonstrationPoint).Ok());

    spawnPoints = engine::GameObject::Create("Spawn Points")->AddComponent<Units::Spawner::EnemySpawnPoints>();
    auto* north = engine::GameObject::Create("North Spawn")->AddComponent<Units::Spawner::UnitSpawnPoint>();
    // A position away from the origin lets a test see that the demonstration point was really
    // moved here.
    north->transform()->SetPosition({10, 0, 20});
    EXPECT_TRUE(engine::SetFieldRef(*north, "_spawnPointKey", northKey).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*spawnPoints, "_spawnPoints", {north}).Ok());

    siegeWindow = MakeWindow<UI::UiSiegeCompletedWindow>("Siege Window");
  }

  // A siege preset of waves with these start delays, each without enemies; its countdown is exactly
  // `cooldown` seconds and its window pays `reward` crystals.
  EnemySiegePreset* AddPreset(const std::string& id, const std::vector<float>& waveDelays, float cooldown = 2,
                              int reward = 50) {
    auto preset = std::make_unique<EnemySiegePreset>();
    // Builds the JSON by hand: delays of 0.5 and 3 give
    // [{"_startWaveDelay":0.500000,"_enemiesArray":[]},{"_startWaveDelay":3.000000,"_enemiesArray":[]}].
    // No delays give [], a preset without waves.
    std::string waves = "[";
    for (size_t i = 0; i < waveDelays.size(); ++i)
      waves += (i ? "," : "") + std::string(R"({"_startWaveDelay":)") + std::to_string(waveDelays[i]) +
               R"(,"_enemiesArray":[]})";
    waves += "]";
    // Both bounds of the random range are the same, as in [2.000000,2.000000] for 2, so the draw
    // has one possible result and tests can count frames.
    const std::string bounds = "[" + std::to_string(cooldown) + "," + std::to_string(cooldown) + "]";
    EXPECT_TRUE(engine::SetField(*preset, "_randomStartSiegeCooldown", bounds).Ok());
    EXPECT_TRUE(engine::SetField(*preset, "_enemyWaves", waves).Ok());
    EXPECT_TRUE(engine::SetField(*preset, "_reward", R"([{"_resourceType":0,"_amount":)" + std::to_string(reward) + "}]").Ok());
    EXPECT_TRUE(engine::SetFieldRef(*preset, "_enemySpawnPoint", northKey).Ok());
    // The name is set before the move, since the local pointer is empty afterwards. Tests read it
    // to see which preset was chosen.
    preset->SetName(id);
    return world.Service<engine::AssetDatabase>().Add(id, std::move(preset)).Get();
  }
  // Settings entries: each minimum passed count with its preset ids.
  void SetSieges(const std::vector<std::pair<int, std::vector<std::string>>>& entries) {
    // An entry {2, {"siege-late"}} becomes
    // {"_minPassedLevel":2,"_randomSieges":[{"asset":"siege-late"}]}. Presets are named by asset
    // id, so the ids have to match those given to AddPreset.
    std::string json = "[";
    for (size_t i = 0; i < entries.size(); ++i) {
      json += (i ? "," : "") + std::string(R"({"_minPassedLevel":)") + std::to_string(entries[i].first) +
              R"(,"_randomSieges":[)";
      for (size_t j = 0; j < entries[i].second.size(); ++j)
        json += (j ? "," : "") + std::string(R"({"asset":")") + entries[i].second[j] + "\"}";
      json += "]}";
    }
    SetSetting("_enemySieges", json + "]");
  }

  // A built warehouse in the buildings list holding stock out of 100; registered unless asked not to.
  Buildings::Warehouses::Warehouse* AddWarehouse(float stock, bool registered = true) {
    // The list has not grown yet at this point, so the first warehouse gets number 1.
    auto* warehouse = engine::GameObject::Create("Warehouse " + std::to_string(buildingList.size() + 1))
                          ->AddComponent<Buildings::Warehouses::Warehouse>();
    warehouse->Initialize();
    warehouse->Resource()->Setup(stock, 100);
    buildingList.push_back(warehouse);
    // The field is written with the whole list on each call, so warehouses added earlier stay in
    // it.
    EXPECT_TRUE(engine::SetFieldRefs(*buildings, "_buildings", buildingList).Ok());
    // Left unregistered, a warehouse is in the buildings list but not added to the resource
    // containers, so a test can tell the two sources apart.
    if (registered) resourceContainers->Register(warehouse);
    return warehouse;
  }
  // The opposite of an unregistered warehouse: the mine joins the resource containers but is not
  // added to the buildings list.
  TestMine* AddMine(float stock) {
    auto* mine = engine::GameObject::Create("Mine")->AddComponent<TestMine>();
    mine->Initialize();
    mine->Resource()->Setup(stock, 100);
    resourceContainers->Register(mine);
    return mine;
  }

  // The level flow's scope, then this one under it.
  void BuildAll() {
    // This has to come first, because the level flow's container is the parent of the scope built
    // below.
    Build();
    // The game is registered below with a deleter that does nothing. The shared pointer needs one,
    // or closing this scope would delete a game that the other scope still owns.
    engine::ContainerBuilder builder("Siege Scope");
    // The game belongs to the level flow's scope; this scope must see that one, not make its own.
    builder.RegisterInstance(std::shared_ptr<Levels::Game>(game, [](Levels::Game*) {}));
    builder.RegisterInstance(zone);
    builder.RegisterInstance(zoneSwitch);
    builder.RegisterInstance(driver);
    builder.RegisterInstance(spawnPoints);
    builder.RegisterInstance(siegeWindow);
    builder.Register<EnemySiege>(engine::Lifetime::Scoped);
    // The scene objects already exist, so the container does not create them and they have to be
    // injected here by hand. Injection comes before Init and CreateRoot, so that both run on
    // objects that have their services.
    builder.RegisterBuildCallback([this](engine::IObjectResolver& resolver) {
      resolver.Inject(*zone);
      resolver.Inject(*zoneSwitch);
      resolver.Inject(*spawnPoints);
      resolver.Inject(*driver);
      resolver.Inject(*siegeWindow);
      siege = &resolver.Resolve<EnemySiege>();
      zoneSwitch->Init();
      zone->CreateRoot();
    });
    siegeContainer = builder.Build(container);
  }

  // The physics reports the entry in the next frame's fixed step, before the zone's update.
  void Enter() { hero->transform()->SetPosition({0, 0, 0}); }
  // Leaving takes a frame to show, so a test that needs the zone empty steps once before it goes
  // on.
  void Leave() { hero->transform()->SetPosition({10, 0, 0}); }
  // 0.125 is a power of two, so sums of frames carry no rounding: four frames are exactly 0.5 and
  // can be compared with EXPECT_EQ.
  void Step(int frames = 1, float dt = 0.125f) {
    for (int i = 0; i < frames; ++i) world.Tick(dt);
  }

  Units::Spawner::SpawnPointKey* northKey = nullptr;
  TowerDefence::Triggers::TowerDefenceTrigger* zone = nullptr;
  engine::BoxCollider* zoneCollider = nullptr;
  engine::TextLabel* label = nullptr;
  engine::Image* ring = nullptr;
  engine::Collider* heroCollider = nullptr;
  TowerDefence::Triggers::SetTowerDefenceTriggerActive* zoneSwitch = nullptr;
  InvokeEnemySiege* driver = nullptr;
  engine::Transform* demonstrationPoint = nullptr;
  Units::Spawner::EnemySpawnPoints* spawnPoints = nullptr;
  UI::UiSiegeCompletedWindow* siegeWindow = nullptr;
  std::vector<engine::Object*> buildingList;
  // Borrowed from siegeContainer, which resolves it as a scoped service, so it must not be used
  // after that container is gone.
  EnemySiege* siege = nullptr;
  // Declared last, so it is released before the other members here and before those of the level
  // flow's fixture, whose container is its parent.
  std::shared_ptr<engine::Container> siegeContainer;
};

}  // namespace Scripts::Sieges::Testing
