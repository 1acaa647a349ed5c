/*
 * Averages the frame rate over each check period into a ring of samples, and pushes the mean of
 * the ring to analytics on a second, slower or faster, countdown.
 */
#include "Scripts/Core/FpsTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "Engine/Core/Time.h"

namespace Scripts::Core {

void FpsTracker::Construct(IAnalyticsService& analyticsService, GameSettings& gameSettings) {
  _analyticsService = &analyticsService;
  _gameSettings = &gameSettings;
  _timeLeftForPush = _pushCooldown;
  _timeLeftForCheckFps = _checkFpsCooldown;
}

// Divides by the full ring size, so the result is an average only once every cell is filled; the
// fraction is dropped.
int FpsTracker::AverageFps() const {
  const int64_t sum = std::accumulate(_fpsValues.begin(), _fpsValues.end(), int64_t{0});
  return static_cast<int>(sum / kSampleCount);
}

void FpsTracker::Update() {
  if (!_analyticsService) return;
  const float deltaTime = engine::Time::deltaTime();
  // Also false for NaN.
  if (!(deltaTime > 0)) return;

  _timeLeftForPush -= deltaTime;
  _timeLeftForCheckFps -= deltaTime;
  // The time scale cancels slow motion out: 0.5 over 0.01 s gives 50, as 1 over 0.02 s does.
  _accum += engine::Time::timeScale() / deltaTime;
  _frames += 1;

  if (_timeLeftForCheckFps <= 0) {
    // nearbyint rounds halves to even.
    const double rate = std::nearbyint(static_cast<double>(_accum) / _frames);
    // Keeps the cast to int16_t in range after a very short frame.
    const double clamped = std::clamp(rate, 0.0, static_cast<double>(std::numeric_limits<int16_t>::max()));
    _accum = 0;
    _frames = 0;
    _timeLeftForCheckFps = _checkFpsCooldown;
    _fpsValues[static_cast<size_t>(_currentArrayCell)] = static_cast<int16_t>(clamped);
    if (++_currentArrayCell >= kSampleCount) {
      _fpsValuesIsFull = true;
      _currentArrayCell = 0;
    }
  }

  // Until the ring is full the countdown runs below zero, so the first push comes once it fills.
  if (_timeLeftForPush <= 0 && _fpsValuesIsFull) {
    const bool log = _gameSettings ? _gameSettings->LogAverageFPS() : true;
    _analyticsService->Push(_messageText + std::to_string(AverageFps()), log);
    _timeLeftForPush = _pushCooldown;
  }
}

}  // namespace Scripts::Core
