#pragma once
// AndroidTaptic: turns each haptic kind into calls on the phone's vibrator through the engine's
// bridge (engine::VibratorBridge).
//
//   Selection, LightImpact   one-shot 20 ms at amplitude 40
//   MediumImpact             one-shot 40 ms at 120
//   HeavyImpact              one-shot 80 ms at 255
//   Success                  waveform {0, 20, 20, 80} / {0, 40, 0, 255}, played once
//   Warning                  waveform {0, 80, 20, 40} / {0, 255, 0, 120}
//   Failure                  waveform {0, 40, 20, 40, 20, 80, 20, 20} / {0, 120, 0, 120, 0, 255, 0, 40}
//
// Timings alternate off and on, starting with off; amplitude 0 is off. Below API level 26 (no
// VibrationEffect) a one-shot becomes a plain vibration of its duration and a waveform a plain
// pattern without amplitudes. From 26 on, when the effect class cannot be made, a one-shot still
// vibrates plainly but a waveform does nothing. Without a vibrator every request is a no-op.
//
// The API level is read once from the operating-system description: the three characters after its
// first "-" ("... / API-29 (...)" gives 29). A description without that form is logged once and
// taken as below 26, so pulses take the plain path.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "Engine/Core/World.h"
#include "ZorrelCommons/Runtime/Vibration/HapticTypes.h"

namespace ZorrelCommons::Runtime::Vibration {

// What the driver has learnt about the device, for the life of the world.
class AndroidTapticState : public engine::WorldService {
 public:
  explicit AndroidTapticState(engine::World&) {}
  int sdkVersion = -1;  // not read yet
};

class AndroidTaptic {
 public:
  static constexpr int64_t LightDuration = 20;
  static constexpr int64_t MediumDuration = 40;
  static constexpr int64_t HeavyDuration = 80;
  static constexpr int LightAmplitude = 40;
  static constexpr int MediumAmplitude = 120;
  static constexpr int HeavyAmplitude = 255;

  static constexpr std::array<int64_t, 4> SuccessPattern{0, LightDuration, LightDuration, HeavyDuration};
  static constexpr std::array<int, 4> SuccessPatternAmplitude{0, LightAmplitude, 0, HeavyAmplitude};
  static constexpr std::array<int64_t, 4> WarningPattern{0, HeavyDuration, LightDuration, MediumDuration};
  static constexpr std::array<int, 4> WarningPatternAmplitude{0, HeavyAmplitude, 0, MediumAmplitude};
  static constexpr std::array<int64_t, 8> FailurePattern{0, MediumDuration, LightDuration, MediumDuration,
                                                         LightDuration, HeavyDuration, LightDuration, LightDuration};
  static constexpr std::array<int, 8> FailurePatternAmplitude{0, MediumAmplitude, 0, MediumAmplitude,
                                                              0, HeavyAmplitude,  0, LightAmplitude};

  // An unknown kind does nothing.
  static void Haptic(HapticTypes type);

  // The platform's default short vibration.
  static void Vib();
  // A plain vibration of MediumDuration.
  static void Vibrate();
  static void AndroidCancelVibrations();

  static void OneShot(int64_t milliseconds, int amplitude);
  static void PlainVibration(int64_t milliseconds);
  static void Waveform(std::span<const int64_t> timings, std::span<const int> amplitudes, int repeat);
  static void Waveform(std::span<const int64_t> timings, int repeat);

  // 0 when the description holds no readable level.
  static int AndroidSDKVersion();
  // The level in a description, or -1 when it has no "-" followed by a number.
  static int ParseSdkVersion(const std::string& description);

 private:
  static bool HasEffects() { return AndroidSDKVersion() > 25; }
};

}  // namespace ZorrelCommons::Runtime::Vibration
