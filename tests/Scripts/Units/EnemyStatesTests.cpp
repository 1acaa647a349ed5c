/*
 * Leads thieves through their three states: finding a container, stealing from it and running
 * away. A thief claims an arrival slot while it walks, gives it up on arrival, then takes one item
 * every half second until its stack is full or the container is empty. Stock changes, made by
 * thefts or directly by a test, send it on to another container, away, or back again. The tests
 * also check when the level reports that its resources ran out, which counts carried items
 * differently in idle and in tower defence.
 */
#include <gtest/gtest.h>

#include "Engine/Content/Instantiate.h"
#include "tests/Scripts/Buildings/StubContainer.h"
#include "Engine/Physics/CharacterController.h"

#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "tests/Scripts/Units/ThiefFixture.h"

namespace Scripts::Units::Testing {
namespace {

TEST_F(ThiefTest, AThiefClaimsASlotStealsEveryHalfSecondAndRunsOnceItsStackIsFull) {
  ThiefWarehouse* warehouse = AddWarehouse({0, 0, 0}, 20, {{2, 0, 0}});
  EnemyUnit* thief = MakeThief({10, 0, 0});
  UnitArrivalPoint* slot = Slot(warehouse, 0);
  ASSERT_TRUE(thief->StateMachine().IsInState<FindResourcesState>());
  EXPECT_EQ(thief->TargetResourceContainer(), warehouse);
  EXPECT_EQ(slot->CurrentUnit(), thief);
  EXPECT_EQ(thief->Speed().CurrentValue(), 100);

  // Arrive() replaces the walk, so the steal timer can be measured from here.
  Arrive(thief, slot);
  ASSERT_TRUE(thief->StateMachine().IsInState<StealResourcesState>());
  EXPECT_TRUE(slot->IsEmpty()) << "a slot is held only while walking to it";
  EXPECT_TRUE(thief->LookAt()->IsEnabled());

  // No theft has happened at 0.4375 s and the first one has at 0.5 s, so the thief waits a full
  // interval before it takes anything.
  Run(0.4375f);
  EXPECT_EQ(stealCount, 0);
  Run(0.0625f);
  EXPECT_EQ(stealCount, 1);
  EXPECT_EQ(Stock(warehouse), 19);
  EXPECT_EQ(Carried(thief), 1);
  EXPECT_EQ(thief->StolenResources().StolenResourcesList().size(), 1u);
  EXPECT_EQ(warehouse->shakes, 1);
  EXPECT_FLOAT_EQ(thief->Speed().CurrentValue(), 75) << "the first theft slows the thief";
  EXPECT_FLOAT_EQ(thief->NavigationAgent()->speed(), 75);
  ASSERT_TRUE(thief->HasDirectionArrow());
  Markers::DirectionArrow* arrow = thief->DirectionArrow();

  // The total is now 5 s, or ten intervals of half a second: ten items have moved from the stock
  // of 20 to the thief, and the full stack sends it running.
  Run(4.5f);
  EXPECT_EQ(stealCount, 10);
  EXPECT_EQ(Stock(warehouse), 10);
  EXPECT_EQ(Carried(thief), 10);
  EXPECT_TRUE(thief->StateMachine().IsInState<RunAwayState>());
  EXPECT_FLOAT_EQ(thief->Speed().CurrentValue(), 75) << "later thefts do not slow it again";
  EXPECT_EQ(thief->Speed().SpeedModifiers().size(), 1u);
  EXPECT_EQ(thief->DirectionArrow(), arrow) << "later thefts give no second arrow";
}

TEST_F(ThiefTest, AnItemTheFullStackRefusesStaysWithTheContainer) {
  ThiefWarehouse* warehouse = AddWarehouse({0, 0, 0}, 20, {{2, 0, 0}});
  EnemyUnit* thief = MakeThief({10, 0, 0});
  // Its back is full already, with nothing it stole.
  for (int i = 0; i < 100; ++i) {
    Idler::IdlerItem* item = engine::Instantiate(itemTemplate, Vector3{10, 1, 0}, engine::Quaternion::identity);
    if (thief->Inventory().TryPopulate(item, 0)) continue;
    engine::Object::DestroyImmediate(item->gameObject());
    break;
  }
  // Counted after the refused filler is gone, so a later difference can only come from the theft
  // itself.
  const size_t items = world.FindObjectsOfType<Idler::IdlerItem>().size();

  Arrive(thief, Slot(warehouse, 0));
  Run(0.5f);
  // The attempt is counted although the stack takes nothing, while the stock stays at 20 and the
  // stolen list stays empty.
  ASSERT_EQ(stealCount, 1);
  EXPECT_EQ(Stock(warehouse), 20);
  EXPECT_TRUE(thief->StolenResources().StolenResourcesList().empty());
  EXPECT_EQ(world.FindObjectsOfType<Idler::IdlerItem>().size(), items) << "nothing left lying in the world";
}

TEST_F(ThiefTest, TheStealCountLastsOverSeveralContainersAndNeverResets) {
  ThiefWarehouse* nearby = AddWarehouse({0, 0, 0}, 4, {{2, 0, 0}});
  ThiefWarehouse* farther = AddWarehouse({0, 0, 30}, 20, {{2, 0, 0}});
  EnemyUnit* thief = MakeThief({5, 0, 0});
  ASSERT_EQ(thief->TargetResourceContainer(), nearby);
  Arrive(thief, Slot(nearby, 0));
  // Four items at half a second each empty the nearer container after 2 s. The extra 0.0625 s
  // leaves time for the change of state.
  Run(2.0625f);
  EXPECT_EQ(Stock(nearby), 0);
  ASSERT_TRUE(thief->StateMachine().IsInState<FindResourcesState>()) << "an emptied container sends it looking";
  EXPECT_EQ(thief->TargetResourceContainer(), farther);

  Arrive(thief, Slot(farther, 0));
  // Five more thefts make 4 + 5 = 9, one short of the limit. The tenth makes it run, and the
  // farther stock is down by six, from 20 to 14. A count that restarted at each container would
  // still be at six.
  Run(2.5f);
  EXPECT_EQ(stealCount, 9);
  EXPECT_TRUE(thief->StateMachine().IsInState<StealResourcesState>());
  Run(0.5f);
  EXPECT_EQ(stealCount, 10);
  EXPECT_EQ(Stock(farther), 14);
  EXPECT_TRUE(thief->StateMachine().IsInState<RunAwayState>());
}

TEST_F(ThiefTest, AContainerEmptiedByAnotherThiefSendsTheStealerOnOrAway) {
  ThiefWarehouse* warehouse = AddWarehouse({0, 0, 0}, 20, {{2, 0, 0}});
  EnemyUnit* thief = MakeThief({5, 0, 0});
  Arrive(thief, Slot(warehouse, 0));
  ASSERT_TRUE(thief->StateMachine().IsInState<StealResourcesState>());

  // The stock is set to zero directly, which stands for another thief taking the rest. One tick
  // must be enough for the stealer to notice.
  warehouse->Resource()->SetCurrentValue(0);
  world.Tick(kDt);
  // Nothing else holds stock, so finding passes straight on to running away.
  EXPECT_TRUE(thief->StateMachine().IsInState<RunAwayState>());
  EXPECT_EQ(thief->StateMachine().GetState<RunAwayState>().Destination(), kExit);
}

TEST_F(ThiefTest, ThievesShareASlotWhenNoneIsFree) {
  ThiefWarehouse* warehouse = AddWarehouse({0, 0, 0}, 20, {{2, 0, 0}, {-2, 0, 0}});
  EnemyUnit* first = MakeThief({5, 0, 0});
  EnemyUnit* second = MakeThief({-5, 0, 0});
  EnemyUnit* third = MakeThief({6, 0, 0});
  // The first thief is 3 units from slot 0 and 7 from slot 1. The second finds its nearest slot,
  // 1, free. The third finds both taken, goes to the nearest one regardless and replaces the first
  // as that slot's current unit.
  EXPECT_EQ(first->StateMachine().GetState<FindResourcesState>().TargetPoint(), Slot(warehouse, 0));
  EXPECT_EQ(second->StateMachine().GetState<FindResourcesState>().TargetPoint(), Slot(warehouse, 1));
  EXPECT_EQ(third->StateMachine().GetState<FindResourcesState>().TargetPoint(), Slot(warehouse, 0));
  EXPECT_EQ(Slot(warehouse, 0)->CurrentUnit(), third);
}

TEST_F(ThiefTest, AThiefWithNothingToStealRunsAndTurnsBackWhenStockReturns) {
  ThiefWarehouse* warehouse = AddWarehouse({0, 0, 0}, 0, {{2, 0, 0}});
  EnemyUnit* thief = MakeThief({5, 0, 0});
  ASSERT_TRUE(thief->StateMachine().IsInState<RunAwayState>());
  EXPECT_FLOAT_EQ(thief->NavigationAgent()->stoppingDistance(), 0);
  Run(1);
  EXPECT_TRUE(thief->StateMachine().IsInState<RunAwayState>());

  // Refilling the stock is enough to turn a running thief around, and 0.1875 s is enough for it to
  // notice.
  warehouse->Resource()->SetCurrentValue(5);
  Run(0.1875f);
  EXPECT_TRUE(thief->StateMachine().IsInState<FindResourcesState>());
  EXPECT_FLOAT_EQ(thief->NavigationAgent()->stoppingDistance(), 0.1f) << "the stopping distance is restored";
}

TEST_F(ThiefTest, AnEmptyHandedThiefAtTheExitEscapesEvenWithStockLeft) {
  ThiefWarehouse* warehouse = AddWarehouse({0, 0, 0}, 0, {{2, 0, 0}});
  EnemyUnit* thief = MakeThief({5, 0, 0});
  std::vector<EnemyUnit*> ranAway;
  // The vector holds plain pointers to a thief that is destroyed soon after. They may be compared
  // by address later but not dereferenced, and the separate Ref is what shows that the thief is
  // gone.
  thief->RanAway.Subscribe([&](EnemyUnit* enemy) { ranAway.push_back(enemy); });
  engine::Ref<EnemyUnit> handle(thief);

  warehouse->Resource()->SetCurrentValue(5);
  // 2.5 units from the exit already counts as having reached it. The new stock would otherwise
  // turn the thief back within the same 0.1875 s, so this shows that escaping comes first.
  thief->transform()->SetPosition(kExit + Vector3(2.5f, 0, 0));
  Run(0.1875f);
  EXPECT_EQ(ranAway, std::vector<EnemyUnit*>{thief});
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_TRUE(EnemyUnit::AllEnemies().empty());
}

TEST_F(ThiefTest, AThiefEscapingWithTheLastItemsLosesThemAndEndsTheStock) {
  ThiefWarehouse* warehouse = AddWarehouse({0, 0, 0}, 2, {{2, 0, 0}});
  EnterTowerDefence();
  int ranOut = 0;
  resourceContainers->ResourcesRanOut.Subscribe([&] { ++ranOut; });
  EnemyUnit* thief = MakeThief({5, 0, 0});
  Arrive(thief, Slot(warehouse, 0));
  // Two thefts take 1 s and empty the warehouse, so the thief runs with room left in its stack.
  Run(1.0625f);
  ASSERT_EQ(Stock(warehouse), 0);
  ASSERT_TRUE(thief->StateMachine().IsInState<RunAwayState>());
  EXPECT_EQ(ranOut, 0) << "the items on a living thief still count";

  std::vector<Idler::IdlerItem*> items = thief->gameObject()->GetComponentsInChildren<Idler::IdlerItem>();
  ASSERT_EQ(items.size(), 2u);
  // Taken before the escape, because the thief and its children are destroyed there and only a Ref
  // can be asked afterwards.
  engine::Ref<Idler::IdlerItem> carried(items[0]);
  thief->transform()->SetPosition(kExit);
  Run(0.1875f);
  EXPECT_EQ(ranOut, 1) << "the escape clears the stolen list before asking";
  EXPECT_EQ(Stock(warehouse), 0);
  EXPECT_EQ(carried.Get(), nullptr) << "the items leave with the thief";
}

TEST_F(ThiefTest, ArrivalSlotsPickTheNearestFreeOneAndTheFirstOnEqualDistances) {
  // The slots lie 3, 3 and 1 units from the origin, so slot 2 is nearest and slots 0 and 1 tie.
  ThiefWarehouse* warehouse = AddWarehouse({0, 0, 0}, 1, {{3, 0, 0}, {-3, 0, 0}, {1, 0, 0}});
  const EnemyArrivalPoints* points = warehouse->GetEnemyArrivalPoints();
  UnitArrivalPoint* found = nullptr;
  ASSERT_TRUE(points->TryGetClosestEmptyPoint({0, 0, 0}, found));
  EXPECT_EQ(found, Slot(warehouse, 2));
  Slot(warehouse, 2)->SetUnit(hero);
  ASSERT_TRUE(points->TryGetClosestEmptyPoint({0, 0, 0}, found));
  EXPECT_EQ(found, Slot(warehouse, 0)) << "equal distances keep the first";
  Slot(warehouse, 0)->SetUnit(hero);
  Slot(warehouse, 1)->SetUnit(hero);
  EXPECT_FALSE(points->HasEmptyPoint());
  EXPECT_FALSE(points->TryGetClosestEmptyPoint({0, 0, 0}, found));
  // GetClosestPoint() ignores whether a slot is taken, so it still answers when all are full: slot
  // 1 is 1 unit from (-2, 0, 0), slot 2 is 3 units away.
  EXPECT_EQ(points->GetClosestPoint({-2, 0, 0}), Slot(warehouse, 1));
  Slot(warehouse, 1)->Unset();
  EXPECT_TRUE(Slot(warehouse, 1)->IsEmpty());
  EXPECT_EQ(Slot(warehouse, 1)->CurrentUnit(), nullptr);
}

}  // namespace
}  // namespace Scripts::Units::Testing

namespace Scripts::Units::Testing {
namespace {

TEST_F(ThiefTest, AContainerWithoutSlotsIsSkippedByThieves) {
  // This container is closer and fully stocked, so its lack of slots is the only reason to pass it
  // by.
  AddWarehouse({2, 0, 0}, 20, {});
  ThiefWarehouse* far = AddWarehouse({30, 0, 0}, 20, {{2, 0, 0}});
  EnemyUnit* thief = MakeThief({0, 0, 0});
  EXPECT_EQ(thief->TargetResourceContainer(), far) << "nobody could stand at the near one";
}

TEST_F(ThiefTest, InIdleEveryStockChangeAsksWhetherStockIsLeftAndStolenItemsDoNotCount) {
  ThiefWarehouse* warehouse = AddWarehouse({0, 0, 0}, 1, {{2, 0, 0}});
  auto* mine = engine::GameObject::Create("Mine")->AddComponent<Buildings::Testing::StubContainer>();
  mine->Initialize();
  mine->Resource()->Setup(1, 10);
  // Registering makes the mine's stock part of the check. Without it the theft of the warehouse's
  // single item would already leave nothing.
  resourceContainers->Register(mine);
  int ranOut = 0;
  resourceContainers->ResourcesRanOut.Subscribe([&] { ++ranOut; });

  EnemyUnit* thief = MakeThief({5, 0, 0});
  Arrive(thief, Slot(warehouse, 0));
  Run(0.5f);
  ASSERT_EQ(Stock(warehouse), 0);
  EXPECT_EQ(ranOut, 0) << "the mine still holds stock";
  mine->Resource()->SetCurrentValue(0);
  EXPECT_EQ(ranOut, 1) << "in idle the item on the thief does not count";
  // The value does not change here, from 0 to 0, yet setting it still raises the event a second
  // time.
  mine->Resource()->SetCurrentValue(0);
  EXPECT_EQ(ranOut, 2) << "every change asks again";
  EXPECT_TRUE(resourceContainers->IsResourceUnlocked(Money::ResourceType::Crystals));
}

}  // namespace
}  // namespace Scripts::Units::Testing
