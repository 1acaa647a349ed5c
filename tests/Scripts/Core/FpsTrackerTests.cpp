/*
 * Checks the component that samples the frame rate into a ring of 32 cells and pushes the mean to
 * analytics. Each sample is the mean rate over one check interval; a push needs both a full ring
 * and a timer that has run out, and carries a log flag from the settings. The fixture leaves the
 * tracker without its services until Inject, so tests can change fields first. The last test runs
 * the whole game for 100,000 one-second frames and compares heap use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Core.h"
#include "Engine/Rendering/AnimatorController.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Core/FpsTracker.h"
#include "Scripts/Core/GameSettings.h"
#include "Engine/Platform/AnalyticsSdk.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Scripts/Support/ShippedGame.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; its header is not always installed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Sieges/EnemySiegePreset.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Core {
namespace {

constexpr float kDt = 1.0f / 64;  // 64 frames a second, exact in binary

// One recorded push with the frame it came on. The defaulted comparison lets whole histories be
// compared as vectors, and PrintTo makes a mismatch readable in the test output.
struct Pushed {
  int frame;
  std::string message;
  bool log;
  bool operator==(const Pushed&) const = default;
};
void PrintTo(const Pushed& p, std::ostream* os) {
  *os << "frame " << p.frame << " '" << p.message << "' log " << p.log;
}

class RecordingAnalytics : public FpsTracker::IAnalyticsService {
 public:
  // The message is copied into a string because the view may not outlast the call.
  void Push(std::string_view message, bool log) override {
    pushed.push_back({engine::Time::frameCount(), std::string(message), log});
  }
  void LevelStarted(int) override {}
  void LevelCompleted() override {}
  void LevelFailed(std::string_view, std::optional<float>) override {}
  std::vector<Pushed> pushed;
};

class FpsTrackerTest : public ::testing::Test {
 protected:
  FpsTrackerTest() {
    settings = world.Service<engine::AssetDatabase>().Add("settings", std::make_unique<GameSettings>()).Get();
    tracker = engine::GameObject::Create("Fps Tracker")->AddComponent<FpsTracker>();
  }

  void Inject() { tracker->Construct(analytics, *settings); }
  void Tick(int frames, float dt = kDt) {
    for (int i = 0; i < frames; ++i) world.Tick(dt);
  }

  engine::World world;
  GameSettings* settings = nullptr;
  FpsTracker* tracker = nullptr;
  RecordingAnalytics analytics;
};

TEST_F(FpsTrackerTest, FirstPushWaitsForAFullRingAndTheTimerThenRepeatsEveryTenSeconds) {
  Inject();
  // 32 samples, one every 0.5 s: the ring is full after 16 s (frame 1024), well past the 10 s timer.
  Tick(1023);
  EXPECT_TRUE(analytics.pushed.empty());
  EXPECT_FALSE(tracker->FpsValuesIsFull());
  Tick(1);
  EXPECT_TRUE(tracker->FpsValuesIsFull());
  // 640 frames are 10 s, so two more pushes follow, at 1024 + 640 and 1024 + 1280.
  Tick(640 * 2);

  const std::vector<Pushed> expected{{1024, "Average FPS: 64", true}, {1664, "Average FPS: 64", true},
                                     {2304, "Average FPS: 64", true}};
  EXPECT_EQ(analytics.pushed, expected);
}

TEST_F(FpsTrackerTest, ARingFilledBeforeTheTimerRunsOutWaitsForTheTimer) {
  ASSERT_TRUE(engine::SetField(*tracker, "_pushCooldown", "20").Ok());
  ASSERT_TRUE(engine::SetField(*tracker, "_messageText", "fps=").Ok());
  Inject();
  // The ring is full at frame 1024, but the 20 s timer ends at 20 x 64 = 1280; stopping one frame
  // short shows that the push is held back until then.
  Tick(20 * 64 - 1);
  EXPECT_TRUE(analytics.pushed.empty());
  Tick(1);
  EXPECT_EQ(analytics.pushed, (std::vector<Pushed>{{1280, "fps=64", true}}));
}

TEST_F(FpsTrackerTest, ThePushCarriesTheSettingsLogFlag) {
  ASSERT_TRUE(engine::SetField(*settings, "_logAverageFPS", "false").Ok());
  Inject();
  Tick(1024);
  EXPECT_EQ(analytics.pushed, (std::vector<Pushed>{{1024, "Average FPS: 64", false}}));
}

TEST_F(FpsTrackerTest, NothingRunsBeforeInjection) {
  // 30 s would be enough to fill the ring and push if the tracker ran.
  Tick(64 * 30);
  EXPECT_FALSE(tracker->FpsValuesIsFull());
  EXPECT_EQ(tracker->FpsValues()[0], 0);
}

// Each sample averages the rates of its frames and rounds halves to even.
struct SampleCase {
  std::vector<float> frameTimes;  // within one check interval of 1.25 s
  int sample;
};
void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.frameTimes.size() << " frames -> " << c.sample; }

class FpsTrackerSampleTest : public FpsTrackerTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(FpsTrackerSampleTest, ASampleIsTheMeanRateRoundedHalfToEven) {
  // Each row's frame times add up to exactly 1.25 s, so the last frame completes one sample; the
  // zero in the second cell confirms that no other was taken.
  ASSERT_TRUE(engine::SetField(*tracker, "_checkFpsCooldown", "1.25").Ok());
  Inject();
  for (float dt : GetParam().frameTimes) world.Tick(dt);
  EXPECT_EQ(tracker->FpsValues()[0], GetParam().sample);
  EXPECT_EQ(tracker->FpsValues()[1], 0);
}

// 2.5 going to 2 tells half-to-even from rounding halves up, which would give 3; 3.5 going to 4
// rules out plain truncation.
INSTANTIATE_TEST_SUITE_P(Rates, FpsTrackerSampleTest,
                         ::testing::Values(SampleCase{{0.25f, 1.0f}, 2},         // 4 and 1: 2.5 -> 2
                                           SampleCase{{0.25f, 0.5f, 0.5f}, 3},   // 4, 2, 2: 2.67 -> 3
                                           SampleCase{{0.5f, 0.75f}, 2},         // 2 and 1.33: 1.67 -> 2
                                           SampleCase{{0.25f, 0.25f, 0.25f, 0.5f}, 4},  // 4, 4, 4, 2: 3.5 -> 4
                                           SampleCase{{1.25f}, 1}));             // 0.8 -> 1

TEST_F(FpsTrackerTest, ThePushedAverageIsTheRingMeanTruncated) {
  Inject();
  // 30 samples at 64, one at 32 and one at 16: 1968 / 32 = 61.5, sent as 61.
  Tick(30 * 32);
  // Both slower stretches last one interval: 16 / 32 s and 8 / 16 s are each 0.5 s, so each gives
  // exactly one sample.
  Tick(16, 1.0f / 32);
  Tick(8, 1.0f / 16);
  ASSERT_TRUE(tracker->FpsValuesIsFull());
  ASSERT_EQ(analytics.pushed.size(), 1u);
  EXPECT_EQ(analytics.pushed[0].message, "Average FPS: 61");
}

TEST_F(FpsTrackerTest, TimeScaleZeroFramesAreSkippedAndHoldTheTimers) {
  Inject();
  // The 16 frames before the freeze and the 1008 after it make the usual 1024; with the 500 frozen
  // ones the push lands on frame 1524.
  Tick(16);  // a quarter of a sample
  engine::Time::SetTimeScale(0);
  Tick(500);
  engine::Time::SetTimeScale(1);
  Tick(1024 - 16);

  ASSERT_TRUE(tracker->FpsValuesIsFull());
  for (int16_t value : tracker->FpsValues()) EXPECT_EQ(value, 64);
  // The 500 frozen frames moved neither the samples nor the timer.
  EXPECT_EQ(analytics.pushed, (std::vector<Pushed>{{1524, "Average FPS: 64", true}}));
}

TEST_F(FpsTrackerTest, AnAbsurdRateIsClampedToItsCell) {
  // A cooldown of 0 makes one tiny frame enough for a sample.
  ASSERT_TRUE(engine::SetField(*tracker, "_checkFpsCooldown", "0").Ok());
  Inject();
  world.Tick(1e-7f);  // ten million frames a second
  // The cells are 16-bit signed, and 32767 is the largest value they hold.
  EXPECT_EQ(tracker->FpsValues()[0], 32767);
}

// Bytes the program holds on the heap now (freed blocks, and the sanitizer's quarantine, excluded).
size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer replaces the C library's allocator, so its own counter is needed here.
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

TEST(FpsTrackerLongRunTest, AHundredThousandSecondsOfFastPushesKeepMemoryFlat) {
  engine::PrefsScope prefs;
  int errors = 0;  // counted, not kept: the sink must not grow either
  // Added before the world and removed after it has ended, so errors logged during teardown count
  // too.
  const int sink = engine::Debug::AddSink([&errors](const engine::LogEntry& e) { errors += e.type == engine::LogType::Error; });
  {
    engine::World world(0);
    engine::Random::InitState(0);
    Testing::ShippedGame game(world);
    FpsTracker* tracker = world.FindObjectOfType<FpsTracker>();
    ASSERT_NE(tracker, nullptr);
    // With both cooldowns far under the one-second frame, each frame takes a sample and, once the
    // ring has 32 of them, pushes.
    ASSERT_TRUE(engine::SetField(*tracker, "_pushCooldown", "0.01").Ok());
    ASSERT_TRUE(engine::SetField(*tracker, "_checkFpsCooldown", "0.01").Ok());
    const engine::AnalyticsRecorder& recorder = engine::AnalyticsSdk::recorder();

    // One-second frames: a push every frame once the sample ring is full.
    for (int second = 0; second < 2000; ++second) world.Tick(1.0f);
    // The first 2000 frames let caches and bounded buffers fill, so that the comparison covers
    // steady running only.
    const size_t warm = HeapInUse();
    const size_t pushedWarm = recorder.recordedCount();
    for (int second = 2000; second < 100000; ++second) world.Tick(1.0f);
    const size_t end = HeapInUse();

    // At least 97,000 new records are expected from the 98,000 frames since the warm-up.
    EXPECT_GE(recorder.recordedCount() - pushedWarm, 97000u);
    EXPECT_LE(recorder.events().size(), engine::AnalyticsRecorder::kCapacity);
    // 256 KiB over 98,000 frames is under 3 bytes a frame, so even a tiny leak per push would
    // fail.
    EXPECT_LT(end, warm + 256 * 1024) << "grew by " << (end - warm) << " bytes";
  }
  engine::Debug::RemoveSink(sink);
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace Scripts::Core
