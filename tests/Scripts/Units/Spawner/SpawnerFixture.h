/*
 * Builds a scene in its constructor and leaves all injection to BuildAll, which a test calls
 * before it uses the spawner. BuildAll runs the level flow's Build, then makes a child container
 * that injects the spawn points and the spawner and fills in the factory. Test input goes the
 * other way: Preset writes JSON pieces, Wave joins them into a wave, RunFrames steps time and
 * samples the spawner's count, and Enemies and Kill work on the units that came out. Asset ids
 * such as "north" and "thief" tie the JSON to the objects made in the constructor.
 */
#pragma once
// The level flow's scene with, in a scope under it, a real spawner: its factory, two spawn points
// (north with an arrow trigger), an exit, a stocked warehouse and an enemy-arrow template. Enemies
// are made from a template in a hidden scene; with no navigation mesh they stand where they appear.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/SphereCollider.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Attacks/Visitors/UnitAttackVisitor.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Core/Components/VisibleStatusCallbacks.h"
#include "Scripts/HitMessages/HitMessage.h"
#include "Scripts/Markers/Data/MarkerTemplates.h"
#include "Scripts/UI/UiEnemyHealthDisplay.h"
#include "Scripts/UI/UiPlayerResources.h"
#include "Scripts/Units/ArrowTriggers/SpawnPointArrowTrigger.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/Enemies/EnemyAnimator.h"
#include "Scripts/Units/Enemies/Impacts/EnemyImpactsManager.h"
#include "Scripts/Units/EnemyDirectionArrowVisible.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Spawner/EnemyFactory.h"
#include "Scripts/Units/Spawner/EnemyRunAwayPoints.h"
#include "Scripts/Units/Spawner/EnemySpawnPoints.h"
#include "Scripts/Units/Spawner/EnemySpawner.h"
#include "Scripts/Units/Spawner/SpawnPointKey.h"
#include "Scripts/Units/Spawner/UnitSpawnPoint.h"
#include "tests/Scripts/Levels/LevelFlowFixture.h"

namespace Scripts::Units::Spawner::Testing {

// One tower-defence preset as JSON: each group entry is a config id and its count.
inline std::string Preset(const std::vector<std::pair<std::string, int>>& group, float cooldown, float delayNext,
                          const std::string& spawnPoint = "north") {
  // The floats go through std::to_string, which writes six decimals, so a cooldown of 0.5 becomes
  // 0.500000. Ids are inserted unescaped and must hold no quotes or backslashes.
  std::string json = R"({"_spawnCooldown":)" + std::to_string(cooldown) + R"(,"_delayToStartNextEnemiesPreset":)" +
                     std::to_string(delayNext) + R"(,"_enemyGroup":[)";
  // The comma goes in front of every entry but the first, so two entries get one comma and an
  // empty group gives a valid empty array.
  for (size_t i = 0; i < group.size(); ++i)
    json += (i ? "," : "") + std::string(R"({"_enemyConfig":{"asset":")") + group[i].first + R"("},"_count":)" +
            std::to_string(group[i].second) + "}";
  return json + R"(],"_spawnPoint":{"asset":")" + spawnPoint + "\"}}";
}

// The raw pointers are plain views: keys and configs belong to the asset database once added, and
// the factory belongs to the container held in spawnerContainer.
class SpawnerTest : public Levels::Testing::LevelFlowTest {
 protected:
  SpawnerTest() {
    // The hidden scene has to exist before the configs, because MakeEnemyTemplate puts its objects
    // into it.
    templates = world.CreateHiddenScene("Spawner Templates");
    northKey = AddKey("north");
    southKey = AddKey("south");
    thief = AddConfig("thief", MakeEnemyTemplate("Thief"));
    brute = AddConfig("brute", MakeEnemyTemplate("Brute"));

    spawnPoints = engine::GameObject::Create("Spawn Points")->AddComponent<EnemySpawnPoints>();
    north = MakeSpawnPoint("North Spawn", northKey, {0, 0, 20});
    south = MakeSpawnPoint("South Spawn", southKey, {0, 0, -20});
    // The arrow point is a child of the north spawn point and stands 5 beyond it, at z 25 against
    // z 20.
    northArrowPoint = engine::GameObject::Create("North Gate", north->transform())->transform();
    northArrowPoint->SetPosition({0, 0, 25});
    EXPECT_TRUE(engine::SetFieldRef(*north, "_arrowPoint", northArrowPoint).Ok());
    engine::GameObject* triggerObject = engine::GameObject::Create("North Arrow Trigger");
    // The sphere is centred on the north spawn point. With radius 5 it covers z 15 to z 25 on the
    // axis, so it just reaches the arrow point.
    triggerObject->transform()->SetPosition({0, 0, 20});
    northSphere = triggerObject->AddComponent<engine::SphereCollider>();
    northSphere->SetIsTrigger(true);
    northSphere->SetRadius(5);
    northTrigger = triggerObject->AddComponent<ArrowTriggers::SpawnPointArrowTrigger>();
    // Trigger and spawn point refer to each other, so both must exist before either field is set.
    EXPECT_TRUE(engine::SetFieldRef(*northTrigger, "_unitSpawnPoint", north).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*north, "_arrowTrigger", northTrigger).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*spawnPoints, "_spawnPoints", {north, south}).Ok());

    runAwayPoints = engine::GameObject::Create("Exits")->AddComponent<EnemyRunAwayPoints>();
    engine::Transform* exit = engine::GameObject::Create("Exit")->transform();
    exit->SetPosition({50, 0, 0});
    EXPECT_TRUE(engine::SetFieldRefs(*runAwayPoints, "_points", {exit}).Ok());

    warehouse = engine::GameObject::Create("Warehouse")->AddComponent<Buildings::Warehouses::Warehouse>();
    // Initialize runs before the resource is touched, the same order as in the thieves' fixture.
    // Setup then gives 50 in stock out of 100.
    warehouse->Initialize();
    warehouse->Resource()->Setup(50, 100);
    resourceContainers->Register(warehouse);

    engine::GameObject* arrowObject = engine::GameObject::CreateInScene("Enemies Arrow", templates);
    auto* arrowTemplate = arrowObject->AddComponent<Markers::DirectionArrow>();
    engine::GameObject* graphic = engine::GameObject::Create("Graphic", arrowObject->transform());
    EXPECT_TRUE(engine::SetFieldRef(*arrowTemplate, "_arrowTransform", graphic->transform()).Ok());
    // Only the enemies' arrow is filled in; the other fields of the record keep their defaults.
    Markers::Data::MarkerTemplates record;
    EXPECT_TRUE(engine::SetFieldRef(record, "_enemiesArrowTemplate", arrowTemplate).Ok());
    spawnerMarkers = std::make_shared<Markers::MarkersManager>(markersRoot, record, hero);

    // The spawner is only created here. It has none of its injected dependencies until BuildAll.
    enemySpawner = engine::GameObject::Create("Enemy Spawner (real)")->AddComponent<EnemySpawner>();
  }

  // The id serves both as the object's name and as its database id, and Preset writes the same
  // string as the spawn point's asset. The returned pointer stays usable because the database
  // takes over the object.
  Units::Spawner::SpawnPointKey* AddKey(const std::string& id) {
    auto key = std::make_unique<SpawnPointKey>();
    key->SetName(id);
    return world.Service<engine::AssetDatabase>().Add(id, std::move(key)).Get();
  }

  // Fields are set while the object is inactive, so that Awake sees them as a loaded template would.
  EnemyUnit* MakeEnemyTemplate(const std::string& name) {
    engine::GameObject* go = engine::GameObject::CreateInScene(name, templates);
    go->SetActive(false);
    auto* enemy = go->AddComponent<EnemyUnit>();
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    EXPECT_TRUE(engine::SetFieldRef(*enemy, "_navigationAgent", agent).Ok());
    go->SetActive(true);
    return enemy;
  }

  // The config holds a reference to the template, not a unit of its own, so one template serves
  // every enemy made from that config.
  Base::Configs::EnemyConfig* AddConfig(const std::string& id, Base::Unit* unitTemplate) {
    auto config = std::make_unique<Base::Configs::EnemyConfig>();
    config->SetName(id);
    EXPECT_TRUE(engine::SetFieldRef(*config, "_template", unitTemplate).Ok());
    return world.Service<engine::AssetDatabase>().Add(id, std::move(config)).Get();
  }

  // Unlike in MakeEnemyTemplate, the object is not made inactive first, so the key is set on a
  // component that is already live.
  UnitSpawnPoint* MakeSpawnPoint(const std::string& name, SpawnPointKey* key, const engine::Vector3& position) {
    auto* point = engine::GameObject::Create(name)->AddComponent<UnitSpawnPoint>();
    point->transform()->SetPosition(position);
    EXPECT_TRUE(engine::SetFieldRef(*point, "_spawnPointKey", key).Ok());
    return point;
  }

  // The level flow's scope, then the spawner's under it.
  void BuildAll() {
    // Build has to come first, because the scope below shares its game and takes its container as
    // parent.
    Build();
    // The game is registered through a shared pointer with an empty deleter, so releasing this
    // scope does not delete an object that the level flow owns.
    engine::ContainerBuilder builder("Spawner Scope");
    // Scoped types would be made again in this scope; the game must be the level flow's.
    builder.RegisterInstance(std::shared_ptr<Levels::Game>(game, [](Levels::Game*) {}));
    builder.RegisterInstance(enemySpawner);
    builder.RegisterInstance(spawnPoints);
    builder.RegisterInstance(runAwayPoints);
    builder.RegisterInstance(spawnerMarkers);
    // Four null displays satisfy the dependency without any interface objects in the scene.
    builder.RegisterInstance(std::make_shared<UI::UiPlayerResources>(nullptr, nullptr, nullptr, nullptr));
    // Scoped means one factory for this container, so the pointer kept in the factory field is the
    // same instance that other users in the scope receive.
    builder.Register<EnemyFactory>(engine::Lifetime::Scoped);
    // The callback runs while the container is being built, so both components are injected and
    // the factory is set by the time BuildAll returns. The spawn points are injected before the
    // spawner.
    builder.RegisterBuildCallback([this](engine::IObjectResolver& resolver) {
      resolver.Inject(*spawnPoints);
      resolver.Inject(*enemySpawner);
      factory = &resolver.Resolve<EnemyFactory>();
    });
    spawnerContainer = builder.Build(container);
  }

  // Joins finished presets into one JSON array: two presets give [a,b], and an empty list gives
  // []. A string that cannot be read into the field fails the expectation but still returns a
  // wave, which the caller owns.
  std::unique_ptr<TowerDefence::Waves::TowerDefenceEnemyWave> Wave(const std::vector<std::string>& presets) {
    std::string json = "[";
    for (size_t i = 0; i < presets.size(); ++i) json += (i ? "," : "") + presets[i];
    auto wave = std::make_unique<TowerDefence::Waves::TowerDefenceEnemyWave>();
    EXPECT_TRUE(engine::SetField(*wave, "_enemiesArray", json + "]").Ok());
    return wave;
  }

  // Spawned-so-far after each frame.
  std::vector<int> RunFrames(int frames) {
    std::vector<int> counts;
    for (int i = 0; i < frames; ++i) {
      Tick();
      counts.push_back(enemySpawner->SpawnedEnemiesCount());
    }
    return counts;
  }

  // The live enemies, oldest first.
  static std::vector<EnemyUnit*> Enemies() {
    // The list holds weak references, so those whose enemy is already gone are skipped. The result
    // is a snapshot and must be taken again after enemies die or appear.
    std::vector<EnemyUnit*> enemies;
    for (const engine::Ref<EnemyUnit>& ref : EnemyUnit::AllEnemies())
      if (EnemyUnit* enemy = ref.Get()) enemies.push_back(enemy);
    return enemies;
  }
  // Sets the health to zero instead of destroying the object, so that what follows is the enemy's
  // own reaction to running out of health.
  static void Kill(EnemyUnit* enemy) { enemy->Health().SetCurrentValue(0); }

  engine::Scene* templates = nullptr;
  SpawnPointKey* northKey = nullptr;
  SpawnPointKey* southKey = nullptr;
  Base::Configs::EnemyConfig* thief = nullptr;
  Base::Configs::EnemyConfig* brute = nullptr;
  EnemySpawnPoints* spawnPoints = nullptr;
  UnitSpawnPoint* north = nullptr;
  UnitSpawnPoint* south = nullptr;
  engine::Transform* northArrowPoint = nullptr;
  engine::SphereCollider* northSphere = nullptr;
  ArrowTriggers::SpawnPointArrowTrigger* northTrigger = nullptr;
  EnemyRunAwayPoints* runAwayPoints = nullptr;
  Buildings::Warehouses::Warehouse* warehouse = nullptr;
  std::shared_ptr<Markers::MarkersManager> spawnerMarkers;
  EnemySpawner* enemySpawner = nullptr;
  // Null until BuildAll, and valid only as long as spawnerContainer holds the scope.
  EnemyFactory* factory = nullptr;
  // Declared last and therefore released first, while spawnerMarkers and the members of the base
  // class still exist.
  std::shared_ptr<engine::Container> spawnerContainer;
};

}  // namespace Scripts::Units::Spawner::Testing
