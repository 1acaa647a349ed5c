/*
 * Checks the device settings, the analytics calls and the vibrator bridge through what they report
 * and record, with no real phone involved. Tests that touch this state first make a World, because
 * a new one starts from the defaults. Analytics calls go two ways, as typed events into a recorder
 * and as JSON lines to the event stream. The bridge keeps a list of accepted calls, which the
 * tests compare as text, and takes its API level from the device settings unless one is set on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Core/Debug.h"
#include "Engine/Platform/AnalyticsSdk.h"
#include "Engine/Platform/DeviceInfo.h"
#include "Engine/Platform/EventStream.h"
#include "Engine/Platform/VibratorBridge.h"

namespace engine {
namespace {

// Collects the EventStream's lines while alive.
class StreamCapture {
 public:
  // The sink holds a pointer to this object, so the object must stay where it is until the
  // destructor removes the sink. The vector is declared before the id, so it already exists when
  // the first line can arrive.
  StreamCapture() : _id(EventStream::AddSink([this](const std::string& line) { lines.push_back(line); })) {}
  ~StreamCapture() { EventStream::RemoveSink(_id); }
  std::vector<std::string> lines;

 private:
  int _id;
};

TEST(DeviceInfoTest, DefaultsDescribeAPhoneAndCanBeFaked) {
  World world;
  EXPECT_EQ(DeviceInfo::operatingSystem(), "Android OS 13 / API-33 (TQ3A.230901.001/10750268)");
  EXPECT_EQ(DeviceInfo::apiLevel(), 33);
  EXPECT_FALSE(DeviceInfo::isEditor());
  // Only the system text is set here. The level of 25 expected below is parsed from its "API-25"
  // part.
  DeviceInfo::SetOperatingSystem("Android OS 7.1 / API-25 (N2G47H)");
  DeviceInfo::SetDeviceModel("Test Phone");
  DeviceInfo::SetIsEditor(true);
  EXPECT_EQ(DeviceInfo::apiLevel(), 25);
  EXPECT_EQ(DeviceInfo::deviceModel(), "Test Phone");
  EXPECT_TRUE(DeviceInfo::isEditor());
  // The second World becomes the current one as soon as it is made, so the static calls now read
  // its default of 33 and not the 25 set before.
  World other;  // settings are per world
  EXPECT_EQ(DeviceInfo::apiLevel(), 33);
}

TEST(DeviceInfoTest, TheApiLevelIsTheNumberAfterApi) {
  // The first text yields 29 and not the 10 that comes earlier. Text without the marker, or with
  // no digits after it, yields 0.
  const std::pair<const char*, int> cases[] = {
      {"Android OS 10 / API-29 (QP1A)", 29}, {"API-34", 34}, {"iOS 17.1", 0}, {"Android OS / API-", 0}, {"", 0},
  };
  for (const auto& [text, level] : cases) EXPECT_EQ(DeviceInfo::ParseApiLevel(text), level) << text;
}

TEST(AnalyticsTest, EveryCallIsRecordedAndPrintedAsAJsonLine) {
  World world;
  StreamCapture stream;
  AnalyticsSdk::DesignEvent("Tutorial Completed");
  AnalyticsSdk::DesignEvent("Average FPS: 59", 59.5f);
  AnalyticsSdk::LevelStarted(3);
  AnalyticsSdk::LevelCompleted(3);
  AnalyticsSdk::LevelCompleted();
  AnalyticsSdk::LevelFailed("Resources ran out");
  AnalyticsSdk::LevelFailed("Quit", 0.25f);
  // Comparing whole lines fixes the key order too. An argument left out is printed as null and its
  // key stays. No Tick has run, so the frame is 0 and the time 0.0.
  EXPECT_EQ(stream.lines,
            (std::vector<std::string>{
                R"({"event":"analytics","frame":0,"time":0.0,"kind":"design","name":"Tutorial Completed","value":null})",
                R"({"event":"analytics","frame":0,"time":0.0,"kind":"design","name":"Average FPS: 59","value":59.5})",
                R"({"event":"analytics","frame":0,"time":0.0,"kind":"level_started","level":3})",
                R"({"event":"analytics","frame":0,"time":0.0,"kind":"level_completed","level":3})",
                R"({"event":"analytics","frame":0,"time":0.0,"kind":"level_completed","level":null})",
                R"({"event":"analytics","frame":0,"time":0.0,"kind":"level_failed","reason":"Resources ran out","percent":null})",
                R"({"event":"analytics","frame":0,"time":0.0,"kind":"level_failed","reason":"Quit","percent":0.25})",
            }));
  const auto& events = AnalyticsSdk::recorder().events();
  ASSERT_EQ(events.size(), 7u);
  EXPECT_EQ(events[0].kind, AnalyticsEvent::Kind::Design);
  EXPECT_FALSE(events[0].value.has_value());
  // An optional compared with a plain value is unequal when empty, so this also checks that the
  // value is present.
  EXPECT_EQ(events[1].value, 59.5f);
  EXPECT_EQ(events[2].level, 3);
  EXPECT_EQ(events[5].reason, "Resources ran out");
  EXPECT_FALSE(events[5].percent.has_value());
  EXPECT_EQ(events[6].percent, 0.25f);
}

TEST(AnalyticsTest, TheRecorderKeepsOnlyTheLatestCallsButTheStreamGetsThemAll) {
  World world;
  StreamCapture stream;
  // Fills the recorder several times over and stops off a multiple of its capacity. With capacity
  // C the calls run from 0 to 3C + 4, and the kept ones from 2C + 5 to 3C + 4.
  const size_t calls = AnalyticsRecorder::kCapacity * 3 + 5;
  for (size_t i = 0; i < calls; ++i) AnalyticsSdk::DesignEvent("Average FPS: " + std::to_string(i));
  const AnalyticsRecorder& recorder = AnalyticsSdk::recorder();
  EXPECT_EQ(stream.lines.size(), calls);
  EXPECT_EQ(recorder.recordedCount(), calls);
  ASSERT_EQ(recorder.events().size(), AnalyticsRecorder::kCapacity);
  EXPECT_EQ(recorder.events().front().name, "Average FPS: " + std::to_string(calls - AnalyticsRecorder::kCapacity));
  EXPECT_EQ(recorder.events().back().name, "Average FPS: " + std::to_string(calls - 1));
}

TEST(AnalyticsTest, LinesCarryTheFrameAndTime) {
  World world;
  world.Tick(0.5f);
  world.Tick(0.25f);
  // Capturing starts after the ticks, so nothing sent during them can take index 0. The two steps
  // add up to exactly 0.75 in binary floating point.
  StreamCapture stream;
  AnalyticsSdk::LevelStarted(1);
  EXPECT_EQ(stream.lines.at(0), R"({"event":"analytics","frame":2,"time":0.75,"kind":"level_started","level":1})");
}

class VibratorTest : public ::testing::Test {
 protected:
  // Declared before the bridge, because members are initialised in this order and Current() is
  // asked while this World is the current one.
  World world;
  VibratorBridge& bridge = VibratorBridge::Current();
};

TEST_F(VibratorTest, RequestsAreRecordedWithTheirArguments) {
  const int64_t timings[] = {0, 20, 20, 80};
  const int amplitudes[] = {0, 40, 0, 255};
  EXPECT_EQ(bridge.apiLevel(), 33);
  auto shot = bridge.CreateOneShot(20, 40);
  ASSERT_TRUE(shot);
  // Creating an effect and playing it are two records, and the second repeats the text of the
  // first inside it. The ten calls of this test therefore give ten lines.
  bridge.Vibrate(*shot);
  auto wave = bridge.CreateWaveform(timings, amplitudes, -1);
  ASSERT_TRUE(wave);
  bridge.Vibrate(*wave);
  bridge.Vibrate(40);
  bridge.Vibrate(timings, 1);
  auto click = bridge.CreatePredefined(VibratorBridge::kEffectClick);
  ASSERT_TRUE(click);
  bridge.Vibrate(*click);
  bridge.VibrateDefault();
  bridge.Cancel();
  EXPECT_EQ(bridge.CallTexts(), (std::vector<std::string>{
                                    "createOneShot(20, 40)",
                                    "vibrate(createOneShot(20, 40))",
                                    "createWaveform([0, 20, 20, 80], [0, 40, 0, 255], -1)",
                                    "vibrate(createWaveform([0, 20, 20, 80], [0, 40, 0, 255], -1))",
                                    "vibrate(40)",
                                    "vibrate([0, 20, 20, 80], 1)",
                                    "createPredefined(0)",
                                    "vibrate(createPredefined(0))",
                                    "vibrateDefault()",
                                    "cancel()",
                                }));
  // Index 3 is the playing of the waveform, which carries the whole effect. Index 5 is the call
  // with bare timings, which carries timings and repeat itself.
  const VibratorCall& call = bridge.calls()[3];
  EXPECT_EQ(call.method, "vibrate");
  ASSERT_TRUE(call.effect);
  EXPECT_EQ(call.effect->amplitudes, (std::vector<int>{0, 40, 0, 255}));
  EXPECT_EQ(bridge.calls()[5].timings, (std::vector<int64_t>{0, 20, 20, 80}));
  EXPECT_EQ(bridge.calls()[5].repeat, 1);
}

TEST_F(VibratorTest, OldDevicesHaveNoEffectClass) {
  const int64_t timings[] = {0, 20};
  struct Case {
    int api;
    bool effects, predefined;
  };
  // Effects begin at level 26 and the predefined ones at 29, so the cases sit below the first
  // limit and on each of the two.
  const Case cases[] = {{25, false, false}, {26, true, false}, {29, true, true}};
  for (const Case& c : cases) {
    bridge.SetApiLevel(c.api);
    EXPECT_EQ(bridge.HasEffectClass(), c.effects) << c.api;
    EXPECT_EQ(bridge.CreateOneShot(20, 40).has_value(), c.effects) << c.api;
    EXPECT_EQ(bridge.CreateWaveform(timings, -1).has_value(), c.effects) << c.api;
    EXPECT_EQ(bridge.CreatePredefined(VibratorBridge::kEffectTick).has_value(), c.predefined) << c.api;
  }
  // The cases at 26 and 29 recorded the effects they made. They are cleared so that the last check
  // speaks only of the refused call.
  bridge.ClearCalls();
  // An empty level takes the override away, and the bridge follows the device settings again, here
  // down to 26.
  bridge.SetApiLevel(std::nullopt);
  DeviceInfo::SetOperatingSystem("Android OS 8 / API-26 (x)");
  EXPECT_EQ(bridge.apiLevel(), 26);
  // Level 26 alone would allow the effect, so the refusal below comes from this switch.
  bridge.SetEffectClassAvailable(false);
  EXPECT_FALSE(bridge.CreateOneShot(20, 40));
  EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(VibratorTest, WithoutAVibratorNothingReachesTheDevice) {
  bridge.SetHasVibrator(false);
  EXPECT_FALSE(bridge.HasVibrator());
  bridge.Vibrate(40);
  bridge.Cancel();
  bridge.VibrateDefault();
  EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(VibratorTest, BadArgumentsAreLoggedAndNotRecorded) {
  LogCapture log;
  const int64_t timings[] = {0, 20, 20};
  const int two[] = {0, 40};
  const int tooLoud[] = {0, 300, 0};
  // A one-shot needs a duration above 0. An amplitude of 0 is refused as well, while the default
  // amplitude, recorded as -1, is accepted.
  EXPECT_FALSE(bridge.CreateOneShot(0, 40));
  EXPECT_FALSE(bridge.CreateOneShot(20, 0));
  EXPECT_TRUE(bridge.CreateOneShot(20, VibratorBridge::kDefaultAmplitude));
  EXPECT_FALSE(bridge.CreateWaveform(timings, two, -1));
  EXPECT_FALSE(bridge.CreateWaveform(timings, tooLoud, -1));
  // Three timings have the indices 0 to 2, and -1 is accepted too, so 3 is the first value too
  // high. The -2 further down is the first too low.
  EXPECT_FALSE(bridge.CreateWaveform(timings, 3));
  EXPECT_FALSE(bridge.CreatePredefined(4));
  bridge.Vibrate(-5);
  bridge.Vibrate(timings, -2);
  EXPECT_EQ(bridge.CallTexts(), (std::vector<std::string>{"createOneShot(20, -1)"}));
  // One error for each refused call: two one-shots, three waveforms, one predefined effect and two
  // direct vibrations.
  EXPECT_EQ(log.Count(LogType::Error), 8);
  EXPECT_TRUE(log.Contains(LogType::Error, "Vibrator: createWaveform repeat index 3 is outside -1..2"));
  EXPECT_TRUE(log.Contains(LogType::Error, "Vibrator: createWaveform timings (3) and amplitudes (2) differ in length"));
}

}  // namespace
}  // namespace engine
