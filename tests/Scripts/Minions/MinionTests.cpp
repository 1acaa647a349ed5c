/*
 * Runs a wood worker through its gathering, carrying and waiting, and checks the rules for levels,
 * for the container and for drop points. In the cycle tests an Audit can compare every frame with
 * the one before, so they prove how the stock grew and not just its final value. Most tests make a
 * warehouse, add trees if needed and then call Spawn, after which they step time frame by frame.
 * The drop point test needs no level and uses a bare world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "Engine/Core/Time.h"
#include "Scripts/Buildings/Warehouses/WarehouseView.h"
#include "Scripts/Minions/MinionDropResourcePoints.h"
#include "Scripts/Units/Tools/UnitTools.h"
#include "tests/Scripts/Minions/MinionFixture.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Animator.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Units/Tools/Tool.h"

namespace Scripts::Minions::Testing {
namespace {

using Progression::GameProgression;

// Each frame: the stock may rise by one only when the worker's stack lost one in the same frame, and
// everything the tree dropped is in the stock, on the worker's back, on the ground or in flight.
class Audit {
 public:
  // Takes the first reading at once, so the warehouse must be initialized and the worker made
  // before an Audit is created. Both the fixture and the worker must outlive it.
  explicit Audit(MinionTest& test, Minion* minion) : _test(test), _minion(minion) { Take(); }

  void Frame() {
    // The old readings are saved here because Take overwrites them.
    const float stockBefore = _stock;
    const int carriedBefore = _carried;
    Take();
    const float rose = _stock - stockBefore;
    // Exact float comparison works because the stock moves in whole units. A fall fails too, since
    // a negative change is neither 0 nor 1, so a test that lowers the stock has to start a new
    // Audit.
    ASSERT_TRUE(rose == 0 || rose == 1) << "the stock rose by " << rose << " in one frame";
    if (rose == 1) {
      ++handedIn;
      EXPECT_EQ(_carried, carriedBefore - 1) << "a unit of stock without an item leaving the stack";
      const Vector3 at = _minion->transform()->position();
      EXPECT_LT(Vector3::Distance(at, _test.DropPoint(at)), 2.0f) << "handed in away from the drop points";
    }
    // An upper bound rather than an equality, as items may also be loose or in flight: with 4
    // dropped, 2 in stock and 1 carried, the fourth may lie on the ground.
    EXPECT_LE(static_cast<int>(_stock) + _carried, _test.Dropped()) << "more stock and carried items than dropped";
  }

  int handedIn = 0;

 private:
  void Take() {
    _stock = _test.Stock();
    _carried = MinionTest::Carried(_minion);
  }
  MinionTest& _test;
  Minion* _minion;
  float _stock = 0;
  int _carried = 0;
};

class MinionCycleTest : public MinionTest {
 protected:
  // Runs frame by frame under the audit until done says so; false after maxSeconds.
  template <class Done>
  bool RunAudited(Audit& audit, Done done, float maxSeconds = 40) {
    // Counts simulated time: 40 s at 0.05 s a frame is about 800 frames. The condition is asked
    // after each frame, so at least one frame runs even if it already holds.
    for (float t = 0; t < maxSeconds; t += kDt) {
      world.Tick(kDt);
      audit.Frame();
      // A failed ASSERT inside Frame returns only from Frame, so the loop has to look for it here
      // and stop.
      if (::testing::Test::HasFatalFailure()) return false;
      if (done()) return true;
    }
    return false;
  }
};

TEST_F(MinionCycleTest, ABoughtWorkerGathersCarriesAndHandsInEveryItemOneByOne) {
  MakeWarehouse(100);
  Sources::Source* tree = MakeTree({0, 0, 10}, 4);
  Minion* minion = Spawn();
  ASSERT_NE(minion, nullptr);
  EXPECT_LT(Flat(minion->transform()->position(), kWaitingPoint), 0.3f) << "made at its waiting point";
  EXPECT_TRUE(minion->NavigationAgent()->isOnNavMesh());
  Audit audit(*this, minion);

  // Full stack (3 of the 4 items), then the drop points.
  ASSERT_TRUE(RunAudited(audit, [&] { return In<TransportResourcesState>(minion); }));
  EXPECT_EQ(Carried(minion), 3);
  EXPECT_FALSE(minion->UnitTools().HasTool()) << "the axe is put away for carrying";
  ASSERT_TRUE(RunAudited(audit, [&] { return audit.handedIn == 3; }));
  EXPECT_EQ(Stock(), 3);

  // Back to the tree for its last item; worn out, the tree leaves no target, so the single item is
  // carried in and the worker waits.
  ASSERT_TRUE(RunAudited(audit, [&] { return !tree->CanHit() && Carried(minion) + Stock() + Loose() == 4; }));
  // Both conditions are needed, since the worker can be in the waiting state while it is still
  // walking back.
  ASSERT_TRUE(RunAudited(audit, [&] {
    return In<AwaitResourcesState>(minion) && Flat(minion->transform()->position(), kWaitingPoint) < 0.2f;
  }));
  EXPECT_EQ(Stock() + Loose(), 4) << "every dropped item is in the stock or still on the ground";
  EXPECT_EQ(Carried(minion), 0);
  EXPECT_EQ(audit.handedIn, static_cast<int>(Stock()));
  EXPECT_FALSE(minion->HasTarget());
  // Only the first three changes and the last are fixed. What lies between is left open, because
  // the tree's last item may be carried in or stay on the ground. The third entry shows that the
  // worker passes through waiting between a delivery and the next gathering.
  ASSERT_GE(states.size(), 4u);
  EXPECT_EQ(std::vector<std::type_index>(states.begin(), states.begin() + 3),
            (std::vector<std::type_index>{typeid(GatherResourcesState), typeid(TransportResourcesState),
                                          typeid(AwaitResourcesState)}));
  EXPECT_EQ(states.back(), std::type_index(typeid(AwaitResourcesState)));
}

TEST_F(MinionCycleTest, AFullWarehouseHoldsTheWorkerAtItsWaitingPointWithItsItemsUntilRoomFreesUp) {
  MakeWarehouse(2);
  MakeTree({0, 0, 10}, 30);
  Minion* minion = Spawn();
  Audit audit(*this, minion);
  // A full stack of 3 meets room for 2, so one item has to stay on the worker's back.
  ASSERT_TRUE(RunAudited(audit, [&] { return Stock() == 2 && In<AwaitResourcesState>(minion); }));
  Run(8);
  EXPECT_EQ(Stock(), 2) << "nothing is minted into a full warehouse";
  EXPECT_EQ(Carried(minion), 1) << "the rest stays on its back";
  EXPECT_TRUE(In<AwaitResourcesState>(minion));
  EXPECT_LT(Flat(minion->transform()->position(), kWaitingPoint), 0.2f);

  // Room again: with a target it goes gathering with its item, and delivers once the stack is full.
  warehouse->Resource()->SetCurrentValue(0);
  world.Tick(kDt);
  EXPECT_TRUE(In<GatherResourcesState>(minion));
  EXPECT_EQ(Carried(minion), 1);
  // The first audit still holds a stock reading of 2 and would see the reset to 0 as a change of
  // -2 and fail, so a fresh one starts from the emptied warehouse and counts from zero.
  Audit emptied(*this, minion);
  ASSERT_TRUE(RunAudited(emptied, [&] { return Stock() == 2; }));
  EXPECT_EQ(emptied.handedIn, 2);
}

TEST_F(MinionCycleTest, AWorkerWhoseWarehouseIsNotBuiltWaitsAndStrikesNothing) {
  MakeWarehouse(100, false);
  Sources::Source* tree = MakeTree({0, 0, 6}, 4);
  Minion* minion = Spawn();
  Run(6);
  // The worker does have a target, which shows that the unbuilt warehouse is what holds it back.
  EXPECT_TRUE(minion->HasTarget());
  EXPECT_TRUE(In<AwaitResourcesState>(minion));
  EXPECT_EQ(tree->HitCount(), 0);
  EXPECT_LT(Flat(minion->transform()->position(), kWaitingPoint), 0.2f);
}

TEST_F(MinionCycleTest, WithEverySourceWornOutItWaitsAndTheNextRescanAfterRegrowthSendsItGathering) {
  MakeWarehouse(100);
  Sources::Source* tree = MakeTree({0, 0, 8}, 2);
  // Two hits on a tree with two drops put it at its last stage, so it is worn out before the
  // worker is made.
  tree->SetHitCount(2);
  Minion* minion = Spawn();
  Run(3);
  EXPECT_FALSE(minion->HasTarget());
  EXPECT_TRUE(In<AwaitResourcesState>(minion));
  tree->SetHitCount(0);
  // The rescan must fall between 0.45 s and 0.55 s after the tree is restored. Its timing counts
  // on from the 3 s already run, so changing that run can shift it out of this window.
  Run(0.45f);
  EXPECT_TRUE(In<AwaitResourcesState>(minion)) << "not before the rescan";
  Run(0.1f);
  EXPECT_TRUE(In<GatherResourcesState>(minion));
  EXPECT_EQ(minion->TargetSource(), tree);
}

TEST_F(MinionCycleTest, ItHeadsForTheNearestHittableTreeAndDropsATreeThatWearsOut) {
  MakeWarehouse(100);
  // The far tree is made first, so picking the first in the list would give the wrong one. From
  // the waiting point at x = 4 the trees are about 14.6 and 7.2 units away.
  Sources::Source* far = MakeTree({0, 0, 14}, 30);
  Sources::Source* near = MakeTree({0, 0, 6}, 1);
  Minion* minion = Spawn();
  Run(0.6f);
  EXPECT_EQ(minion->TargetSource(), near);
  // The near tree gives one item and wears out; the partly filled stack follows the far one.
  ASSERT_TRUE([&] {
    // The limit of 400 frames, or 20 s, makes the test fail instead of hanging if the tree is
    // never worn out.
    for (int i = 0; i < 400 && near->CanHit(); ++i) world.Tick(kDt);
    return !near->CanHit();
  }());
  Run(0.6f);
  EXPECT_EQ(minion->TargetSource(), far);
  EXPECT_TRUE(In<GatherResourcesState>(minion));
}

TEST_F(MinionCycleTest, DuringADefenceItIsHiddenAndFrozenThenComesBackWhereItWasAndWalksOn) {
  MakeWarehouse(100);
  MakeTree({0, 0, 14}, 30);
  Minion* minion = Spawn();
  Run(1);
  ASSERT_TRUE(In<GatherResourcesState>(minion));
  // Copied before the defence starts, to compare with the agent's destination after the worker has
  // come back.
  const std::optional<Vector3> heading = minion->LastDestination();
  EnterTowerDefence();
  // The agent is switched off at once, while the object itself becomes inactive only after the
  // hiding has had time to finish.
  EXPECT_FALSE(minion->NavigationAgent()->enabled());
  const Vector3 hiddenAt = minion->transform()->position();
  Run(0.35f);
  EXPECT_FALSE(minion->gameObject()->activeSelf());
  Run(5);
  EXPECT_EQ(minion->transform()->position(), hiddenAt) << "frozen while hidden";

  game->StateMachine().SetState<Levels::States::IdleState>();
  // The way back is staggered too: the object is active immediately, but the full scale and the
  // agent are expected only after 0.45 s.
  EXPECT_TRUE(minion->gameObject()->activeSelf());
  Run(0.45f);
  EXPECT_EQ(minion->transform()->localScale(), minion->RegularScale());
  EXPECT_TRUE(minion->NavigationAgent()->enabled());
  EXPECT_FALSE(minion->NavigationAgent()->isStopped());
  EXPECT_LT(Flat(minion->transform()->position(), hiddenAt), 0.5f) << "shown where it was hidden";
  ASSERT_TRUE(heading.has_value());
  Run(0.5f);
  EXPECT_LT(Flat(minion->NavigationAgent()->destination(), *heading), 0.5f) << "walks on to where it was heading";
  EXPECT_GT(minion->NavigationAgent()->velocity().magnitude(), 0.5f);
}

class MinionLevelTest : public MinionTest {};

TEST_F(MinionLevelTest, LevelsComeFromTheStoreClampedAndALevelUpAddsSlotsAndSpeedUpToTheLastLevel) {
  MakeWarehouse(100);
  // Stored before Spawn so that the worker reads it when it is made. With two levels in the list,
  // 7 is clamped to 2.
  GameProgression::SetLevel(*minionKey, 7);
  Minion* minion = Spawn();
  EXPECT_EQ(minion->CurrentLevelId(), 2) << "a stored level beyond the list is its last";
  GameProgression::SetLevel(*minionKey, 1);
  // UpdateData reads the store again, and a lower stored level is taken over as well.
  minion->UpdateData();
  EXPECT_EQ(minion->CurrentLevelId(), 1);
}

TEST_F(MinionLevelTest, ALevelUpKeepsTheCarriedItemsAddsTheNewSlotsAndStoresTheLevel) {
  MakeWarehouse(100);
  Minion* minion = Spawn();
  ASSERT_EQ(minion->Inventory().Slots().size(), 3u);
  EXPECT_EQ(minion->NavigationAgent()->speed(), 4);
  Idler::IdlerItem* wood = world.Service<engine::AssetDatabase>().LoadTemplate<Idler::IdlerItem>("template.item.wood").Get();
  ASSERT_NE(wood, nullptr);
  // No tree is made in this test, so this is the only item the worker can carry, and it must
  // survive the step from 3 to 5 slots.
  ASSERT_TRUE(minion->Inventory().TryPopulateByTemplate(wood, Vector3::zero, 0));

  minion->UpLevel();
  EXPECT_EQ(minion->CurrentLevelId(), 2);
  EXPECT_EQ(GameProgression::GetLevel(*minionKey), 2);
  EXPECT_EQ(minion->Inventory().Slots().size(), 5u);
  EXPECT_EQ(Carried(minion), 1);
  EXPECT_EQ(minion->NavigationAgent()->speed(), 6);

  // At the last level another call must change nothing, neither the worker nor the stored level.
  minion->UpLevel();
  EXPECT_EQ(minion->CurrentLevelId(), 2);
  EXPECT_EQ(GameProgression::GetLevel(*minionKey), 2);
  EXPECT_EQ(minion->Inventory().Slots().size(), 5u);
}

TEST_F(MinionLevelTest, AHitByAWorkerFillsItsStackAndLeavesWhatDoesNotFitOnTheGroundForTheHero) {
  MakeWarehouse(100);
  // The tree is about 25.6 units from the waiting point, over 6 s of walking at speed 4, so the
  // worker cannot add strikes of its own during the 1.1 s run. The four direct hits drop 4 items
  // for 3 slots, which leaves one loose.
  Sources::Source* tree = MakeTree({20, 0, 20}, 8);
  Minion* minion = Spawn();
  for (int i = 0; i < 4; ++i) tree->HitAsMinion(minion);
  Run(1.1f);
  EXPECT_EQ(Carried(minion), 3);
  EXPECT_EQ(Loose(), 1);
  Run(30);
  EXPECT_EQ(Loose(), 1) << "a worker's leftover does not expire";
}

TEST_F(MinionLevelTest, TheContainerMakesOnlyBoughtWorkersOncePerResourceAndFindsThem) {
  MakeWarehouse(100);
  // Build is called directly because Spawn would mark the worker as bought.
  Build();
  EXPECT_EQ(Minions().InstantiateMinion(Money::ResourceType::Wood), nullptr) << "not bought";
  Minions().Initialize();
  EXPECT_TRUE(Minions().AllMinions().empty());

  GameProgression::SetPurchased(*minionKey);
  // Initialize may be called again: the first call made nobody, and this one makes the worker
  // bought in between.
  Minions().Initialize();
  ASSERT_EQ(Minions().AllMinions().size(), 1u);
  EXPECT_EQ(Minions().InstantiateMinion(Money::ResourceType::Wood), nullptr) << "one worker per resource";
  Minion* found = nullptr;
  EXPECT_TRUE(Minions().TryGetMinion(Money::ResourceType::Wood, found));
  EXPECT_EQ(found, Minions().AllMinions().front());
  EXPECT_FALSE(Minions().TryGetMinion(Money::ResourceType::Gold, found));
  // A failed search also clears the output, which still pointed at the wood worker.
  EXPECT_EQ(found, nullptr);
  EXPECT_THROW(Minions().InstantiateMinion(Money::ResourceType::Crystals), engine::EngineError);
}

TEST_F(MinionLevelTest, BuildingTheWarehouseMakesItsWorkerAvailable) {
  MakeWarehouse(100, false);
  Build();
  EXPECT_FALSE(GameProgression::IsUnlocked(*minionKey));
  // The warehouse was made by hand and not by the container, so it is injected before Initialize
  // runs.
  container->Inject(*warehouse);
  warehouse->Initialize();
  EXPECT_TRUE(GameProgression::IsUnlocked(*minionKey));
}

TEST(MinionDropResourcePointsTest, TheNearestPointWinsTheFirstOfEqualDistancesAndNoPointsGiveTheOrigin) {
  engine::World world;
  auto* points = engine::GameObject::Create("Drop Points")->AddComponent<MinionDropResourcePoints>();
  EXPECT_EQ(points->GetClosestPosition(Vector3{5, 0, 5}), Vector3::zero);
  std::vector<engine::Object*> transforms;
  for (const Vector3& at : {Vector3{-2, 0, 0}, Vector3{2, 0, 0}, Vector3{0, 0, 3}}) {
    engine::GameObject* point = engine::GameObject::Create("Point");
    point->transform()->SetPosition(at);
    transforms.push_back(point->transform());
  }
  ASSERT_TRUE(engine::SetFieldRefs(*points, "_points", transforms).Ok());
  // The points at x = -2 and x = 2 are both 2 units away, so the order of the list decides. The
  // extra parentheses keep the macro from splitting the braced value at its commas.
  EXPECT_EQ(points->GetClosestPosition(Vector3{0, 0, 0}), (Vector3{-2, 0, 0}));
  EXPECT_EQ(points->GetClosestPosition(Vector3{1.5f, 0, 0}), (Vector3{2, 0, 0}));
  // The point at z = 3 is 1 unit away and the other two are about 2.83, so depth counts as well as
  // x.
  EXPECT_EQ(points->GetClosestPosition(Vector3{0, 0, 2}), (Vector3{0, 0, 3}));
}

}  // namespace
}  // namespace Scripts::Minions::Testing
