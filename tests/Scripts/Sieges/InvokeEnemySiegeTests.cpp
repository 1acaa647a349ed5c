/*
 * Follows the siege driver and the siege through a whole cycle: the driver counts down in Idle and
 * switches the game to Siege, the siege starts its waves on the spawner one by one, and the
 * outcome brings the game back to Idle with a new countdown. The spawner records its starts, and a
 * test ends a wave by calling CompleteWave, so no enemies are needed. Winning leads through a
 * window and its button, while losing the stock returns at once. Many checks sit on the frame just
 * before a change and on the frame of the change itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Cancellation.h"
#include "Engine/Physics/CharacterController.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Levels/States/IdleState.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "tests/Scripts/Sieges/SiegeFlowFixture.h"

namespace Scripts::Sieges::Testing {
namespace {

using Levels::Game;
using Levels::Testing::InputRecorder;
using Progression::GameProgression;
using InputBlocker = InputRecorder::InputBlocker;

// Frames of 0.125 s: the 2 s countdown of the presets below runs out in the sixteenth.
class InvokeEnemySiegeTest : public SiegeFlowTest {
 protected:
  // The driver is blocked until the tutorial is completed, so tests start from a completed one;
  // the test about the tutorial sets it back to false before it builds.
  InvokeEnemySiegeTest() { GameProgression::SetIsTutorialCompleted(true); }

  // The preset is added under its id before the settings name it, and the warehouse gets stock
  // before BuildAll, because the countdown does not run on empty warehouses. The 0.5 s of the
  // first wave is there to be ignored.
  void BuildWithSiege(const std::vector<float>& waveDelays = {0.5f, 3, 4}, float cooldown = 2) {
    preset = AddPreset("siege-a", waveDelays, cooldown);
    SetSieges({{0, {"siege-a"}}});
    warehouse = AddWarehouse(10);
    BuildAll();
  }
  // Runs the countdown out and then the siege's 1.25 s to its first wave.
  void RunToFirstWave() {
    // 16 frames of 0.125 s make the 2 s countdown, and ten more the 1.25 s to the first wave. A
    // failed ASSERT leaves this helper but not the test that called it.
    Step(16);
    ASSERT_EQ(game->CurrentState(), Game::State::Siege);
    Step(10);
    ASSERT_EQ(spawner->starts.size(), 1u);
  }
  // A finished wave starts the next one inside CompleteWave, with no frame between, so the loop
  // runs through the preset's waves and ends when the last one has no follower.
  void CompleteAllWaves() {
    while (spawner->running) spawner->CompleteWave();
  }

  EnemySiegePreset* preset = nullptr;
  Buildings::Warehouses::Warehouse* warehouse = nullptr;
};

TEST_F(InvokeEnemySiegeTest, ASiegeRunsItsWavesOneAfterAnotherAndShowsTheWindowASecondAfterTheLast) {
  BuildWithSiege();
  EXPECT_EQ(driver->CurrentPreset(), preset);
  EXPECT_EQ(driver->Cooldown(), 2);
  // 15 frames are 1.875 s, one frame short of the countdown, so the siege must begin in the next.
  Step(15);
  EXPECT_EQ(game->CurrentState(), Game::State::Idle);
  Step();

  EXPECT_EQ(game->CurrentState(), Game::State::Siege);
  EXPECT_FALSE(driver->HandleCooldown());
  EXPECT_TRUE(input->IsBlocked(InputBlocker::CameraDemonstration));
  EXPECT_FALSE(markersRoot->gameObject()->activeSelf());
  // The driver's point has been moved onto the fixture's north spawn point, which the preset
  // refers to by its key.
  EXPECT_EQ(demonstrationPoint->position(), engine::Vector3(10, 0, 20));
  EXPECT_TRUE(cameraService->InDemonstration());
  Step(9);
  EXPECT_TRUE(spawner->starts.empty());
  Step();
  ASSERT_EQ(spawner->starts.size(), 1u);
  EXPECT_EQ(spawner->starts[0].delay, 0) << "the first wave's own delay is not used";
  EXPECT_TRUE(spawner->SpawnPointOverride());
  // The camera shot: a blend there, 2 s, then the markers wait for the blend back.
  Step(30);
  // By now 40 frames, or 5 s, have passed since the siege began. The camera and the input are free
  // again, but the markers come back later, within the 2 s stepped next.
  EXPECT_FALSE(cameraService->InDemonstration());
  EXPECT_FALSE(input->IsBlocked(InputBlocker::CameraDemonstration));
  EXPECT_FALSE(markersRoot->gameObject()->activeSelf());
  Step(16);
  EXPECT_TRUE(markersRoot->gameObject()->activeSelf());

  // From the second wave on, the preset's own delays reach the spawner: 3 and then 4.
  spawner->CompleteWave();
  spawner->CompleteWave();
  ASSERT_EQ(spawner->starts.size(), 3u);
  EXPECT_EQ(spawner->starts[1].delay, 3);
  EXPECT_EQ(spawner->starts[2].delay, 4);
  EXPECT_TRUE(spawner->SpawnPointOverride());
  spawner->CompleteWave();
  EXPECT_FALSE(spawner->SpawnPointOverride());
  // Seven frames after the last wave are 0.875 s; the eighth completes the second.
  Step(7);
  EXPECT_FALSE(Shown(siegeWindow));
  Step();
  ASSERT_TRUE(Shown(siegeWindow));
  EXPECT_EQ(siegeWindow->MessageTitle()->text(), "Siege repelled");
  EXPECT_EQ(game->CurrentState(), Game::State::Siege) << "the siege lasts until the window's button";

  PressWhenReady(siegeWindow);
  EXPECT_EQ(game->CurrentState(), Game::State::Idle);
  EXPECT_TRUE(driver->HandleCooldown());
  EXPECT_EQ(driver->ElapsedCooldownTime(), 0);
  EXPECT_TRUE(zone->IsActive());
  Step(15);
  EXPECT_EQ(game->CurrentState(), Game::State::Idle);
  Step();
  EXPECT_EQ(game->CurrentState(), Game::State::Siege) << "the new countdown ran from 0";
}

TEST_F(InvokeEnemySiegeTest, LosingASiegeReturnsToIdleAtOnceWithoutAWindowAndDrawsANewCountdown) {
  BuildWithSiege();
  RunToFirstWave();
  // Emptying the one warehouse loses the siege inside this call, which is why the checks follow
  // without a frame.
  warehouse->Resource()->SetCurrentValue(0);

  EXPECT_EQ(game->CurrentState(), Game::State::Idle);
  EXPECT_EQ(spawner->stops, 1);
  EXPECT_FALSE(siege->IsRunning());
  EXPECT_FALSE(spawner->SpawnPointOverride());
  EXPECT_TRUE(driver->HandleCooldown());
  EXPECT_EQ(driver->ElapsedCooldownTime(), 0);
  // 24 frames are 3 s, well past the 1 s after which a won siege shows its window.
  Step(24);
  EXPECT_FALSE(Shown(siegeWindow));
  EXPECT_EQ(spawner->starts.size(), 1u);
}

TEST_F(InvokeEnemySiegeTest, ASiegeLostBeforeItsWindowShowsNoWindow) {
  BuildWithSiege();
  RunToFirstWave();
  CompleteAllWaves();
  // Half of the 1 s before the window has passed, so the loss has to call off a window that is
  // already on its way.
  Step(4);
  warehouse->Resource()->SetCurrentValue(0);  // the last thief escaped with the last stock
  ASSERT_EQ(game->CurrentState(), Game::State::Idle);
  Step(16);
  EXPECT_FALSE(Shown(siegeWindow));
  EXPECT_FALSE(input->IsBlocked(InputBlocker::MessageWindow));
}

TEST_F(InvokeEnemySiegeTest, NoSiegeStartsBeforeTheTutorialIsCompleted) {
  GameProgression::SetIsTutorialCompleted(false);
  BuildWithSiege();
  EXPECT_EQ(driver->BlockSiegeCount, 1u);
  // 40 frames are 5 s, more than twice the countdown, yet the elapsed time stays at 0 while the
  // block is held.
  Step(40);
  EXPECT_EQ(game->CurrentState(), Game::State::Idle);
  EXPECT_EQ(driver->ElapsedCooldownTime(), 0);

  GameProgression::SetIsTutorialCompleted(true);
  EXPECT_EQ(driver->BlockSiegeCount, 0u);
  Step(15);
  EXPECT_EQ(game->CurrentState(), Game::State::Idle);
  Step();
  EXPECT_EQ(game->CurrentState(), Game::State::Siege);
}

TEST_F(InvokeEnemySiegeTest, TheCountdownPausesWhileWaitingAndStartsOverWhenStockOrIdleEnds) {
  // A countdown of 100 s cannot run out during the situations below. They share one driver, so
  // their order counts: the elapsed time that one leaves behind is where the next begins.
  BuildWithSiege({1}, 100);
  Step(4);
  ASSERT_EQ(driver->ElapsedCooldownTime(), 0.5f);
  // Each situation first holds for half a second, then is undone for another half second.
  auto expectAfter = [&](const char* situation, float held, float resumed, auto apply, auto undo) {
    SCOPED_TRACE(situation);
    apply();
    Step(4);
    EXPECT_EQ(driver->ElapsedCooldownTime(), held);
    undo();
    Step(4);
    EXPECT_EQ(driver->ElapsedCooldownTime(), resumed);
  };

  expectAfter("hero in the start-wave zone", 0.5f, 0.5f, [&] { Enter(); },
              [&] {
                Leave();
                Step();  // presence ends in this frame
                ASSERT_FALSE(zone->IsPlayerInTrigger());
                // Setting the time to 0 here keeps the extra frame spent on leaving out of the
                // sum, so the next four frames give exactly 0.5.
                driver->ResetCooldown();
              });
  engine::CancellationTokenSource request;
  expectAfter("camera demonstration queued", 0.5f, 1.0f,
              [&] {
                Core::Services::CameraService::CameraService::DemonstrationRequest queued;
                queued.Transform = demonstrationPoint;
                // With a delay of 100 s the request stays queued for the whole half second, and
                // waiting in the queue is enough to pause the countdown.
                queued.Delay = 100;
                queued.CancellationToken = request.Token();
                cameraService->AddDemonstrationRequest(std::move(queued));
              },
              [&] {
                request.Cancel();
                // Handling the queue with no time passed drops the cancelled request before the
                // frames go on, so the countdown gets the full half second.
                cameraService->HandleDemonstrationRequests(0);
              });
  // A pause keeps the time: 1.0 stays 1.0 and then goes on to 1.5. Empty warehouses and a
  // tower-defence level, further down, put it back to 0 instead.
  expectAfter("no container registered", 1.0f, 1.5f, [&] { resourceContainers->Unregister(warehouse); },
              [&] { resourceContainers->Register(warehouse); });
  expectAfter("switched off around a level start", 1.5f, 2.0f, [&] { driver->SetEnabled(false); },
              [&] { driver->SetEnabled(true); });
  expectAfter("warehouses empty", 0, 0.5f, [&] { warehouse->Resource()->SetCurrentValue(0); },
              [&] { warehouse->Resource()->SetCurrentValue(5); });
  expectAfter("a tower-defence level", 0, 0.5f, [&] { EnterTowerDefence(); },
              [&] { game->StateMachine().SetState<Levels::States::IdleState>(); });
  EXPECT_EQ(game->CurrentState(), Game::State::Idle);
}

TEST_F(InvokeEnemySiegeTest, ASiegeWaitsItsStartDelayAndIgnoresASecondStartMeanwhile) {
  AddPreset("siege-b", {0, 2});
  preset = AddPreset("siege-a", {0, 2});
  // Without settings entries the driver has no preset and no countdown, so the siege below is
  // started by the test alone.
  SetSieges({});
  BuildAll();
  EXPECT_EQ(driver->CurrentPreset(), nullptr);
  EXPECT_FALSE(driver->HandleCooldown());

  siege->StartSiege(preset, 0.5f);
  // Three frames are 0.375 s of the 0.5 s start delay; the fourth completes it.
  Step(3);
  EXPECT_TRUE(spawner->starts.empty());
  Step();
  ASSERT_EQ(spawner->starts.size(), 1u);
  siege->StartSiege(preset, 0);
  EXPECT_EQ(spawner->starts.size(), 1u) << "a siege is already running";

  int completed = 0;
  siege->SiegeCompleted.Subscribe([&] { ++completed; });
  siege->Stop();
  EXPECT_EQ(spawner->stops, 1);
  EXPECT_FALSE(siege->IsRunning());
  // Raised by hand after Stop: neither a next wave nor SiegeCompleted may come of it.
  spawner->WaveCompleted.Invoke();
  EXPECT_EQ(completed, 0) << "a stopped siege does not follow the spawner";
  EXPECT_EQ(spawner->starts.size(), 1u);
}

TEST_F(InvokeEnemySiegeTest, ADestroyedSpawnerStartsNoDelayedSiege) {
  preset = AddPreset("siege-a", {0});
  BuildAll();
  siege->StartSiege(preset, 0.5f);
  // The spawner goes during the 0.5 s start delay, and eight frames, or 1 s, then run past the
  // moment at which the siege would have begun.
  engine::Object::Destroy(spawner->gameObject());
  Step(8);
  EXPECT_FALSE(siege->IsRunning());
}

TEST_F(InvokeEnemySiegeTest, APresetWithoutWavesStartsNothing) {
  preset = AddPreset("siege-a", {});
  BuildAll();
  siege->StartSiege(preset, 0);
  EXPECT_TRUE(spawner->starts.empty());
  EXPECT_FALSE(spawner->SpawnPointOverride());
}

// The last entry whose minimum is at most the passed count gives the preset.
class SiegePresetChoiceTest : public InvokeEnemySiegeTest, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(SiegePresetChoiceTest, PresetsComeFromTheLastEntryWithinThePassedCount) {
  AddPreset("siege-early", {1});
  AddPreset("siege-late", {1});
  // A passed count of 1 reaches the entry at 0 but not the one at 2, which gives siege-early.
  // Counts of 2 and 3 reach both, and the later entry wins.
  SetSieges({{0, {"siege-early"}}, {2, {"siege-late"}}});
  // The count is set before BuildAll because the chosen preset is read straight after it.
  GameProgression::SetPassedLevelsCount(GetParam().first);
  BuildAll();
  ASSERT_NE(driver->CurrentPreset(), nullptr);
  EXPECT_EQ(driver->CurrentPreset()->name(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(PassedLevels, SiegePresetChoiceTest,
                         ::testing::Values(std::pair{0, "siege-early"}, std::pair{1, "siege-early"},
                                           std::pair{2, "siege-late"}, std::pair{3, "siege-late"}));

}  // namespace
}  // namespace Scripts::Sieges::Testing
