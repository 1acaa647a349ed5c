/*
 * Checks that HapticService turns a Haptic value into a call on ServiceVibration, judged by the
 * call texts that the vibrator bridge records. The fixture sets an Android system string and
 * creates the vibration component in a fresh world; a test then builds its own service on that
 * component and reads the texts back through Calls(). The parameterized suite covers the named
 * kinds, and the plain tests cover unexpected values, two requests in one frame and a destroyed
 * component.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Core/Errors.h"
#include "Engine/Platform/DeviceInfo.h"
#include "Engine/Platform/VibratorBridge.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"

namespace Scripts::Core::Services::Haptic {
namespace {

using ZorrelCommons::Runtime::Vibration::ServiceVibration;
using Texts = std::vector<std::string>;

class HapticServiceTest : public ::testing::Test {
 protected:
  HapticServiceTest() {
    // The system string is set before the component is created, so anything the component reads
    // about the device already sees Android 13 with API 33.
    engine::DeviceInfo::SetOperatingSystem("Android OS 13 / API-33 (TQ3A.230901.001/10750268)");
    vibration = engine::GameObject::Create("Vibration")->AddComponent<ServiceVibration>();
  }
  Texts Calls() const { return engine::VibratorBridge::Current().CallTexts(); }

  // Members are built before the constructor body runs, so the world already exists when the body
  // creates the vibration object in it.
  engine::PrefsScope prefs;
  engine::World world;
  ServiceVibration* vibration = nullptr;
};

struct KindCase {
  Haptic haptic;
  // The ServiceVibration method expected for the kind; null means that no call may reach the
  // bridge.
  HapticService::Pulse pulse;
  const char* name;
};

class HapticKindTest : public HapticServiceTest, public ::testing::WithParamInterface<KindCase> {};

// Each kind reaches the vibration operation of its own name, whatever the numbers of either side.
TEST_P(HapticKindTest, ReachesTheVibrationCallOfItsName) {
  const KindCase& c = GetParam();
  EXPECT_EQ(HapticService::PulseOf(c.haptic), c.pulse);

  HapticService service(*vibration);
  service.PerformHaptic(c.haptic);
  const Texts viaService = Calls();
  // Without clearing, the second list would also hold the calls made through the service, and the
  // comparison below would fail.
  engine::VibratorBridge::Current().ClearCalls();
  world.Tick(0.05f);  // past the vibration service's gap
  if (const HapticService::Pulse pulse = HapticService::PulseOf(c.haptic)) std::invoke(pulse, *vibration);
  EXPECT_EQ(viaService, Calls());
  // Two empty lists are equal as well, so this line catches a named kind that pulses on neither
  // path; an empty list is right just for the null pulse of None.
  EXPECT_EQ(viaService.empty(), c.pulse == nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    HapticService, HapticKindTest,
    ::testing::Values(KindCase{Haptic::None, nullptr, "None"},
                      KindCase{Haptic::Light, &ServiceVibration::Light, "Light"},
                      KindCase{Haptic::Medium, &ServiceVibration::Medium, "Medium"},
                      KindCase{Haptic::Heavy, &ServiceVibration::Heavy, "Heavy"},
                      KindCase{Haptic::Selection, &ServiceVibration::Selection, "Selection"},
                      KindCase{Haptic::Success, &ServiceVibration::Success, "Success"},
                      KindCase{Haptic::Warning, &ServiceVibration::Warning, "Warning"},
                      KindCase{Haptic::Failure, &ServiceVibration::Failure, "Failure"}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(HapticServiceTest, UnexpectedValueRaisesTheNamedErrorAndPulsesNothing) {
  HapticService service(*vibration);
  // These values must stay outside the enum: a new kind numbered 8 would have to leave this list.
  for (int value : {-1, 8, 42}) {
    SCOPED_TRACE(value);
    try {
      service.PerformHaptic(static_cast<Haptic>(value));
      ADD_FAILURE() << "no error";
    } catch (const engine::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "haptic");
      EXPECT_EQ(std::string(e.what()),
                "Unexpected Haptic value " + std::to_string(value) + " (Parameter 'haptic')");
    }
  }
  EXPECT_TRUE(Calls().empty());
}

TEST_F(HapticServiceTest, TwoRequestsInOneFrameGiveOnePulse) {
  HapticService service(*vibration);
  service.PerformHaptic(Haptic::Heavy);
  service.PerformHaptic(Haptic::Light);
  // One pulse leaves two texts, one for building the effect and one for playing it. No tick
  // separates the requests, so Heavy, the first, wins and Light leaves no trace.
  EXPECT_EQ(Calls(), (Texts{"createOneShot(80, 255)", "vibrate(createOneShot(80, 255))"}));
}

TEST_F(HapticServiceTest, RequestsAfterTheVibrationServiceIsGoneAreDropped) {
  HapticService service(*vibration);
  // The service still holds the reference it was built with, so PerformHaptic has to notice by
  // itself that the component is gone.
  engine::Object::DestroyImmediate(vibration->gameObject());
  service.PerformHaptic(Haptic::Heavy);
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace Scripts::Core::Services::Haptic
