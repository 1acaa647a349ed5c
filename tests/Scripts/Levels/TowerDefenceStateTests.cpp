/*
 * Plays tower defence levels frame by frame and checks waves, windows, rewards, stored progress
 * and analytics. Entering the state starts the first wave, at once or after a countdown;
 * spawner->CompleteWave() ends a wave and brings up the wave window, whose press leads to the next
 * one. The last wave leads to the win window and running out of stock to the lose window, and
 * pressing either returns the game to idle. Settings are written before Build(), while the stored
 * level is read at each entry. Four frames make one second throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Physics/CharacterController.h"
#include "Scripts/Abilities/Experience.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/Player/TemporaryUpgrades.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "tests/Scripts/Levels/LevelFlowFixture.h"

namespace Scripts::Levels::Testing {
namespace {

using Progression::GameProgression;

class TowerDefenceTest : public LevelFlowTest {
 protected:
  // Call only while a level is running: CurrentLevel() is dereferenced, and it is null when the
  // level list is empty.
  int Waves() const { return static_cast<int>(Defence().CurrentLevel()->EnemyWaves().size()); }
  // Ends every wave of the running level, pressing each wave window; the level is then won.
  void WinLevel() {
    const int waves = Waves();
    // With three waves the loop runs for waves 1 and 2, and the third completion below wins. It
    // relies on the press itself starting the next wave, which holds while the countdown between
    // waves is off; otherwise CompleteWave would come before that wave had begun.
    for (int wave = 1; wave < waves; ++wave) {
      spawner->CompleteWave();
      PressWhenReady(waveWindow);
    }
    // The win window is left unpressed, so a test can act between the win and the return to idle.
    spawner->CompleteWave();
  }
  // The way the stock runs out: the registry's check with nothing left.
  void RunOutOfStock() { resourceContainers->CheckForRanOut(); }
  // Matches only at the start of an event: rfind with position 0 cannot find the prefix further
  // in. "Push Wave Completed" therefore counts the event of any level and wave.
  int Count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(analytics->events.begin(), analytics->events.end(),
                                          [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
  }
  // Frames until the window shows, -1 when it does not within limit.
  int FramesUntilShown(const UI::UiMessageWindow* window, int limit = 40) {
    // The window is checked before each tick, so 0 means it was already up and 4 means four ticks
    // were needed. A failed search has ticked limit + 1 times.
    for (int i = 0; i <= limit; ++i) {
      if (Shown(window)) return i;
      Tick();
    }
    return -1;
  }
};

// Which frame each wave starts on, counted from the level's entry for the first wave and from the
// wave window's press for the second (0: during that call). A countdown waits the level's 1 s start
// delay (4 frames), then pops and counts its seconds in its late step: the display's very first
// countdown from the frame after it first shows (its Start comes then), later ones from the frame
// they show, the pop having ended within it.
struct CountdownCase {
  const char* name;
  bool useFirstWaveCooldown;
  bool useCooldownBetweenWaves;
  int firstWaveFrame;
  int secondWaveFrame;
  // Waves started so far at each WaveWindowClosed.
  std::vector<size_t> startsAtWaveWindowClosed;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }

class CountdownSwitchTest : public TowerDefenceTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownSwitchTest, StartsEachWaveOnItsFrame) {
  const CountdownCase& c = GetParam();
  SetSetting("_useFirstWaveCooldown", c.useFirstWaveCooldown ? "true" : "false");
  SetSetting("_useCooldownBetweenWaves", c.useCooldownBetweenWaves ? "true" : "false");
  Build();
  std::vector<size_t> startsAtClosed;
  // The event is expected twice: once for the level's entry, where no window was pressed, and once
  // for the press. The count at each shows whether the wave had already started, as in {0, 2},
  // where the first wave was still counting down and the second had begun.
  Defence().WaveWindowClosed.Subscribe([&] { startsAtClosed.push_back(spawner->starts.size()); });
  Tick(2);

  // Taken before the call, so a wave started during the entry itself counts as frame 0.
  const int entry = Frame();
  EnterTowerDefence();
  // The bound of 40 frames exceeds the longest expected wait of 24, so a wave that never comes
  // fails the assertion below instead of looping forever.
  for (int i = 0; i < 40 && spawner->starts.empty(); ++i) Tick();
  ASSERT_EQ(spawner->starts.size(), 1u);
  EXPECT_EQ(spawner->starts[0].frame - entry, c.firstWaveFrame);
  // Addresses are compared: the spawner must receive the level's own wave object, not a copy.
  EXPECT_EQ(spawner->starts[0].wave, &levels[0]->EnemyWaves()[0]);
  EXPECT_EQ(spawner->starts[0].delay, 0);

  spawner->CompleteWave();
  PressWhenReady(waveWindow);
  // Taken after the press, because PressWhenReady lets frames pass while the window's delay runs.
  const int press = Frame();
  for (int i = 0; i < 40 && spawner->starts.size() < 2; ++i) Tick();
  ASSERT_EQ(spawner->starts.size(), 2u);
  EXPECT_EQ(spawner->starts[1].frame - press, c.secondWaveFrame);
  EXPECT_EQ(spawner->starts[1].wave, &levels[0]->EnemyWaves()[1]);
  EXPECT_EQ(startsAtClosed, c.startsAtWaveWindowClosed);
}

// The first wave's 24 is 4 frames of delay plus 5 seconds of 4 frames. The countdown between waves
// takes 4 + 12 = 16 when the display runs for the first time, but 15 in "Both", where it has
// already run before the first wave.
INSTANTIATE_TEST_SUITE_P(
    Switches, CountdownSwitchTest,
    ::testing::Values(CountdownCase{"NoCountdown", false, false, 0, 0, {1, 2}},
                      CountdownCase{"FirstWaveOnly", true, false, 24, 0, {0, 2}},
                      CountdownCase{"BetweenWavesOnly", false, true, 0, 16, {1, 1}},
                      CountdownCase{"Both", true, true, 24, 15, {0, 1}}),
    [](const ::testing::TestParamInfo<CountdownCase>& info) { return std::string(info.param.name); });

TEST_F(TowerDefenceTest, TheCountdownShowsTheLevelsSecondsAndTheSkipZoneStartsTheWaveAtOnce) {
  SetSetting("_useFirstWaveCooldown", "true");
  Build();
  EnterTowerDefence();
  Tick(4);
  ASSERT_TRUE(timer->gameObject()->activeSelf());
  EXPECT_EQ(timer->Cooldown(), 5);
  EXPECT_TRUE(skipZone->gameObject()->activeSelf());
  // Five ticks rather than four for one second: the first countdown begins a frame after the
  // display shows.
  Tick(5);
  EXPECT_EQ(timer->Cooldown(), 4);
  EXPECT_TRUE(spawner->starts.empty());

  timer->SkipCooldown();
  ASSERT_EQ(spawner->starts.size(), 1u);
  // At 4 seconds left the countdown would have ended within about 16 frames, so 40 are enough to
  // expose a second start.
  Tick(40);
  EXPECT_EQ(spawner->starts.size(), 1u) << "the countdown fired again";
  EXPECT_FALSE(timer->gameObject()->activeSelf());
}

TEST_F(TowerDefenceTest, TheLastWaveGoesStraightToTheWin) {
  Build();
  int waveWindows = 0;
  int wavesCompleted = 0;
  int wins = 0;
  Defence().WaveCompleted.Subscribe([&] { ++wavesCompleted; });
  Defence().LevelWin.Subscribe([&] { ++wins; });
  EnterTowerDefence();
  ASSERT_EQ(Waves(), 3);

  for (int wave = 1; wave < 3; ++wave) {
    spawner->CompleteWave();
    ASSERT_GE(FramesUntilShown(waveWindow), 0);
    ++waveWindows;
    PressWhenReady(waveWindow);
  }
  spawner->CompleteWave();
  EXPECT_GE(FramesUntilShown(winWindow), 0);
  // Twice the window delay, so a wave window wrongly queued by the last wave would be up by now.
  Tick(8);

  EXPECT_EQ(waveWindows, 2);
  EXPECT_FALSE(Shown(waveWindow));
  // WaveCompleted is not raised for the wave that wins the level, and no wave event goes to
  // analytics for it either.
  EXPECT_EQ(wavesCompleted, 2);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(Count("Push Wave Completed"), 2);
  EXPECT_EQ(Count("Push Wave Completed: Level 1, Wave 3"), 0);
  EXPECT_EQ(spawner->starts.size(), 3u);
}

// The three windows wait the level's ShowWaveMessageDelay (1 s: 4 frames) after their event.
struct WindowDelayCase {
  const char* name;
  int level;
  bool lose;
};
void PrintTo(const WindowDelayCase& c, std::ostream* os) { *os << c.name; }

class WindowDelayTest : public TowerDefenceTest, public ::testing::WithParamInterface<WindowDelayCase> {};

TEST_P(WindowDelayTest, ShowsAfterTheWaveMessageDelay) {
  const WindowDelayCase& c = GetParam();
  GameProgression::SetCurrentGameLevel(c.level);
  // Level 2 gets a single wave, so one completion wins it. The other level gets two, so its first
  // completion leads to the wave window. This makes the one CompleteWave call below serve both
  // cases.
  SetWaves(static_cast<size_t>(c.level), c.level == 2 ? std::vector<int>{10} : std::vector<int>{8, 9});
  Build();
  EnterTowerDefence();
  UI::UiMessageWindow* window = winWindow;
  if (c.lose) {
    window = loseWindow;
    RunOutOfStock();
  } else {
    if (Waves() > 1) window = waveWindow;
    spawner->CompleteWave();
  }
  // No frame passes between the event and this count, so exactly 4 also rules out a window that
  // shows early.
  EXPECT_EQ(FramesUntilShown(window), 4);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowDelayTest,
                         ::testing::Values(WindowDelayCase{"Wave", 1, false}, WindowDelayCase{"Win", 2, false},
                                           WindowDelayCase{"Lose", 1, true}),
                         [](const ::testing::TestParamInfo<WindowDelayCase>& info) {
                           return std::string(info.param.name);
                         });

// Stored counters after one level, starting from three passed levels.
struct CountersCase {
  const char* name;
  int currentLevel;
  bool win;
  int expectedCurrentLevel;
  int expectedPassedLevels;
};
void PrintTo(const CountersCase& c, std::ostream* os) { *os << c.name; }

class LevelCountersTest : public TowerDefenceTest, public ::testing::WithParamInterface<CountersCase> {};

TEST_P(LevelCountersTest, AfterTheOutcome) {
  const CountersCase& c = GetParam();
  GameProgression::SetCurrentGameLevel(c.currentLevel);
  GameProgression::SetPassedLevelsCount(3);
  Build();
  EnterTowerDefence();
  if (c.win) WinLevel();
  else RunOutOfStock();
  // The cast gives both branches of the conditional one common pointer type.
  PressWhenReady(c.win ? static_cast<UI::UiMessageWindow*>(winWindow) : loseWindow);

  EXPECT_EQ(GameProgression::CurrentGameLevel(), c.expectedCurrentLevel);
  EXPECT_EQ(GameProgression::PassedLevelsCount(), c.expectedPassedLevels);
  EXPECT_EQ(game->CurrentState(), Game::State::Idle);
}

// A win adds one passed level, 3 to 4, even on the last level, where the current index stays at 2
// because the list ends there. A loss leaves both counters alone, so the same level is played
// again.
INSTANTIATE_TEST_SUITE_P(Outcomes, LevelCountersTest,
                         ::testing::Values(CountersCase{"Win", 0, true, 1, 4},
                                           CountersCase{"WinOnTheLastLevel", 2, true, 2, 4},
                                           CountersCase{"Loss", 1, false, 1, 3}),
                         [](const ::testing::TestParamInfo<CountersCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TowerDefenceTest, AnalyticsOfAWonLevel) {
  GameProgression::SetPassedLevelsCount(4);
  Build();
  EnterTowerDefence();
  WinLevel();

  // Two numberings appear here. "LevelStarted 5" is the count of passed levels plus one, while
  // "Level 1" is the position in the list plus one. The whole list is complete before the win
  // window is pressed.
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"LevelStarted 5",
                                                         "Push Wave Completed: Level 1, Wave 1 (log)",
                                                         "Push Wave Completed: Level 1, Wave 2 (log)",
                                                         "LevelCompleted"}));
}

TEST_F(TowerDefenceTest, AnalyticsOfALostLevel) {
  GameProgression::SetCurrentGameLevel(1);
  Build();
  EnterTowerDefence();
  spawner->CompleteWave();
  // Two frames are less than the window's delay of four, so the loss comes while the wave window
  // is still pending.
  Tick(2);
  RunOutOfStock();

  EXPECT_EQ(analytics->events,
            (std::vector<std::string>{"LevelStarted 1", "Push Wave Completed: Level 2, Wave 1 (log)",
                                      "LevelFailed Resources ran out"}));
}

TEST_F(TowerDefenceTest, ALossStopsTheSpawnerAndLeadsBackToIdleThroughTheLoseWindow) {
  Build();
  int loseClosed = 0;
  // The state must already be idle when listeners hear of the closed window. The counter proves
  // that this handler, and with it the check inside, ran at all.
  Defence().LevelLoseWindowClosed.Subscribe([&] {
    ++loseClosed;
    EXPECT_EQ(game->CurrentState(), Game::State::Idle);
  });
  EnterTowerDefence();
  RunOutOfStock();

  EXPECT_TRUE(Defence().WasDefenceLose());
  EXPECT_EQ(spawner->stops, 1);
  ASSERT_GE(FramesUntilShown(loseWindow), 0);
  EXPECT_EQ(loseWindow->MessageTitle()->text(), "Level Failed");
  // A loss still shows the crystal reward, with a value of 0, and the press then pays nothing.
  UI::UiRewardDisplay* crystals = loseWindow->RewardDisplays().front();
  EXPECT_TRUE(crystals->gameObject()->activeSelf());
  EXPECT_EQ(crystals->Value(), 0);

  PressWhenReady(loseWindow);
  EXPECT_EQ(loseClosed, 1);
  EXPECT_EQ(hero->Resources().Crystals().Value(), 0);
  EXPECT_TRUE(Defence().WasDefenceLose()) << "stays set until the next level";
  EnterTowerDefence();
  EXPECT_FALSE(Defence().WasDefenceLose());
}

TEST_F(TowerDefenceTest, WindowButtonsPayTheRewardsThenGoOn) {
  Build();
  int winClosed = 0;
  Defence().LevelWinWindowClosed.Subscribe([&] {
    ++winClosed;
    EXPECT_EQ(game->CurrentState(), Game::State::Idle);
  });
  EnterTowerDefence();

  spawner->CompleteWave();
  PressWhenReady(waveWindow);
  EXPECT_EQ(hero->Resources().Crystals().Value(), 5);
  // Both the reward and the next wave are in place as soon as the press returns.
  EXPECT_EQ(spawner->starts.size(), 2u);
  EXPECT_FALSE(input->IsBlocked(InputRecorder::InputBlocker::MessageWindow));

  spawner->CompleteWave();
  PressWhenReady(waveWindow);
  spawner->CompleteWave();
  ASSERT_GE(FramesUntilShown(winWindow), 0);
  EXPECT_TRUE(input->IsBlocked(InputRecorder::InputBlocker::MessageWindow));
  PressWhenReady(winWindow);
  // Each press adds its own reward: 5 and 6 from the two wave windows, then 100 from the win
  // window, 111 in all.
  EXPECT_EQ(hero->Resources().Crystals().Value(), 5 + 6 + 100);
  EXPECT_EQ(winClosed, 1);
}

TEST_F(TowerDefenceTest, EnteringEquipsTheHeroAndLeavingPutsItAllAway) {
  SetSetting("_towerDefenceZoom", R"({"_followOffset":{"x":0,"y":20,"z":-20},"_aimOffset":{"x":0,"y":2,"z":0}})");
  Build();
  EnterTowerDefence();

  EXPECT_EQ(hero->Experience().CurrentValue(), 0);
  EXPECT_EQ(hero->Experience().MaxValue(), 40);
  EXPECT_EQ(hero->TemporaryUpgrades().LevelConfig(), levels[0]);
  ASSERT_TRUE(hero->WeaponAttack().HasWeapon());
  // The camera's target changes during the entry itself, while the bars and the stack point are
  // given four frames.
  EXPECT_EQ(cameraService->TargetFollowOffset(), engine::Vector3(0, 20, -20));
  Tick(4);
  EXPECT_TRUE(experienceBar->gameObject()->activeSelf());
  EXPECT_TRUE(waveBar->gameObject()->activeSelf());
  EXPECT_EQ(waveTitle->text(), "Wave 1");
  EXPECT_FALSE(stackPoint->gameObject()->activeSelf());

  WinLevel();
  PressWhenReady(winWindow);
  Tick(4);
  EXPECT_FALSE(hero->WeaponAttack().HasWeapon());
  EXPECT_FALSE(experienceBar->gameObject()->activeSelf());
  EXPECT_FALSE(waveBar->gameObject()->activeSelf());
  EXPECT_TRUE(stackPoint->gameObject()->activeSelf());
  EXPECT_EQ(cameraService->TargetFollowOffset(), settings->DefaultZoom().FollowOffset());
}

TEST_F(TowerDefenceTest, TimeScaleZeroFreezesTheCountdown) {
  SetSetting("_useFirstWaveCooldown", "true");
  Build();
  // Freezing after 2 frames falls into the 4-frame start delay; after 10 frames the seconds are
  // already being counted. Both kinds of waiting must stop.
  for (int freezeAfter : {2, 10}) {
    SCOPED_TRACE(freezeAfter);
    // The spawner's record outlives a pass, so it is emptied for the check of exactly one start.
    // Going back to idle then ends the level left running by the previous pass.
    spawner->starts.clear();
    game->StateMachine().SetState<IdleState>();
    const int entry = Frame();
    EnterTowerDefence();
    Tick(freezeAfter);
    const int shown = timer->Cooldown();
    engine::Time::SetTimeScale(0);
    // Frame() keeps advancing at time scale 0, which is why these 100 frames reappear in the
    // expected total: 124 on the first pass, 123 on the second.
    Tick(100);
    EXPECT_TRUE(spawner->starts.empty());
    EXPECT_EQ(timer->Cooldown(), shown);
    engine::Time::SetTimeScale(1);
    for (int i = 0; i < 40 && spawner->starts.empty(); ++i) Tick();
    ASSERT_EQ(spawner->starts.size(), 1u);
    // The display has run before on the second pass, so it counts from the frame it shows.
    EXPECT_EQ(spawner->starts[0].frame - entry, 100 + (freezeAfter == 2 ? 24 : 23));
  }
}

// Destroying the spawner's object (the scene unloading) ends whatever the level waits for.
struct PendingWaitCase {
  const char* name;
  bool firstWaveCooldown;
  int level;
  // Names the wait that is pending when the spawner is destroyed.
  enum { Countdown, WaveWindow, WinWindow, LoseWindow } wait;
};
void PrintTo(const PendingWaitCase& c, std::ostream* os) { *os << c.name; }

class SpawnerDestroyedTest : public TowerDefenceTest, public ::testing::WithParamInterface<PendingWaitCase> {};

TEST_P(SpawnerDestroyedTest, EndsThePendingWaitSilently) {
  const PendingWaitCase& c = GetParam();
  SetSetting("_useFirstWaveCooldown", c.firstWaveCooldown ? "true" : "false");
  GameProgression::SetCurrentGameLevel(c.level);
  Build();
  EnterTowerDefence();
  if (c.wait == PendingWaitCase::LoseWindow) RunOutOfStock();
  // One call serves both cases; the level's number of waves decides which window then waits.
  if (c.wait == PendingWaitCase::WaveWindow || c.wait == PendingWaitCase::WinWindow) spawner->CompleteWave();
  // One frame leaves the wait pending, since both the countdown's start delay and the window delay
  // last four.
  Tick();
  // Read now because the spawner is gone below; the count confirms that only the countdown case
  // had no wave yet.
  const size_t starts = spawner->starts.size();

  engine::LogCapture logs;
  engine::Object::Destroy(spawner->gameObject());
  spawner = nullptr;
  int framesWithSomethingShown = 0;
  // Sixty frames outlast the longest wait, 24. Looking on every frame also catches something that
  // shows only briefly.
  for (int i = 0; i < 60; ++i) {
    Tick();
    const bool shown = Shown(waveWindow) || Shown(winWindow) || Shown(loseWindow) || timer->gameObject()->activeSelf();
    framesWithSomethingShown += shown ? 1 : 0;
  }

  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 0);
  EXPECT_EQ(framesWithSomethingShown, 0);
  EXPECT_EQ(starts, c.wait == PendingWaitCase::Countdown ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Waits, SpawnerDestroyedTest,
                         ::testing::Values(PendingWaitCase{"Countdown", true, 0, PendingWaitCase::Countdown},
                                           PendingWaitCase{"WaveWindow", false, 0, PendingWaitCase::WaveWindow},
                                           PendingWaitCase{"WinWindow", false, 2, PendingWaitCase::WinWindow},
                                           PendingWaitCase{"LoseWindow", false, 0, PendingWaitCase::LoseWindow}),
                         [](const ::testing::TestParamInfo<PendingWaitCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TowerDefenceTest, AGameReleasedMidLevelLeavesNothingThatCallsBack) {
  SetSetting("_useFirstWaveCooldown", "true");
  Build();
  EnterTowerDefence();
  // Two frames past the start delay, so the release hits a countdown that is running.
  Tick(6);
  ASSERT_TRUE(timer->IsCounting());

  container->Dispose();
  // The pointer is cleared because the container's disposal releases the game.
  game = nullptr;
  // Raised by hand so that a handler left behind by the released game would run here.
  spawner->WaveCompleted.Invoke();
  Tick(40);

  EXPECT_TRUE(spawner->starts.empty());
  EXPECT_FALSE(spawner->WaveCompleted.HasListeners());
  EXPECT_FALSE(resourceContainers->ResourcesRanOut.HasListeners());
}

TEST_F(TowerDefenceTest, ASecondRunOutChangesNothing) {
  Build();
  int losses = 0;
  Defence().LevelLose.Subscribe([&] { ++losses; });
  EnterTowerDefence();
  // Stock runs out three times: at the loss, while the lose window waits for its delay, and once
  // it is up. Only the first may count.
  RunOutOfStock();
  Tick(2);
  RunOutOfStock();
  ASSERT_GE(FramesUntilShown(loseWindow), 0);
  RunOutOfStock();
  Tick(8);

  EXPECT_EQ(losses, 1);
  EXPECT_EQ(spawner->stops, 1);
  EXPECT_EQ(Count("LevelFailed"), 1);
  PressWhenReady(loseWindow);
  // Eight frames are twice the window delay, enough for a queued second window to appear.
  Tick(8);
  EXPECT_FALSE(Shown(loseWindow)) << "a second lose window came up";
}

TEST_F(TowerDefenceTest, ALossAfterTheWinChangesNothing) {
  GameProgression::SetCurrentGameLevel(1);
  Build();
  int losses = 0;
  Defence().LevelLose.Subscribe([&] { ++losses; });
  EnterTowerDefence();
  WinLevel();
  // The first run-out falls into the win window's delay, the second comes with the window on
  // screen.
  RunOutOfStock();
  ASSERT_GE(FramesUntilShown(winWindow), 0);
  RunOutOfStock();
  Tick(8);

  EXPECT_EQ(losses, 0);
  EXPECT_FALSE(Defence().WasDefenceLose());
  EXPECT_FALSE(Shown(loseWindow));
  // Winning does not stop the spawner, so any stop here would come from the ignored loss.
  EXPECT_EQ(spawner->stops, 0);
  EXPECT_EQ(Count("LevelFailed"), 0);
  // The win has already moved the level from 1 to 2 and the passed count from 0 to 1, although its
  // window has not been pressed.
  EXPECT_EQ(GameProgression::CurrentGameLevel(), 2);
  EXPECT_EQ(GameProgression::PassedLevelsCount(), 1);
}

// The loss drops what the level still had pending of its waves.
struct DroppedCase {
  const char* name;
  bool cooldownBetweenWaves;
  bool pressWaveWindow;
  // Frames between the completed wave, or the window's press where there is one, and the loss.
  int framesBeforeLoss;
};
void PrintTo(const DroppedCase& c, std::ostream* os) { *os << c.name; }

class OutcomeDropsPendingTest : public TowerDefenceTest, public ::testing::WithParamInterface<DroppedCase> {};

TEST_P(OutcomeDropsPendingTest, NoWaveWindowOrWaveAfterTheLoss) {
  const DroppedCase& c = GetParam();
  SetSetting("_useCooldownBetweenWaves", c.cooldownBetweenWaves ? "true" : "false");
  Build();
  EnterTowerDefence();
  spawner->CompleteWave();
  if (c.pressWaveWindow) PressWhenReady(waveWindow);
  Tick(c.framesBeforeLoss);
  RunOutOfStock();
  int framesWithCountdown = 0;
  int framesWithWaveWindow = 0;
  for (int i = 0; i < 40; ++i) {
    // Sampled before the first tick, so a countdown on display has to vanish during the loss
    // itself, not a frame later.
    framesWithCountdown += timer->gameObject()->activeSelf() ? 1 : 0;
    // Watches the button, so a frame counts only when the wave window could be pressed.
    framesWithWaveWindow += waveWindow->Button()->interactable() ? 1 : 0;
    Tick();
  }

  EXPECT_TRUE(Shown(loseWindow));
  EXPECT_EQ(spawner->starts.size(), 1u);
  EXPECT_EQ(framesWithWaveWindow, 0);
  EXPECT_EQ(framesWithCountdown, 0);
}

// One frame lies inside the 4-frame wait, for the window in the first case and for the countdown's
// start in the second. Six frames lie past that delay, with the seconds already counting.
INSTANTIATE_TEST_SUITE_P(Pending, OutcomeDropsPendingTest,
                         ::testing::Values(DroppedCase{"WaveWindowWaiting", false, false, 1},
                                           DroppedCase{"CountdownStartDelay", true, true, 1},
                                           DroppedCase{"CountdownCounting", true, true, 6}),
                         [](const ::testing::TestParamInfo<DroppedCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TowerDefenceTest, LeavingTheStateDropsItsPendingWaveWindow) {
  Build();
  EnterTowerDefence();
  spawner->CompleteWave();
  game->StateMachine().SetState<IdleState>();
  // Five times the window delay of four frames.
  Tick(20);
  EXPECT_FALSE(Shown(waveWindow));
}

TEST_F(TowerDefenceTest, AStoredLevelOutsideTheListIsClampedIntoIt) {
  Build();
  // With three levels, 99 becomes the last index 2, -3 becomes 0, and 1 stays as it is.
  for (auto [stored, expected] : {std::pair{99, 2}, std::pair{-3, 0}, std::pair{1, 1}}) {
    GameProgression::SetCurrentGameLevel(stored);
    EnterTowerDefence();
    EXPECT_EQ(Defence().CurrentLevel(), levels[static_cast<size_t>(expected)]) << stored;
    // Starts pile up over the passes, so the latest one belongs to the level just entered; without
    // a countdown it is recorded during the entry.
    EXPECT_EQ(spawner->starts.back().wave, &levels[static_cast<size_t>(expected)]->EnemyWaves()[0]);
    game->StateMachine().SetState<IdleState>();
  }
}

TEST_F(TowerDefenceTest, AnEmptyLevelListIsReportedAndStartsNothing) {
  ASSERT_TRUE(engine::SetFieldRefs(*settings, "_allLevels", {}).Ok());
  Build();
  engine::LogCapture logs;
  EnterTowerDefence();
  Tick(8);
  EXPECT_TRUE(spawner->starts.empty());
  EXPECT_EQ(Defence().CurrentLevel(), nullptr);
  // At least one error is required, without fixing how often it is logged.
  EXPECT_GE(logs.Count(engine::LogType::Error), 1);
}

TEST_F(TowerDefenceTest, TheOverridingLevelIsPlayedInsteadOfTheStoredOne) {
  Build();
  Defence().SetOverrideLevel(true);
  Defence().SetOverridenLevel(levels[2]);
  EnterTowerDefence();
  EXPECT_EQ(Defence().CurrentLevel(), levels[2]);
  // The experience limit follows the overriding level too: 120 belongs to levels[2], where
  // levels[0] has 40.
  EXPECT_EQ(hero->Experience().MaxValue(), 120);
}

}  // namespace
}  // namespace Scripts::Levels::Testing
