/*
 * Checks new values for the current world's time scale and fixed step before storing them,
 * refusing or clamping bad ones with an error logged.
 */
#include "Engine/Core/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Format.h"

namespace engine {

void Time::SetTimeScale(float scale) {
  TimeState& t = World::Current().time();
  if (!std::isfinite(scale)) {
    Debug::LogError("Time scale must be a finite number; kept " + FormatFloat(t.timeScale));
    return;
  }
  if (scale < 0) {
    Debug::LogError("Time scale can't be negative; set to 0");
    scale = 0;
  }
  t.timeScale = scale;
}

void Time::SetFixedDeltaTime(float step) {
  TimeState& t = World::Current().time();
  // NaN must be caught first, since std::clamp would let it through. Infinity needs no such check:
  // it clamps to 1.
  if (std::isnan(step)) {
    Debug::LogError("Fixed time step must be a number; kept " + FormatFloat(t.fixedDeltaTime));
    return;
  }
  float clamped = std::clamp(step, 0.0001f, 1.0f);
  if (clamped != step) Debug::LogError("Fixed time step " + FormatFloat(step) + " is outside [0.0001, 1]; set to " + FormatFloat(clamped));
  t.fixedDeltaTime = clamped;
}

}  // namespace engine
