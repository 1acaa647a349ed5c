/*
 * Stands in for the device's vibrator by checking arguments and recording calls in _calls. The
 * Create methods build a VibrationEffect and record its creation through Created; the Vibrate
 * overloads, Cancel and VibrateDefault record playback. Refused arguments are logged as errors and
 * leave no record, while a missing vibrator or effect support is passed over silently. Each record
 * carries a text form of the call, which CallTexts returns in call order.
 */
#include "Engine/Platform/VibratorBridge.h"

#include "Engine/Core/Debug.h"
#include "Engine/Platform/DeviceInfo.h"

namespace engine {
namespace {

template <class T>
std::string List(std::span<const T> values) {
  std::string s = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) s += ", ";
    s += std::to_string(values[i]);
  }
  return s + "]";
}

// The default marker passes in either case. Zero passes only with allowOff, which waveforms set
// because a segment may be silent; a one-shot needs 1 to 255.
bool ValidAmplitude(int a, bool allowOff) {
  return a == VibratorBridge::kDefaultAmplitude || (a >= (allowOff ? 0 : 1) && a <= 255);
}

// Shared by the waveform and raw pattern calls; method only names the caller in the log. An empty
// pattern passes if repeat is -1.
bool ValidPattern(std::span<const int64_t> timings, int repeat, const char* method) {
  for (int64_t t : timings)
    if (t < 0) {
      Debug::LogError(std::string("Vibrator: ") + method + " timings must not be negative");
      return false;
    }
  // The repeat index must name an existing timing, or be -1. With three timings, -1 to 2 pass and
  // 3 is refused. The cast keeps the comparison signed: against a size_t, -1 would turn into a
  // huge number and be refused.
  if (repeat < -1 || repeat >= static_cast<int>(timings.size())) {
    Debug::LogError(std::string("Vibrator: ") + method + " repeat index " + std::to_string(repeat) +
                    " is outside -1.." + std::to_string(static_cast<int>(timings.size()) - 1));
    return false;
  }
  return true;
}

}  // namespace

// A level set on the bridge wins over the one parsed from the device description.
int VibratorBridge::apiLevel() const { return _apiLevel ? *_apiLevel : DeviceInfo::apiLevel(); }

// Copies the effect's fields into the record rather than moving them, since the effect itself is
// still returned to the caller. The vibrator is not consulted, so a creation is recorded even
// where playing the effect would not be.
std::optional<VibrationEffect> VibratorBridge::Created(VibrationEffect effect, const char* method) {
  VibratorCall call;
  call.method = method;
  call.text = effect.text;
  call.duration = effect.duration;
  call.amplitude = effect.amplitude;
  call.timings = effect.timings;
  call.amplitudes = effect.amplitudes;
  call.repeat = effect.repeat;
  _calls.push_back(std::move(call));
  return effect;
}

std::optional<VibrationEffect> VibratorBridge::CreateOneShot(int64_t milliseconds, int amplitude) {
  // No effect support gives nullopt without an error, unlike bad arguments, so callers must test
  // the result before playing it.
  if (!HasEffectClass()) return std::nullopt;
  if (milliseconds <= 0 || !ValidAmplitude(amplitude, false)) {
    Debug::LogError("Vibrator: createOneShot(" + std::to_string(milliseconds) + ", " + std::to_string(amplitude) +
                    ") needs a duration above 0 and an amplitude in 1..255 or -1");
    return std::nullopt;
  }
  VibrationEffect e;
  e.kind = VibrationEffect::Kind::OneShot;
  e.duration = milliseconds;
  e.amplitude = amplitude;
  e.text = "createOneShot(" + std::to_string(milliseconds) + ", " + std::to_string(amplitude) + ")";
  return Created(std::move(e), "createOneShot");
}

std::optional<VibrationEffect> VibratorBridge::CreateWaveform(std::span<const int64_t> timings,
                                                              std::span<const int> amplitudes, int repeat) {
  if (!HasEffectClass()) return std::nullopt;
  // Timings and amplitudes pair up by index, so their lengths must match.
  if (timings.size() != amplitudes.size()) {
    Debug::LogError("Vibrator: createWaveform timings (" + std::to_string(timings.size()) + ") and amplitudes (" +
                    std::to_string(amplitudes.size()) + ") differ in length");
    return std::nullopt;
  }
  for (int a : amplitudes)
    if (!ValidAmplitude(a, true)) {
      Debug::LogError("Vibrator: createWaveform amplitude " + std::to_string(a) + " is outside 0..255");
      return std::nullopt;
    }
  if (!ValidPattern(timings, repeat, "createWaveform")) return std::nullopt;
  VibrationEffect e;
  e.kind = VibrationEffect::Kind::Waveform;
  e.timings.assign(timings.begin(), timings.end());
  e.amplitudes.assign(amplitudes.begin(), amplitudes.end());
  e.repeat = repeat;
  e.text = "createWaveform(" + List(timings) + ", " + List(amplitudes) + ", " + std::to_string(repeat) + ")";
  return Created(std::move(e), "createWaveform");
}

// Without amplitudes the effect's list stays empty, and its text has two arguments instead of
// three, as in "createWaveform([0, 100], -1)".
std::optional<VibrationEffect> VibratorBridge::CreateWaveform(std::span<const int64_t> timings, int repeat) {
  if (!HasEffectClass()) return std::nullopt;
  if (!ValidPattern(timings, repeat, "createWaveform")) return std::nullopt;
  VibrationEffect e;
  e.kind = VibrationEffect::Kind::Waveform;
  e.timings.assign(timings.begin(), timings.end());
  e.repeat = repeat;
  e.text = "createWaveform(" + List(timings) + ", " + std::to_string(repeat) + ")";
  return Created(std::move(e), "createWaveform");
}

std::optional<VibrationEffect> VibratorBridge::CreatePredefined(int effect) {
  // Predefined effects need API level 29 as well as the effect class; at 28 the result is nullopt
  // with nothing logged.
  if (!HasEffectClass() || apiLevel() < 29) return std::nullopt;
  if (effect != kEffectClick && effect != kEffectDoubleClick && effect != kEffectTick && effect != kEffectHeavyClick) {
    Debug::LogError("Vibrator: createPredefined(" + std::to_string(effect) + ") is not a predefined effect");
    return std::nullopt;
  }
  VibrationEffect e;
  e.kind = VibrationEffect::Kind::Predefined;
  e.predefined = effect;
  e.text = "createPredefined(" + std::to_string(effect) + ")";
  return Created(std::move(e), "createPredefined");
}

void VibratorBridge::Vibrate(int64_t milliseconds) {
  if (!_hasVibrator) return;
  if (milliseconds <= 0) {
    Debug::LogError("Vibrator: vibrate(" + std::to_string(milliseconds) + ") needs a duration above 0");
    return;
  }
  VibratorCall call;
  call.method = "vibrate";
  call.duration = milliseconds;
  call.text = "vibrate(" + std::to_string(milliseconds) + ")";
  _calls.push_back(std::move(call));
}

void VibratorBridge::Vibrate(std::span<const int64_t> pattern, int repeat) {
  // The vibrator test comes first, so without one even a bad pattern logs no error.
  if (!_hasVibrator || !ValidPattern(pattern, repeat, "vibrate")) return;
  VibratorCall call;
  call.method = "vibrate";
  call.timings.assign(pattern.begin(), pattern.end());
  call.repeat = repeat;
  call.text = "vibrate(" + List(pattern) + ", " + std::to_string(repeat) + ")";
  _calls.push_back(std::move(call));
}

void VibratorBridge::Vibrate(const VibrationEffect& effect) {
  if (!_hasVibrator) return;
  VibratorCall call;
  call.method = "vibrate";
  // Nests the creation text, giving for example "vibrate(createOneShot(50, -1))".
  call.text = "vibrate(" + effect.text + ")";
  // The record keeps its own copy of the effect, so it does not depend on the caller's object.
  call.effect = effect;
  _calls.push_back(std::move(call));
}

void VibratorBridge::Cancel() {
  // Recorded whether or not anything was started before; no playing state is tracked here.
  if (!_hasVibrator) return;
  VibratorCall call;
  call.method = "cancel";
  call.text = "cancel()";
  _calls.push_back(std::move(call));
}

void VibratorBridge::VibrateDefault() {
  if (!_hasVibrator) return;
  VibratorCall call;
  call.method = "vibrateDefault";
  call.text = "vibrateDefault()";
  _calls.push_back(std::move(call));
}

// Returns copies of the texts, so the result stays valid when more calls are recorded.
std::vector<std::string> VibratorBridge::CallTexts() const {
  std::vector<std::string> out;
  out.reserve(_calls.size());
  for (const VibratorCall& c : _calls) out.push_back(c.text);
  return out;
}

}  // namespace engine
