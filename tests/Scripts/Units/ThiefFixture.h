/*
 * Prepares a level whose container is already built when the constructor ends, then lets each test
 * add warehouses and thieves as it needs them. AddWarehouse keeps the level's building list and
 * the resource containers up to date, and MakeThief hands those shared objects to each thief
 * directly instead of through the container. Arrive puts a thief on a slot, Run lets time pass,
 * and Carried, Stock and stealCount show a theft from the thief's side, the warehouse's side and
 * the event's side.
 */
#pragma once
// A level scene with warehouses that thieves can rob (slots, item template, shake count), one exit,
// a stealing-arrow template and thieves made as the factory makes them (injected, then initialised).
// Without a navigation mesh the thieves do not walk: tests move them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Rendering/Renderer.h"
#include "Scripts/Abilities/Speed.h"
#include "Scripts/Attacks/Visitors/UnitAttackVisitor.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Core/Components/VisibleStatusCallbacks.h"
#include "Scripts/HitMessages/HitMessage.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerInventoryConfig.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Progression/EventsHolder.h"
#include "Scripts/UI/UiEnemyHealthDisplay.h"
#include "Scripts/UI/UiPlayerResources.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/Enemies/EnemyAnimator.h"
#include "Scripts/Units/Enemies/Impacts/EnemyImpactsManager.h"
#include "Scripts/Units/Enemies/StolenResources.h"
#include "Scripts/Units/EnemyDirectionArrowVisible.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Enemies/EnemyArrivalPoints.h"
#include "Scripts/Units/Enemies/States/FindResourcesState.h"
#include "Scripts/Units/Enemies/States/RunAwayState.h"
#include "Scripts/Units/Enemies/States/StealResourcesState.h"
#include "Scripts/Units/Spawner/EnemyRunAwayPoints.h"
#include "Scripts/Units/UnitLookAt.h"
#include "tests/Scripts/Levels/LevelFlowFixture.h"

namespace Scripts::Units::Testing {

using Enemies::EnemyArrivalPoints;
using Enemies::UnitArrivalPoint;
using Enemies::States::FindResourcesState;
using Enemies::States::RunAwayState;
using Enemies::States::StealResourcesState;
using engine::Vector3;

// Answers the thief's questions from public fields instead of the warehouse's own data, so a test
// can change or clear them at any time. The references do not keep their objects alive.
class ThiefWarehouse : public Buildings::Warehouses::Warehouse {
 public:
  EnemyArrivalPoints* GetEnemyArrivalPoints() const override { return points.Get(); }
  Idler::IdlerItem* GetIdlerItemTemplate() const override { return itemTemplate.Get(); }
  // Counts the call and does not pass it to the base class, so nothing in the view moves.
  void ShakeView(const Animations::ShakeSettings&) override { ++shakes; }

  engine::Ref<EnemyArrivalPoints> points;
  engine::Ref<Idler::IdlerItem> itemTemplate;
  int shakes = 0;
};

class ThiefTest : public Levels::Testing::LevelFlowTest {
 protected:
  // Exact in binary, so that timers fire on known frames.
  static constexpr float kDt = 0.0625f;

  // Everything the container or the thieves will need is made first and Build comes last, so tests
  // of this class do not build the scope themselves.
  ThiefTest() {
    auto& assets = world.Service<engine::AssetDatabase>();
    inventoryConfig = assets.Add("thief stack", std::make_unique<Idler::IdlerInventoryConfig>()).Get();
    enemyConfig = assets.Add("thief", std::make_unique<Base::Configs::EnemyConfig>()).Get();
    // All thieves from MakeThief share this config, and through it one inventory config. A change
    // to either affects every thief in the test.
    EXPECT_TRUE(engine::SetFieldRef(*enemyConfig, "_inventoryConfig", inventoryConfig).Ok());

    engine::Scene* templates = world.CreateHiddenScene("Thief Templates");
    engine::GameObject* itemObject = engine::GameObject::CreateInScene("Crystal Item", templates);
    itemTemplate = itemObject->AddComponent<Idler::IdlerItem>();
    EXPECT_TRUE(engine::SetField(*itemTemplate, "_resourceType", "0").Ok());

    engine::GameObject* arrowObject = engine::GameObject::CreateInScene("Stealing Arrow", templates);
    auto* arrow = arrowObject->AddComponent<Markers::DirectionArrow>();
    engine::GameObject* graphic = engine::GameObject::Create("Graphic", arrowObject->transform());
    EXPECT_TRUE(engine::SetFieldRef(*arrow, "_arrowTransform", graphic->transform()).Ok());
    Markers::Data::MarkerTemplates markerTemplates;
    // Only the warehouse arrow is set in the record; the other marker templates stay at their
    // defaults.
    EXPECT_TRUE(engine::SetFieldRef(markerTemplates, "_warehouseArrowTemplate", arrow).Ok());
    thiefMarkers = std::make_shared<Markers::MarkersManager>(markersRoot, markerTemplates, hero);

    engine::GameObject* exitObject = engine::GameObject::Create("Exit");
    exitObject->transform()->SetPosition(kExit);
    runAwayPoints = engine::GameObject::Create("Run Away Points")->AddComponent<Spawner::EnemyRunAwayPoints>();
    EXPECT_TRUE(engine::SetFieldRefs(*runAwayPoints, "_points", {exitObject->transform()}).Ok());

    // The event is static and outlives the test, while the handler captures this. The scoped
    // connection ends the subscription together with the fixture. The handler ignores which enemy
    // stole, so the count covers all thieves together.
    stealings = Progression::EventsHolder::StealingPerformed().Subscribe([this](EnemyUnit&) { ++stealCount; });
    Build();
  }

  // A built, registered warehouse at position with stock out of 100 and a slot at each offset.
  ThiefWarehouse* AddWarehouse(const Vector3& position, float stock, const std::vector<Vector3>& slotOffsets) {
    // The name is numbered from the list's size before this warehouse is added, so the first is
    // "Warehouse 1".
    engine::GameObject* go = engine::GameObject::Create("Warehouse " + std::to_string(buildingList.size() + 1));
    go->transform()->SetPosition(position);
    auto* warehouse = go->AddComponent<ThiefWarehouse>();
    auto* points = engine::GameObject::Create("Arrival Points", go->transform())->AddComponent<EnemyArrivalPoints>();
    std::vector<engine::Object*> slots;
    for (const Vector3& offset : slotOffsets) {
      engine::GameObject* slot = engine::GameObject::Create("Slot", go->transform());
      // Offsets are relative to the warehouse but the slot is placed in world space: a warehouse
      // at {10, 0, 0} with an offset of {0, 0, 2} gets a slot at {10, 0, 2}.
      slot->transform()->SetPosition(position + offset);
      slots.push_back(slot->AddComponent<UnitArrivalPoint>());
    }
    EXPECT_TRUE(engine::SetFieldRefs(*points, "_arrivalPoints", slots).Ok());
    // The points and the item template are in place before Initialize and before the warehouse is
    // registered, so whoever finds it through the containers finds it complete.
    warehouse->points = points;
    warehouse->itemTemplate = itemTemplate;
    warehouse->Initialize();
    warehouse->Resource()->Setup(stock, 100);
    buildingList.push_back(warehouse);
    // The whole list is written each time, so warehouses added earlier stay in the field beside
    // the new one.
    EXPECT_TRUE(engine::SetFieldRefs(*buildings, "_buildings", buildingList).Ok());
    resourceContainers->Register(warehouse);
    return warehouse;
  }

  // Slots come back in the order in which AddWarehouse created them, so index matches the position
  // in slotOffsets. The index is not checked and must be below the number of offsets.
  UnitArrivalPoint* Slot(const ThiefWarehouse* warehouse, size_t index) const {
    return warehouse->gameObject()->GetComponentsInChildren<UnitArrivalPoint>()[index];
  }

  // dress adds parts to the thief before it is created, as a template would have them.
  EnemyUnit* MakeThief(const Vector3& position,
                       const std::function<void(engine::GameObject*, EnemyUnit*)>& dress = nullptr) {
    engine::GameObject* go = engine::GameObject::Create("Thief " + std::to_string(++thiefCount));
    // The thief stays inactive while parts are added and fields are set, so its Awake meets a
    // complete object.
    go->SetActive(false);
    go->transform()->SetPosition(position);
    auto* enemy = go->AddComponent<EnemyUnit>();
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    go->AddComponent<Scripts::Attacks::Visitors::UnitAttackVisitor>();
    auto* stack = engine::GameObject::Create("Stack", go->transform())->AddComponent<Idler::IdlerInventoryPoint>();
    EXPECT_TRUE(engine::SetFieldRef(*enemy, "_config", enemyConfig).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*enemy, "_navigationAgent", agent).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*enemy, "_inventoryPoint", stack).Ok());
    // The callback runs after the standard parts and fields, so it can replace them as well as add
    // to them, and before activation, so its changes are seen by Awake.
    if (dress) dress(go, enemy);
    go->SetActive(true);
    // Construct supplies what the container would inject and must precede Initialize. It uses the
    // game and settings of the level flow, which is why the constructor has already called Build.
    enemy->Construct(*resourceContainers, *runAwayPoints, *hero, displays, *thiefMarkers, *settings, *game);
    enemy->Initialize();
    return enemy;
  }

  // Seconds are rounded to whole frames: 0.5 s is exactly 8 frames, but 0.1 s is 1.6 and becomes 2
  // frames, or 0.125 s. Multiples of 0.0625 keep the timing exact.
  void Run(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kDt));
    for (int i = 0; i < frames; ++i) world.Tick(kDt);
  }

  // Stands the thief on its slot and lets it start stealing.
  void Arrive(EnemyUnit* thief, const UnitArrivalPoint* slot) {
    // The thief is set exactly on the slot, and the one frame after it lets the thief notice. That
    // frame counts towards any time the test measures.
    thief->transform()->SetPosition(slot->transform()->position());
    world.Tick(kDt);
  }

  // Counts occupied inventory slots, not the amount of the resource taken.
  static int Carried(const EnemyUnit* thief) { return thief->Inventory().GetBusySlotsCount(); }
  static float Stock(const ThiefWarehouse* warehouse) { return warehouse->Resource()->CurrentValue(); }

  static inline const Vector3 kExit{60, 0, 0};

  Idler::IdlerInventoryConfig* inventoryConfig = nullptr;
  Base::Configs::EnemyConfig* enemyConfig = nullptr;
  Idler::IdlerItem* itemTemplate = nullptr;
  Spawner::EnemyRunAwayPoints* runAwayPoints = nullptr;
  std::shared_ptr<Markers::MarkersManager> thiefMarkers;
  UI::UiPlayerResources displays{nullptr, nullptr, nullptr, nullptr};
  // Typed as plain engine objects because that is what SetFieldRefs takes.
  std::vector<engine::Object*> buildingList;
  engine::ScopedConnection stealings;
  int stealCount = 0;
  int thiefCount = 0;
};

}  // namespace Scripts::Units::Testing
