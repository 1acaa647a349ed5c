/*
 * Checks which vibration requests reach the Android bridge and with what arguments. The fixture
 * gives its tests a fresh prefs scope and world, adds the service to a new object, and judges the
 * outcome by the text of the recorded bridge calls. Requests can be held back by the stored
 * switch, the 30 millisecond spacing, the editor flag or the Taptic switch, and the tests close
 * these gates in turn. A second, parameterized group sets the device description before it makes
 * the service, then compares the whole call list of one pulse.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Platform/DeviceInfo.h"
#include "Engine/Platform/VibratorBridge.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"
#include "ZorrelCommons/Runtime/Vibration/Taptic.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Vibration {
namespace {

using Texts = std::vector<std::string>;
using ZorrelCore::DependencyManagement::Locator;

class ServiceVibrationTest : public ::testing::Test {
 protected:
  // The service is registered and ready when this returns, so a test can request a pulse without
  // ticking the world first.
  ServiceVibration* MakeService() {
    return engine::GameObject::Create("Vibration")->AddComponent<ServiceVibration>();
  }
  Texts Calls() { return engine::VibratorBridge::Current().CallTexts(); }
  // The division holds only where a pulse makes two calls. On a device that takes the plain path,
  // vibrate(20) is a single call and 1 / 2 would count as 0, so those cases compare the texts
  // instead.
  int Pulses() { return static_cast<int>(Calls().size()) / 2; }  // a one-shot is a create and a vibrate

  // Declared before world, so it is destroyed after it: whatever runs while the world is torn down
  // still sees this test's prefs.
  engine::PrefsScope prefs;
  engine::World world;
};

// The slot is filled by creating the component and emptied by destroying its object; the test
// makes no attach or detach call itself.
TEST_F(ServiceVibrationTest, AttachesToItsSlotAndStaysThere) {
  ServiceVibration* service = MakeService();
  EXPECT_EQ(Locator::Resolve<ServiceVibration>(), service);
  EXPECT_EQ(ServiceVibration::Container().Instance(), service);

  engine::Object::DestroyImmediate(service->gameObject());
  EXPECT_EQ(Locator::Resolve<ServiceVibration>(), nullptr);
}

// The gate starts open, as the first request comes at time 0 and is felt. From then on the gap is
// measured from the last accepted pulse, whatever its kind: a Light also blocks a Heavy.
TEST_F(ServiceVibrationTest, PulsesAreAtLeast30MillisecondsApart) {
  struct Step {
    float gap;  // seconds of real time before the request
    void (ServiceVibration::*pulse)();
    bool felt;
  };
  const std::vector<Step> steps{
      {0.0f, &ServiceVibration::Light, true},
      {0.010f, &ServiceVibration::Light, false},   // 10 ms after the first
      {0.025f, &ServiceVibration::Light, true},    // 35 ms after the first
      {0.0f, &ServiceVibration::Heavy, false},     // same frame
      {0.020f, &ServiceVibration::Heavy, false},   // 20 ms: rejected, and does not move the gate
      {0.011f, &ServiceVibration::Success, true},  // 31 ms after the last accepted one
  };
  ServiceVibration* service = MakeService();
  int expected = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    // A gap of 0 skips the tick, so that the request falls in the same frame as the one before it.
    if (steps[i].gap > 0) world.Tick(steps[i].gap);
    (service->*steps[i].pulse)();
    expected += steps[i].felt ? 1 : 0;
    // Compared after each request, so a pulse let through or lost is reported at its own step and
    // cannot cancel out against a later one.
    EXPECT_EQ(Pulses(), expected) << "request " << i;
  }
}

// Covers both directions of the switch: the value reaches the prefs as 1 or 0, and the same value
// decides whether a pulse goes out.
TEST_F(ServiceVibrationTest, SwitchIsStoredAndStopsEveryPulse) {
  ServiceVibration* service = MakeService();
  EXPECT_TRUE(service->IsActive().Value());
  // The fallback of -1 tells a missing key from a stored 0 or 1.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("vibrationActive", -1), 1) << "the default is written at once";

  service->IsActive().SetValue(false);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("vibrationActive", -1), 0);
  const std::vector<void (ServiceVibration::*)()> all{&ServiceVibration::Light,   &ServiceVibration::Medium,
                                                      &ServiceVibration::Heavy,   &ServiceVibration::Selection,
                                                      &ServiceVibration::Success, &ServiceVibration::Warning,
                                                      &ServiceVibration::Failure};
  for (auto pulse : all) {
    // 50 ms is more than the 30 ms spacing, so the silence of every pulse here comes from the
    // switch and not from the gate.
    world.Tick(0.05f);
    (service->*pulse)();
  }
  EXPECT_TRUE(Calls().empty());

  service->IsActive().SetValue(true);
  // No time passes between the muted Failure and this Medium. It is still felt, which shows that
  // muted requests do not move the spacing gate.
  service->Medium();
  EXPECT_EQ(Calls(), (Texts{"createOneShot(40, 120)", "vibrate(createOneShot(40, 120))"}));
}

TEST_F(ServiceVibrationTest, StoredSwitchDecidesAfterARestart) {
  // Stored before the service exists, as a previous run would have left it. The stored 0 must win
  // over the default of true.
  engine::PlayerPrefs::SetInt("vibrationActive", 0);
  ServiceVibration* service = MakeService();
  EXPECT_FALSE(service->IsActive().Value());
  service->Light();
  EXPECT_TRUE(Calls().empty());
}

TEST_F(ServiceVibrationTest, SwitchCanBeFoundByBindings) {
  ServiceVibration* service = MakeService();
  // Compares addresses: the lookup by name must give the very property the service uses, not a
  // copy, or a binding would miss later changes.
  EXPECT_EQ(service->GetData<bool>("IsActive"), &service->IsActive());
}

// The editor flag and the Taptic switch each block a pulse while the service's own switch stays
// on.
TEST_F(ServiceVibrationTest, NothingIsFeltInTheEditorOrWithTapticOff) {
  ServiceVibration* service = MakeService();
  engine::DeviceInfo::SetIsEditor(true);
  service->Light();
  engine::DeviceInfo::SetIsEditor(false);
  Taptic::SetTapticOn(false);
  // Opens the spacing gate, so that only the Taptic switch can hold the next pulse back.
  world.Tick(0.05f);
  service->Light();
  EXPECT_TRUE(Calls().empty());

  Taptic::SetTapticOn(true);
  world.Tick(0.05f);
  service->Light();
  EXPECT_EQ(Pulses(), 1);
}

// The exact bridge calls for each pulse, on a device of each API level.
struct PulseCase {
  const char* os;
  void (ServiceVibration::*pulse)();
  const char* name;
  Texts calls;
};

// Kept apart from the fixture above because the device description has to be set between making
// the world and making the service.
class PulseCallsTest : public ::testing::TestWithParam<PulseCase> {};

TEST_P(PulseCallsTest, ReachTheBridgeAsExpected) {
  const PulseCase& c = GetParam();
  engine::PrefsScope prefs;
  engine::World world;
  engine::DeviceInfo::SetOperatingSystem(c.os);
  ServiceVibration* service = engine::GameObject::Create("Vibration")->AddComponent<ServiceVibration>();

  (service->*c.pulse)();

  // Compares the whole list, so an extra call, a missing one or a changed order fails as well as a
  // wrong number.
  EXPECT_EQ(engine::VibratorBridge::Current().CallTexts(), c.calls);
}

const char* const kApi33 = "Android OS 13 / API-33 (TQ3A.230901.001/10750268)";
const char* const kApi26 = "Android OS 8.0.0 / API-26 (OPR6.170623.013/4283548)";
const char* const kApi25 = "Android OS 7.1.1 / API-25 (NMF26X/4354412)";

// Light is 20 ms at strength 40, Medium 40 ms at 120, Heavy 80 ms at 255. The patterns are built
// from these with 20 ms pauses of strength 0 between them: Success is Light then Heavy, so its
// times are 0, 20, 20, 80 after a first wait of 0. The last argument, -1, means no repeat. From
// API 26 on there are effect objects with strengths; below that just the durations are passed, so
// Light and Heavy differ by length alone.
INSTANTIATE_TEST_SUITE_P(
    Pulses, PulseCallsTest,
    ::testing::Values(
        PulseCase{kApi33, &ServiceVibration::Light, "Light33", {"createOneShot(20, 40)", "vibrate(createOneShot(20, 40))"}},
        PulseCase{kApi33, &ServiceVibration::Selection, "Selection33",
                  {"createOneShot(20, 40)", "vibrate(createOneShot(20, 40))"}},
        PulseCase{kApi26, &ServiceVibration::Medium, "Medium26",
                  {"createOneShot(40, 120)", "vibrate(createOneShot(40, 120))"}},
        PulseCase{kApi33, &ServiceVibration::Heavy, "Heavy33",
                  {"createOneShot(80, 255)", "vibrate(createOneShot(80, 255))"}},
        PulseCase{kApi26, &ServiceVibration::Success, "Success26",
                  {"createWaveform([0, 20, 20, 80], [0, 40, 0, 255], -1)",
                   "vibrate(createWaveform([0, 20, 20, 80], [0, 40, 0, 255], -1))"}},
        PulseCase{kApi33, &ServiceVibration::Warning, "Warning33",
                  {"createWaveform([0, 80, 20, 40], [0, 255, 0, 120], -1)",
                   "vibrate(createWaveform([0, 80, 20, 40], [0, 255, 0, 120], -1))"}},
        PulseCase{kApi33, &ServiceVibration::Failure, "Failure33",
                  {"createWaveform([0, 40, 20, 40, 20, 80, 20, 20], [0, 120, 0, 120, 0, 255, 0, 40], -1)",
                   "vibrate(createWaveform([0, 40, 20, 40, 20, 80, 20, 20], [0, 120, 0, 120, 0, 255, 0, 40], -1))"}},
        PulseCase{kApi25, &ServiceVibration::Light, "Light25", {"vibrate(20)"}},
        PulseCase{kApi25, &ServiceVibration::Heavy, "Heavy25", {"vibrate(80)"}},
        PulseCase{kApi25, &ServiceVibration::Success, "Success25", {"vibrate([0, 20, 20, 80], -1)"}},
        PulseCase{kApi25, &ServiceVibration::Warning, "Warning25", {"vibrate([0, 80, 20, 40], -1)"}},
        PulseCase{kApi25, &ServiceVibration::Failure, "Failure25", {"vibrate([0, 40, 20, 40, 20, 80, 20, 20], -1)"}},
        // No API level in the description: the plain path.
        PulseCase{"Linux 6.1", &ServiceVibration::Light, "LightNoLevel", {"vibrate(20)"}},
        PulseCase{"Linux 6.1", &ServiceVibration::Success, "SuccessNoLevel", {"vibrate([0, 20, 20, 80], -1)"}}),
    [](const ::testing::TestParamInfo<PulseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ZorrelCommons::Runtime::Vibration
