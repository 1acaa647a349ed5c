/*
 * Plays the tower-defence start zone frame by frame: a hero standing in it fills a ring for one
 * second, after which the level begins. The tests cover two sides that meet in one zone object:
 * the fill, with its draining, holding and reset, and the switch that shows or hides the zone as
 * warehouse stock and game state change. The scene is built first, Enter and Leave move the hero,
 * and Step advances time. On hiding, the logical state changes at once while the object's
 * visibility follows an animation, so many checks depend on the exact frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Cancellation.h"
#include "Engine/Physics/CharacterController.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Levels/States/IdleState.h"
#include "Scripts/Levels/States/SiegeState.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "tests/Scripts/Sieges/SiegeFlowFixture.h"

namespace Scripts::TowerDefence::Triggers {
namespace {

using Levels::Game;
using Progression::GameProgression;
using Sieges::Testing::TestMine;

// Frames of 0.125 s, so the 1 s fill takes exactly eight.
class TowerDefenceTriggerTest : public Sieges::Testing::SiegeFlowTest {
 protected:
  // Stock goes in before BuildAll, so the zone starts out shown; a warehouse registered later
  // changes nothing until its stock changes.
  void BuildStocked() {
    AddWarehouse(10);
    BuildAll();
  }
  // The object's own switch, not the trigger's state: on hiding, IsActive turns false at once
  // while the object stays on until the pop has run.
  bool ZoneShown() const { return zone->gameObject()->activeSelf(); }
};

TEST_F(TowerDefenceTriggerTest, StandingOneSecondFillsTheRingAndStartsTheLevelWithoutTheSiegeCountdown) {
  BuildStocked();
  int filled = 0;
  std::vector<bool> countdownOnAtFill;
  zone->TriggerFilled.Subscribe([&] {
    ++filled;
    countdownOnAtFill.push_back(driver->enabled());
  });
  std::vector<bool> countdownOnAtLevelStart;
  game->StateChanged.Subscribe([&](Game::State) { countdownOnAtLevelStart.push_back(driver->enabled()); });
  Step(4);  // the zone's scale-in
  Enter();
  Step(4);
  EXPECT_FLOAT_EQ(ring->fillAmount(), 0.5f);
  // Seven frames make 0.875 s, one short of full; the eighth brings exactly 1 s.
  Step(3);
  EXPECT_FALSE(zone->Filled());
  Step();

  EXPECT_TRUE(zone->Filled());
  EXPECT_EQ(filled, 1);
  EXPECT_EQ(countdownOnAtFill, std::vector<bool>{false});
  EXPECT_FLOAT_EQ(ring->fillAmount(), 1);
  EXPECT_EQ(game->CurrentState(), Game::State::Idle);
  Step(4);  // the pop (0.2 s) and part of the 0.4 s wait
  EXPECT_EQ(game->CurrentState(), Game::State::Idle);
  EXPECT_FALSE(driver->enabled());
  // Six frames are 0.75 s, past the 0.6 s of pop and wait.
  Step(2);

  EXPECT_EQ(game->CurrentState(), Game::State::TowerDefence);
  EXPECT_EQ(countdownOnAtLevelStart, std::vector<bool>{false}) << "the countdown comes back after the state switch";
  EXPECT_TRUE(driver->enabled());
  EXPECT_FALSE(zone->IsActive());
  EXPECT_FALSE(zoneCollider->enabled());
  EXPECT_EQ(filled, 1);
  Step(8);
  EXPECT_FALSE(ZoneShown());
  EXPECT_FALSE(zone->Filled()) << "the hide resets the fill";
  EXPECT_EQ(zone->ElapsedTime(), 0);
}

TEST_F(TowerDefenceTriggerTest, TheRingDrainsWhileTheHeroIsAwayAndResumesWhereItStood) {
  BuildStocked();
  Enter();
  // Five frames of 0.125 s. These sums are exact in binary, so plain equality holds.
  Step(5);
  EXPECT_EQ(zone->ElapsedTime(), 0.625f);
  Leave();
  Step();  // presence ends this frame; nothing drains yet
  EXPECT_EQ(zone->ElapsedTime(), 0.625f);
  Step(2);
  EXPECT_EQ(zone->ElapsedTime(), 0.375f);
  EXPECT_FLOAT_EQ(ring->fillAmount(), 0.375f);
  Enter();
  // Filling resumes in the first frame back: 0.375 + 0.125 = 0.5, and four more frames reach 1 s.
  Step();
  EXPECT_EQ(zone->ElapsedTime(), 0.5f);
  Step(3);
  EXPECT_FALSE(zone->Filled());
  Step();
  EXPECT_TRUE(zone->Filled());
}

TEST_F(TowerDefenceTriggerTest, ACameraDemonstrationHoldsTheFillUntilASecondAfterItEnds) {
  BuildStocked();
  Enter();
  Step(2);
  EXPECT_EQ(zone->ElapsedTime(), 0.25f);
  engine::CancellationTokenSource show;
  // The hero is still inside, so the unchanged 0.25 s comes from the demonstration and not from
  // leaving.
  cameraService->ShowAsync(engine::Ref<engine::Transform>(demonstrationPoint), show.Token(), 100).Forget();
  Step(6);
  EXPECT_EQ(zone->ElapsedTime(), 0.25f);
  show.Cancel();
  while (cameraService->InDemonstration()) Step();
  // Eight frames use up the hold; the ninth counts again, 0.25 + 0.125 = 0.375.
  Step(8);
  EXPECT_EQ(zone->ElapsedTime(), 0.25f) << "a second's hold after the demonstration";
  Step();
  EXPECT_EQ(zone->ElapsedTime(), 0.375f);
}

TEST_F(TowerDefenceTriggerTest, ALevelBeingPlayedOrAQueuedDemonstrationDoesNotCountAsStanding) {
  BuildStocked();
  engine::CancellationTokenSource request;
  Core::Services::CameraService::CameraService::DemonstrationRequest queued;
  queued.Transform = demonstrationPoint;
  queued.ShowTime = 1;
  queued.Delay = 100;
  queued.CancellationToken = request.Token();
  // The request just waits in the queue during the frames below, yet that alone keeps the fill at
  // zero.
  cameraService->AddDemonstrationRequest(std::move(queued));
  Enter();
  Step(4);
  EXPECT_EQ(zone->ElapsedTime(), 0);
  request.Cancel();
  // Handles the queue with the token cancelled. A one-second hold follows here too: eight frames
  // at zero, then two that count to 0.25 s.
  cameraService->HandleDemonstrationRequests(0);
  Step(8);
  EXPECT_EQ(zone->ElapsedTime(), 0);
  Step(2);
  EXPECT_EQ(zone->ElapsedTime(), 0.25f);
}

// The label shows the passed count plus one: 0 gives wave 1, 2 gives wave 3. The count changes
// after building, and the label has caught up once the siege gives way to idle.
TEST_F(TowerDefenceTriggerTest, TheLabelNamesTheLevelToPlay) {
  GameProgression::SetPassedLevelsCount(0);
  BuildStocked();
  EXPECT_EQ(label->text(), "Start wave 1");
  GameProgression::SetPassedLevelsCount(2);
  game->StateMachine().SetState<Levels::States::SiegeState>();
  Step(8);
  game->StateMachine().SetState<Levels::States::IdleState>();
  EXPECT_EQ(label->text(), "Start wave 3");
  EXPECT_TRUE(ZoneShown());
}

TEST_F(TowerDefenceTriggerTest, WithoutStockedWarehousesTheZoneStartsHiddenAtOnce) {
  AddWarehouse(0);
  BuildAll();
  EXPECT_FALSE(zone->IsActive());
  EXPECT_FALSE(ZoneShown());
  EXPECT_EQ(zone->transform()->localScale(), engine::Vector3::zero);
  ASSERT_NE(zone->Root(), nullptr);
  EXPECT_EQ(zone->transform()->parent(), zone->Root());
}

TEST_F(TowerDefenceTriggerTest, AStockedWarehouseStartsTheZoneShownAtOnce) {
  BuildStocked();
  EXPECT_TRUE(zone->IsActive());
  EXPECT_TRUE(ZoneShown());
  EXPECT_TRUE(zoneCollider->enabled());
  EXPECT_EQ(zone->transform()->localScale(), engine::Vector3(2, 2, 2));
}

TEST_F(TowerDefenceTriggerTest, OnlyWarehouseStockOffersTheZone) {
  BuildAll();
  TestMine* mine = AddMine(5);
  mine->Resource()->SetCurrentValue(6);
  EXPECT_FALSE(zone->IsActive()) << "a mine does not count";

  Buildings::Warehouses::Warehouse* warehouse = AddWarehouse(5);
  EXPECT_FALSE(zone->IsActive()) << "registration alone changes nothing";
  warehouse->Resource()->SetCurrentValue(6);
  EXPECT_TRUE(zone->IsActive());
  EXPECT_TRUE(ZoneShown());
  EXPECT_FALSE(zoneCollider->enabled()) << "the collider waits for the scale-in";
  Step(4);
  EXPECT_TRUE(zoneCollider->enabled());
  EXPECT_EQ(zone->transform()->localScale(), engine::Vector3(2, 2, 2));
}

TEST_F(TowerDefenceTriggerTest, EmptyWarehousesAndSiegesHideTheZoneWithItsAnimation) {
  Buildings::Warehouses::Warehouse* warehouse = nullptr;
  // Both lambdas capture by reference, so this one sees the warehouse that the first pass of the
  // loop creates later.
  auto empty = [&] { warehouse->Resource()->SetCurrentValue(0); };
  auto siegeStarts = [&] { game->StateMachine().SetState<Levels::States::SiegeState>(); };
  for (auto [name, hide] : std::vector<std::pair<const char*, std::function<void()>>>{{"empty", empty}, {"siege", siegeStarts}}) {
    SCOPED_TRACE(name);
    if (!warehouse) {
      warehouse = AddWarehouse(10);
      BuildAll();
    } else {
      // The second pass starts from an emptied, hidden zone: stock and the idle state bring it
      // back, and eight frames outlast the scale-in.
      warehouse->Resource()->SetCurrentValue(10);
      game->StateMachine().SetState<Levels::States::IdleState>();
      Step(8);
    }
    ASSERT_TRUE(zone->IsActive());
    hide();
    EXPECT_FALSE(zone->IsActive());
    EXPECT_FALSE(zoneCollider->enabled());
    EXPECT_TRUE(ZoneShown()) << "still popping";
    Step(6);
    EXPECT_FALSE(ZoneShown());
  }
}

TEST_F(TowerDefenceTriggerTest, ALevelBeingPlayedLeavesTheZoneAlone) {
  Buildings::Warehouses::Warehouse* warehouse = AddWarehouse(10);
  BuildAll();
  zone->DisableTriggerImmediate();
  EnterTowerDefence();
  // In idle, a stock of 9 would show the zone and 0 would hide it; during a level neither change
  // touches it.
  warehouse->Resource()->SetCurrentValue(9);
  EXPECT_FALSE(zone->IsActive());
  zone->EnableTriggerImmediate();
  warehouse->Resource()->SetCurrentValue(0);
  EXPECT_TRUE(zone->IsActive());
}

TEST_F(TowerDefenceTriggerTest, UpdateTriggersActiveShowsButNeverHides) {
  Buildings::Warehouses::Warehouse* warehouse = AddWarehouse(0);
  BuildAll();
  zone->EnableTriggerImmediate();
  zoneSwitch->UpdateTriggersActive();
  EXPECT_TRUE(zone->IsActive());
  zone->DisableTriggerImmediate();
  zoneSwitch->UpdateTriggersActive();
  EXPECT_FALSE(zone->IsActive());
  warehouse->Resource()->SetCurrentValue(3);
  // Setting the stock already shows the zone in idle, so it is switched off again to make the
  // explicit update responsible for the result.
  zone->DisableTriggerImmediate();
  zoneSwitch->UpdateTriggersActive();
  EXPECT_TRUE(zone->IsActive());
}

TEST_F(TowerDefenceTriggerTest, AShowDuringTheHidePopKeepsTheZoneShown) {
  BuildStocked();
  zone->DisableTrigger();
  // One frame into the hide, its switch-off is still pending. The eight frames after the new show
  // outlast it, so a leftover switch-off would be seen.
  Step();
  zone->EnableTrigger();
  Step(8);
  EXPECT_TRUE(zone->IsActive());
  EXPECT_TRUE(ZoneShown());
  EXPECT_TRUE(zoneCollider->enabled());
  EXPECT_EQ(zone->transform()->localScale(), engine::Vector3(2, 2, 2));
}

}  // namespace
}  // namespace Scripts::TowerDefence::Triggers
