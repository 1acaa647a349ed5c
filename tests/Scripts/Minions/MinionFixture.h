/*
 * Prepares a small level around one wood worker and gives the tests helpers to run it and to count
 * where the items are. The constructor makes the ground, the waiting point, the sources container
 * and the worker template. A test then adds a warehouse and trees, and calls Spawn last, which
 * marks the worker as bought, builds the scope if needed and starts recording state changes. The
 * parts find each other through shared strings and numbers: asset ids, template ids, the resource
 * type and the source layer.
 */
#pragma once
// A level scene with a navigation mesh built here: a wood warehouse of the shipped view, trees of the
// shipped axe and wood item, a waiting point and a wood worker template whose bought flag and level
// live in the test's store. Workers are made by the minions container, as the game scope makes them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/SphereCollider.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Buildings/Warehouses/WarehouseConfig.h"
#include "Scripts/Buildings/Warehouses/WarehouseView.h"
#include "Scripts/Minions/MinionDropResourcePoints.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerInventoryConfig.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Minions/MinionAwaitingPoints.h"
#include "Scripts/Minions/Minion_Config.h"
#include "Scripts/Minions/MinionsContainer.h"
#include "Scripts/Minions/States/AwaitResourcesState.h"
#include "Scripts/Minions/States/GatherResourcesState.h"
#include "Scripts/Minions/States/TransportResourcesState.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/Sources/SourceView.h"
#include "Scripts/Sources/SourcesContainer.h"
#include "Scripts/UI/UiPlayerResources.h"
#include "Scripts/Units/UnitAgent.h"
#include "tests/Scripts/Levels/LevelFlowFixture.h"

namespace Scripts::Minions::Testing {

using engine::Vector3;
using States::AwaitResourcesState;
using States::GatherResourcesState;
using States::TransportResourcesState;

// MakeTree puts the trees on this layer and the worker's config gets the mask 1 << 8 = 256. Both
// must use the same constant, or the trees fall outside the mask.
inline constexpr int kSourceLayer = 8;

// Distance on the ground plane, with height left out: {0, 0, 0} and {3, 7, 4} are 5 apart.
inline float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class MinionTest : public Levels::Testing::LevelFlowTest {
 public:
  static constexpr float kDt = 0.05f;
  static inline const Vector3 kWaitingPoint{4, 0, 0};
  static inline const Vector3 kWarehousePosition{12, 0, 0};

  MinionTest() {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    // The box is 1 unit thick, so a centre at -0.5 puts its top at y = 0, the height of the
    // waiting point. It reaches 30 units from the origin along x and z, and trees have to stand
    // within that.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::NavMeshSourceBox>()->SetSize({60, 1, 60});
    engine::GameObject::Create("Surface")->AddComponent<engine::NavMeshSurface>();

    minionKey = AddSaveKey("Wood_Minion");
    wait = engine::GameObject::Create("Wood Waiting Point");
    wait->transform()->SetPosition(kWaitingPoint);
    EXPECT_TRUE(engine::SetFieldRef(*awaitingPoints, "_woodMinionAwaitingPoint", wait->transform()).Ok());
    sources = engine::GameObject::Create("Sources")->AddComponent<Sources::SourcesContainer>();
    // Made before the template, since the level list in MakeTemplate refers to these two stacks by
    // their asset ids.
    stackLevels = {Stack("minion stack 1", 3), Stack("minion stack 2", 5)};
    minionTemplate = MakeTemplate();
    // The id here must match the one MakeTemplate passes to CreateTemplate.
    SetSetting("_minionTemplates", R"({"_woodMinion":{"template":"template.test.minion.wood"}})");
  }

  void RegisterMore(engine::ContainerBuilder& builder) override {
    // This is the same object whose source list MakeTree rewrites, so the scope and the fixture
    // share one set of trees.
    builder.RegisterInstance(sources);
    builder.RegisterInstance(std::make_shared<UI::UiPlayerResources>(nullptr, nullptr, nullptr, nullptr));
  }

  // With a width of 1 the height is the number of slots, 3 or 5, that the tests expect. The
  // database takes over the config, and the returned pointer is only borrowed.
  Idler::IdlerInventoryConfig* Stack(const std::string& id, int height) {
    auto config = std::make_unique<Idler::IdlerInventoryConfig>();
    EXPECT_TRUE(engine::SetField(*config, "_maxHeight", std::to_string(height)).Ok());
    EXPECT_TRUE(engine::SetField(*config, "_maxWidth", "1").Ok());
    EXPECT_TRUE(engine::SetField(*config, "_applyWiggle", "false").Ok());
    return world.Service<engine::AssetDatabase>().Add(id, std::move(config)).Get();
  }

  // Levels of 3 and 5 slots at speeds 4 and 6.
  Minion* MakeTemplate() {
    auto& assets = world.Service<engine::AssetDatabase>();
    config = assets.Add("wood minion", std::make_unique<Minion_Config>()).Get();
    // The worker, the warehouse and the trees all store 1 here, so that they deal in the same
    // resource.
    EXPECT_TRUE(engine::SetField(*config, "_resourceType", "1").Ok());
    EXPECT_TRUE(engine::SetField(*config, "_enemiesMask", std::to_string(1 << kSourceLayer)).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*config, "_saveKey", minionKey).Ok());
    EXPECT_TRUE(engine::SetField(*config, "_minionLevels",
                                 R"([{"_speed":4,"_inventoryConfig":{"asset":"minion stack 1"}},)"
                                 R"({"_speed":6,"_inventoryConfig":{"asset":"minion stack 2"}}])")
                    .Ok());

    engine::GameObject* go = assets.CreateTemplate("template.test.minion.wood", "Wood Minion");
    auto* minion = go->AddComponent<Minion>();
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    // At 40 units per second squared the agent reaches its first speed of 4 in 0.1 s, two frames
    // of kDt, so starting up hardly affects travel times.
    agent->SetAcceleration(40);
    auto* views = go->AddComponent<Units::Base::UnitViewManager>();
    EXPECT_TRUE(engine::SetField(*views, "_findViewInChildren", "true").Ok());
    engine::GameObject* view = engine::GameObject::Create("View", go->transform());
    view->AddComponent<Units::Base::UnitView>();
    engine::GameObject::Create("Hand", view->transform())->AddComponent<Weapons::WeaponPoint>();
    auto* stack = engine::GameObject::Create("Stack", go->transform())->AddComponent<Idler::IdlerInventoryPoint>();
    EXPECT_TRUE(engine::SetFieldRef(*minion, "_config", config).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*minion, "_viewManager", views).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*minion, "_navigationAgent", agent).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*minion, "_inventoryPoint", stack).Ok());
    return minion;
  }

  // A wood warehouse of the shipped view; built (stock made, drop zone assigned) unless said not.
  Buildings::Warehouses::Warehouse* MakeWarehouse(int capacity, bool built = true) {
    auto& assets = world.Service<engine::AssetDatabase>();
    auto* level = assets.Add("wood warehouse 1", std::make_unique<Buildings::Warehouses::WarehouseConfig>()).Get();
    EXPECT_TRUE(engine::SetField(*level, "_resourceSettings",
                                 R"({"_maxValue":)" + std::to_string(capacity) + R"(,"_defaultValue":0})")
                    .Ok());
    EXPECT_TRUE(engine::SetField(*level, "_viewTemplate", R"({"template":"template.view.warehouse.wood"})").Ok());
    engine::GameObject* go = engine::GameObject::Create("Wood Warehouse");
    // The object stays inactive until its fields are filled, so whatever runs on activation finds
    // the warehouse complete. MakeTree does the same.
    go->SetActive(false);
    go->transform()->SetPosition(kWarehousePosition);
    warehouse = go->AddComponent<Buildings::Warehouses::Warehouse>();
    EXPECT_TRUE(engine::SetField(*warehouse, "_resourceType", "1").Ok());
    EXPECT_TRUE(engine::SetFieldRef(*warehouse, "_saveKey", AddSaveKey("Wood_Warehouse")).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*warehouse, "_warehouseLevels", {level}).Ok());
    go->SetActive(true);
    EXPECT_TRUE(engine::SetFieldRefs(*buildings, "_buildings", {warehouse}).Ok());
    // An unbuilt warehouse is still listed among the buildings; it has just not been initialized,
    // and a test may do that itself later.
    if (built) warehouse->Initialize();
    return warehouse;
  }

  // A tree with `drops` hittable stages past the intact one, one wood item each; it does not regrow.
  Sources::Source* MakeTree(const Vector3& position, int drops) {
    engine::GameObject* go = engine::GameObject::Create("Tree " + std::to_string(trees.size() + 1));
    go->SetActive(false);
    go->SetLayer(kSourceLayer);
    go->transform()->SetPosition(position);
    auto* source = go->AddComponent<Sources::Source>();
    auto* collider = go->AddComponent<engine::SphereCollider>();
    collider->SetIsTrigger(true);
    collider->SetRadius(0.6f);
    collider->SetCenter({0, 1, 0});
    EXPECT_TRUE(engine::SetField(*source, "_resourceType", "1").Ok());
    EXPECT_TRUE(engine::SetField(*source, "_toolTemplate", R"({"template":"template.tool.axe"})").Ok());
    EXPECT_TRUE(engine::SetFieldRef(*source, "_collider", collider).Ok());
    EXPECT_TRUE(engine::SetField(*source, "_regenerationTime", "1000").Ok());
    std::vector<engine::Object*> stages;
    // The bound is inclusive because stage 0 is the intact tree and drops nothing: drops = 4 makes
    // five stages, four of them with an item.
    for (int i = 0; i <= drops; ++i) {
      engine::GameObject* stageObject = engine::GameObject::Create("Stage " + std::to_string(i), go->transform());
      auto* stage = stageObject->AddComponent<Sources::SourceView>();
      if (i > 0) {
        EXPECT_TRUE(
            engine::SetField(*stage, "_dropDatas", R"([{"_idlerItemTemplate":{"template":"template.item.wood"}}])").Ok());
      }
      stages.push_back(stage);
    }
    EXPECT_TRUE(engine::SetFieldRefs(*source, "_sourceViews", stages).Ok());
    go->SetActive(true);
    source->SetHitCount(0);
    source->Unlock();
    // The tween is stopped before the scale is set, or a running one could overwrite it and leave
    // the tree at a partial size.
    engine::Tween::Kill(source->transform());
    source->transform()->SetLocalScale(Vector3::one);
    trees.push_back(source);
    // Replaces the whole list with all the trees made so far, so trees may be added one at a time.
    EXPECT_TRUE(engine::SetFieldRefs(*sources, "_sources", trees).Ok());
    return source;
  }

  // Bought, then made by the container the game scope builds.
  Minion* Spawn() {
    // The purchase has to be stored first, since the container returns null for a worker that is
    // not bought. A second Spawn in one test also gives null, as there is one worker per resource.
    Progression::GameProgression::SetPurchased(*minionKey);
    if (!container) Build();
    Minion* minion = Minions().InstantiateMinion(Money::ResourceType::Wood);
    // The subscription starts once the worker exists, so states holds only later changes and not a
    // state entered while it was being made.
    if (minion != nullptr)
      changes = minion->StateMachine().stateChanged().Subscribe(
          [this](engine::IState<Minion>& state) { states.emplace_back(typeid(state)); });
    return minion;
  }

  // Needs the scope, so call Build or Spawn first.
  MinionsContainer& Minions() { return container->Resolve<MinionsContainer>(); }

  void Run(float seconds) {
    // Rounds to the nearest frame count: 0.45 / 0.05 should be 9, but the float quotient may fall
    // just below it, and plain truncation would then lose a frame.
    const int frames = static_cast<int>(std::lround(seconds / kDt));
    for (int i = 0; i < frames; ++i) world.Tick(kDt);
  }

  static int Carried(const Minion* minion) { return minion->Inventory().GetBusySlotsCount(); }
  Vector3 DropPoint(const Vector3& from) const {
    return warehouse->View()->MinionDropResourcePoints()->GetClosestPosition(from);
  }
  float Stock() const { return warehouse->Resource()->CurrentValue(); }
  // In trees from MakeTree each hit stage past the intact one stands for one item, so the sum of
  // hit counts is the number of items dropped. A count set by a test is included as well.
  int Dropped() const {
    int hits = 0;
    for (const engine::Object* tree : trees) hits += static_cast<const Sources::Source*>(tree)->HitCount();
    return hits;
  }
  // Items lying on the ground with their collider on, for the hero's magnet.
  int Loose() const {
    int loose = 0;
    for (const Idler::IdlerItem* item : world.FindObjectsOfType<Idler::IdlerItem>())
      if (item->Collider() && item->Collider()->enabled() && item->transform()->parent() == nullptr) ++loose;
    return loose;
  }

  template <class S>
  static bool In(Minion* minion) {
    return minion->StateMachine().IsInState<S>();
  }

  Progression::SaveKey* minionKey = nullptr;
  Minion_Config* config = nullptr;
  Minion* minionTemplate = nullptr;
  engine::GameObject* wait = nullptr;
  Sources::SourcesContainer* sources = nullptr;
  Buildings::Warehouses::Warehouse* warehouse = nullptr;
  std::vector<Idler::IdlerInventoryConfig*> stackLevels;
  std::vector<engine::Object*> trees;
  // Kept as types, so a test can compare the order of states without holding on to the state
  // objects.
  std::vector<std::type_index> states;
  // Declared after states and so destroyed before it, because the handler appends to that vector.
  engine::ScopedConnection changes;
};

}  // namespace Scripts::Minions::Testing
