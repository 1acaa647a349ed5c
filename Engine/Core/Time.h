#pragma once
// Time of the current world. Inside FixedUpdate, deltaTime() is the fixed step.
// Nothing here reads the wall clock: realtimeSinceStartup is the sum of the frame times fed to the loop.
#include "Engine/Core/World.h"

namespace engine {

class Time {
 public:
  static float deltaTime() {
    const TimeState& t = World::Current().time();
    return t.inFixedTimeStep ? t.fixedDeltaTime * (t.timeScale > 0 ? 1.0f : 0.0f) : t.deltaTime;
  }
  static float unscaledDeltaTime() { return World::Current().time().unscaledDeltaTime; }
  static float smoothDeltaTime() { return deltaTime(); }
  static float timeScale() { return World::Current().time().timeScale; }
  // A negative scale becomes 0; NaN or infinity is refused. Both are logged as errors.
  static void SetTimeScale(float scale);
  static float fixedDeltaTime() { return World::Current().time().fixedDeltaTime; }
  // Clamped into [0.0001, 1] and NaN refused, with an error logged; the game keeps it within
  // [0.01, 0.02]. A change made inside FixedUpdate applies from the next step.
  static void SetFixedDeltaTime(float step);
  static float time() { return World::Current().time().time; }
  static double timeAsDouble() { return World::Current().time().timeAsDouble; }
  static float unscaledTime() { return World::Current().time().unscaledTime; }
  static double unscaledTimeAsDouble() { return World::Current().time().unscaledTimeAsDouble; }
  static float fixedTime() { return World::Current().time().fixedTime; }
  static double realtimeSinceStartup() { return World::Current().time().realtimeSinceStartup; }
  static int frameCount() { return World::Current().time().frameCount; }
  static bool inFixedTimeStep() { return World::Current().time().inFixedTimeStep; }
  static int maxFixedStepsPerFrame() { return World::Current().time().maxFixedStepsPerFrame; }
  static void SetMaxFixedStepsPerFrame(int steps) { World::Current().time().maxFixedStepsPerFrame = steps < 1 ? 1 : steps; }
};

class PlayerLoop {
 public:
  static void Tick(float dt) { World::Current().Tick(dt); }
};

}  // namespace engine
