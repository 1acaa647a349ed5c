/*
 * Checks which vibrator calls each haptic request leads to, using a bridge that records calls as
 * text. The path depends on the API level read from the operating system description, on whether
 * the effect class exists and on whether there is a vibrator. As the level is read once and then
 * kept, a test that needs another one must set the description before its first haptic call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Platform/DeviceInfo.h"
#include "Engine/Platform/VibratorBridge.h"
#include "ZorrelCommons/Runtime/Vibration/AndroidTaptic.h"
#include "ZorrelCommons/Runtime/Vibration/Taptic.h"

namespace ZorrelCommons::Runtime::Vibration {
namespace {

using Texts = std::vector<std::string>;

// Each test gets its own world and log capture.
class AndroidTapticTest : public ::testing::Test {
 protected:
  engine::VibratorBridge& Bridge() { return engine::VibratorBridge::Current(); }
  // Reading also empties the record, so each expectation sees only the calls made since the one
  // before.
  Texts Calls() {
    Texts texts = Bridge().CallTexts();
    Bridge().ClearCalls();
    return texts;
  }

  engine::World world;
  engine::LogCapture log;
};

TEST(AndroidTapticParseTest, ReadsTheThreeCharactersAfterTheFirstDash) {
  struct Case {
    const char* description;
    int level;
  };
  // Three characters are taken, trimmed and read as a whole number. "29 " gives 29 and "123456" is
  // cut to 123, while "3x " is refused outright instead of giving 3. In the last case the first
  // dash yields "go ", so the valid level later in the text is never reached.
  const std::vector<Case> cases{
      {"Android OS 10 / API-29 (QKQ1.190910.002/V12.0.1)", 29},
      {"Android OS 7.1.1 / API-25 (NMF26X)", 25},
      {"API- 7 ", 7},
      {"API-123456", 123},
      {"Linux 6.1", -1},
      {"API-", -1},
      {"API-   ", -1},
      {"API-3x (x)", -1},
      {"Android-go / API-30", -1},  // the first dash decides
  };
  for (const Case& c : cases) EXPECT_EQ(AndroidTaptic::ParseSdkVersion(c.description), c.level) << c.description;
}

// The parser's -1 is turned into level 0, which selects plain vibrate calls with no effect object.
// Three pulses give one warning, so the failed reading is remembered too.
TEST_F(AndroidTapticTest, UnreadableLevelIsLoggedOnceAndTakesThePlainPath) {
  engine::DeviceInfo::SetOperatingSystem("Android-go / API-30");
  for (int i = 0; i < 3; ++i) AndroidTaptic::Haptic(HapticTypes::MediumImpact);

  EXPECT_EQ(Calls(), (Texts{"vibrate(40)", "vibrate(40)", "vibrate(40)"}));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
  EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Warning, "no API level in the operating system description"));
  EXPECT_EQ(AndroidTaptic::AndroidSDKVersion(), 0);
}

// The second description would parse as 25, so still getting 33 shows that the first result is
// kept.
TEST_F(AndroidTapticTest, LevelIsReadOnce) {
  EXPECT_EQ(AndroidTaptic::AndroidSDKVersion(), 33);
  engine::DeviceInfo::SetOperatingSystem("Android OS 7.1.1 / API-25 (NMF26X)");
  EXPECT_EQ(AndroidTaptic::AndroidSDKVersion(), 33);
}

// A one-shot can fall back to a plain duration, here 20, but a waveform has no such fallback on
// this path and makes no call at all.
TEST_F(AndroidTapticTest, MissingEffectClassKeepsPlainOneShotsButDropsWaveforms) {
  Bridge().SetEffectClassAvailable(false);

  AndroidTaptic::Haptic(HapticTypes::LightImpact);
  EXPECT_EQ(Calls(), Texts{"vibrate(20)"});
  AndroidTaptic::Haptic(HapticTypes::Warning);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(AndroidTapticTest, MissingVibratorMakesEveryPulseSilent) {
  Bridge().SetHasVibrator(false);
  for (HapticTypes type : {HapticTypes::Selection, HapticTypes::Success, HapticTypes::Warning, HapticTypes::Failure,
                           HapticTypes::LightImpact, HapticTypes::MediumImpact, HapticTypes::HeavyImpact})
    AndroidTaptic::Haptic(type);
  AndroidTaptic::Vibrate();
  // Cancelling is silent as well: the check below admits only the two calls that create effects.
  AndroidTaptic::AndroidCancelVibrations();

  // Effects are still made; nothing plays them.
  for (const engine::VibratorCall& call : Bridge().calls())
    EXPECT_TRUE(call.method == "createOneShot" || call.method == "createWaveform") << call.text;
}

// A value outside the enumerators passes through without a call or an effect being made.
TEST_F(AndroidTapticTest, UnknownKindDoesNothing) {
  AndroidTaptic::Haptic(static_cast<HapticTypes>(42));
  EXPECT_TRUE(Calls().empty());
}

TEST_F(AndroidTapticTest, LesserOperations) {
  AndroidTaptic::Vib();
  EXPECT_EQ(Calls(), Texts{"vibrateDefault()"});
  AndroidTaptic::Vibrate();
  EXPECT_EQ(Calls(), Texts{"vibrate(40)"});
  AndroidTaptic::AndroidCancelVibrations();
  EXPECT_EQ(Calls(), Texts{"cancel()"});
  Taptic::Default();
  EXPECT_EQ(Calls(), Texts{"vibrateDefault()"});
  Taptic::Vibrate();
  EXPECT_EQ(Calls(), Texts{"vibrate(40)"});

  const std::vector<int64_t> timings{0, 30, 10, 30};
  // On the effect path one request records two calls, creating the waveform and then playing it.
  // The timings alternate between waiting and vibrating, and the second argument is the index to
  // repeat from, with -1 for no repeat.
  AndroidTaptic::Waveform(timings, 1);
  EXPECT_EQ(Calls(), (Texts{"createWaveform([0, 30, 10, 30], 1)", "vibrate(createWaveform([0, 30, 10, 30], 1))"}));
}

// Vibration effects arrived with API level 26, so at 25 the same timings and repeat index go
// straight to vibrate.
TEST(AndroidTapticLevel25Test, TwoArgumentWaveformBecomesAPlainPattern) {
  engine::World world;
  engine::DeviceInfo::SetOperatingSystem("Android OS 7.1.1 / API-25 (NMF26X)");
  const std::vector<int64_t> timings{0, 30, 10, 30};
  AndroidTaptic::Waveform(timings, -1);
  EXPECT_EQ(engine::VibratorBridge::Current().CallTexts(), Texts{"vibrate([0, 30, 10, 30], -1)"});
}

TEST(TapticTest, RecognisesTheFirstTapticPhones) {
  engine::World world;
  struct Case {
    const char* model;
    bool expected;
  };
  // The answer changes from true to false within one world, so the model is looked up on each
  // call, unlike the Android level.
  for (const Case& c : {Case{"iPhone8,1", true}, Case{"iPhone8,2", true}, Case{"iPhone9,1", false},
                        Case{"Generic Phone", false}}) {
    engine::DeviceInfo::SetDeviceModel(c.model);
    EXPECT_EQ(Taptic::iPhone6s(), c.expected) << c.model;
  }
}

// The raw record is checked, so with haptics switched off not even an effect may be created.
TEST(TapticTest, GuardsTheLesserOperationsToo) {
  engine::World world;
  Taptic::SetTapticOn(false);
  Taptic::Default();
  Taptic::Vibrate();
  Taptic::Light();
  EXPECT_TRUE(engine::VibratorBridge::Current().calls().empty());
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Vibration
