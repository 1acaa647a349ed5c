/*
 * Tracks frame times, updated once per frame.
 */
#include "ZorrelCommons/Runtime/Fps/ServiceFpsTracker.h"

#include <algorithm>

#include "Engine/Core/Time.h"

namespace ZorrelCommons::Runtime::Fps {

void ServiceFpsTracker::Step() {
  _midDelta = engine::Time::unscaledDeltaTime();
  _minDelta = kNoFrameYet;
  _maxDelta = 0;
}

void ServiceFpsTracker::Update() {
  const float d = engine::Time::unscaledDeltaTime();
  _minDelta = std::min(_minDelta, d);
  // From a mean of 0.020, a frame of 0.030 gives 0.021, so one slow frame shifts it little.
  _midDelta += (d - _midDelta) * 0.1f;
  _maxDelta = std::max(_maxDelta, d);
}

}  // namespace ZorrelCommons::Runtime::Fps
