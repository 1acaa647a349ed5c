/*
 * Maps a haptic kind to a one-shot or a waveform and sends it to the device vibrator. OneShot and
 * both Waveform overloads choose between effect objects and plain vibration by the API level,
 * which AndroidSDKVersion parses on the first request and keeps in a world service. The bridge is
 * fetched anew for each call and asked for a vibrator before these pulses are sent.
 */
#include "ZorrelCommons/Runtime/Vibration/AndroidTaptic.h"

#include <optional>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/DeviceInfo.h"
#include "Engine/Platform/VibratorBridge.h"

namespace ZorrelCommons::Runtime::Vibration {

namespace {
engine::VibratorBridge& Bridge() { return engine::VibratorBridge::Current(); }
}  // namespace

void AndroidTaptic::Haptic(HapticTypes type) {
  switch (type) {
    case HapticTypes::Selection:
    case HapticTypes::LightImpact:
      OneShot(LightDuration, LightAmplitude);
      break;
    case HapticTypes::MediumImpact:
      OneShot(MediumDuration, MediumAmplitude);
      break;
    case HapticTypes::HeavyImpact:
      OneShot(HeavyDuration, HeavyAmplitude);
      break;
    case HapticTypes::Success:
      // A repeat of -1 plays the pattern once; an index from 0 up would loop from that entry until
      // cancelled.
      Waveform(SuccessPattern, SuccessPatternAmplitude, -1);
      break;
    case HapticTypes::Warning:
      Waveform(WarningPattern, WarningPatternAmplitude, -1);
      break;
    case HapticTypes::Failure:
      Waveform(FailurePattern, FailurePatternAmplitude, -1);
      break;
  }
}

void AndroidTaptic::Vib() { Bridge().VibrateDefault(); }

void AndroidTaptic::Vibrate() { PlainVibration(MediumDuration); }

void AndroidTaptic::AndroidCancelVibrations() {
  if (Bridge().HasVibrator()) Bridge().Cancel();
}

void AndroidTaptic::OneShot(int64_t milliseconds, int amplitude) {
  engine::VibratorBridge& bridge = Bridge();
  if (!HasEffects() || !bridge.HasEffectClass()) {
    PlainVibration(milliseconds);
    return;
  }
  const std::optional<engine::VibrationEffect> effect = bridge.CreateOneShot(milliseconds, amplitude);
  // Reached with an empty effect too, when creation failed; the plain pulse then keeps the
  // duration and loses the amplitude.
  if (effect && bridge.HasVibrator()) bridge.Vibrate(*effect);
  else PlainVibration(milliseconds);
}

void AndroidTaptic::PlainVibration(int64_t milliseconds) {
  if (Bridge().HasVibrator()) Bridge().Vibrate(milliseconds);
}

void AndroidTaptic::Waveform(std::span<const int64_t> timings, std::span<const int> amplitudes, int repeat) {
  engine::VibratorBridge& bridge = Bridge();
  if (!HasEffects()) {
    // The plain pattern call takes no amplitudes, so only the off and on timings survive: Success
    // still gives a 20 ms and an 80 ms pulse, both at the device's own strength.
    if (bridge.HasVibrator()) bridge.Vibrate(timings, repeat);
    return;
  }
  if (!bridge.HasEffectClass()) return;
  const std::optional<engine::VibrationEffect> effect = bridge.CreateWaveform(timings, amplitudes, repeat);
  if (effect && bridge.HasVibrator()) bridge.Vibrate(*effect);
}

void AndroidTaptic::Waveform(std::span<const int64_t> timings, int repeat) {
  engine::VibratorBridge& bridge = Bridge();
  if (!HasEffects()) {
    if (bridge.HasVibrator()) bridge.Vibrate(timings, repeat);
    return;
  }
  if (!bridge.HasEffectClass()) return;
  const std::optional<engine::VibrationEffect> effect = bridge.CreateWaveform(timings, repeat);
  if (effect && bridge.HasVibrator()) bridge.Vibrate(*effect);
}

int AndroidTaptic::AndroidSDKVersion() {
  AndroidTapticState& state = engine::World::Current().Service<AndroidTapticState>();
  // -1 means not read yet. A failed parse is stored as 0 instead, so the description is parsed and
  // the warning logged only once per world.
  if (state.sdkVersion != -1) return state.sdkVersion;
  const std::string& description = engine::DeviceInfo::operatingSystem();
  const int parsed = ParseSdkVersion(description);
  if (parsed < 0) {
    engine::Debug::LogWarning("AndroidTaptic: no API level in the operating system description \"" + description +
                              "\"; vibrating without effects");
    state.sdkVersion = 0;
  } else {
    state.sdkVersion = parsed;
  }
  return state.sdkVersion;
}

// With "API-29 (x)" the three characters after the dash are "29 ", which trim to "29" and give 2 *
// 10 + 9 = 29. Only the first dash counts, so one earlier in the text decides the result.
int AndroidTaptic::ParseSdkVersion(const std::string& description) {
  const size_t dash = description.find('-');
  if (dash == std::string::npos) return -1;
  // A dash at the very end gives an empty part, which is refused below. Three characters cap the
  // level at 999, so the sum cannot overflow.
  const std::string part = description.substr(dash + 1, 3);
  const size_t first = part.find_first_not_of(" \t");
  if (first == std::string::npos) return -1;
  const size_t last = part.find_last_not_of(" \t");
  int level = 0;
  for (size_t i = first; i <= last; ++i) {
    if (part[i] < '0' || part[i] > '9') return -1;
    level = level * 10 + (part[i] - '0');
  }
  return level;
}

}  // namespace ZorrelCommons::Runtime::Vibration
