#pragma once
// The bridge to the phone's vibrator: the calls an Android driver makes on the system's vibrator
// service and on the VibrationEffect class. On this machine there is no device; the bridge checks the
// arguments as the platform does and records every accepted call, in order, for tests to read.
//
// - HasVibrator() false (SetHasVibrator): the vibrator service is missing; vibrate and cancel calls
//   reach nothing and are not recorded.
// - HasEffectClass(): VibrationEffect exists from API level 26 (SetEffectClassAvailable(false) makes
//   it missing, as on a device where the class cannot be loaded). The Create* calls then return nullopt
//   and record nothing; CreatePredefined needs API level 29.
// - apiLevel(): DeviceInfo's, unless SetApiLevel overrides it.
// - Bad arguments (a duration not above 0, an amplitude outside 1..255 other than -1 for the default,
//   timings and amplitudes of different lengths, a repeat index outside -1..length-1) log an error and
//   are not recorded; create calls then return nullopt.
//
// Each record has a text in call form, e.g. "createOneShot(20, 40)",
// "createWaveform([0, 20, 20, 80], [0, 40, 0, 255], -1)", "vibrate(createOneShot(20, 40))",
// "vibrate(40)", "vibrate([0, 20], -1)", "cancel()", "vibrateDefault()".
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/World.h"

namespace engine {

struct VibrationEffect {
  enum class Kind { OneShot, Waveform, Predefined };
  Kind kind = Kind::OneShot;
  int64_t duration = 0;
  int amplitude = 0;
  std::vector<int64_t> timings;
  std::vector<int> amplitudes;  // empty for a waveform made without amplitudes
  int repeat = -1;
  int predefined = 0;
  std::string text;  // the create call that made it
};

struct VibratorCall {
  std::string method;  // "createOneShot", "createWaveform", "createPredefined", "vibrate", "cancel", "vibrateDefault"
  std::string text;
  int64_t duration = 0;
  int amplitude = 0;
  std::vector<int64_t> timings;
  std::vector<int> amplitudes;
  int repeat = -1;
  std::optional<VibrationEffect> effect;  // vibrate(effect)
};

class VibratorBridge : public WorldService {
 public:
  static constexpr int kDefaultAmplitude = -1;
  static constexpr int kEffectClick = 0;
  static constexpr int kEffectDoubleClick = 1;
  static constexpr int kEffectTick = 2;
  static constexpr int kEffectHeavyClick = 5;

  explicit VibratorBridge(World&) {}
  static VibratorBridge& Current() { return World::Current().Service<VibratorBridge>(); }

  bool HasVibrator() const { return _hasVibrator; }
  bool HasAmplitudeControl() const { return _hasAmplitudeControl; }
  bool HasEffectClass() const { return _effectClassAvailable && apiLevel() >= 26; }
  int apiLevel() const;
  void SetHasVibrator(bool value) { _hasVibrator = value; }
  void SetHasAmplitudeControl(bool value) { _hasAmplitudeControl = value; }
  void SetEffectClassAvailable(bool value) { _effectClassAvailable = value; }
  void SetApiLevel(std::optional<int> level) { _apiLevel = level; }

  std::optional<VibrationEffect> CreateOneShot(int64_t milliseconds, int amplitude);
  std::optional<VibrationEffect> CreateWaveform(std::span<const int64_t> timings, std::span<const int> amplitudes,
                                                int repeat);
  std::optional<VibrationEffect> CreateWaveform(std::span<const int64_t> timings, int repeat);
  std::optional<VibrationEffect> CreatePredefined(int effect);

  void Vibrate(int64_t milliseconds);
  void Vibrate(std::span<const int64_t> pattern, int repeat);
  void Vibrate(const VibrationEffect& effect);
  void Cancel();
  // The platform's default short vibration.
  void VibrateDefault();

  const std::vector<VibratorCall>& calls() const { return _calls; }
  std::vector<std::string> CallTexts() const;
  void ClearCalls() { _calls.clear(); }

 private:
  std::optional<VibrationEffect> Created(VibrationEffect effect, const char* method);

  bool _hasVibrator = true;
  bool _hasAmplitudeControl = true;
  bool _effectClassAvailable = true;
  std::optional<int> _apiLevel;
  std::vector<VibratorCall> _calls;
};

}  // namespace engine
