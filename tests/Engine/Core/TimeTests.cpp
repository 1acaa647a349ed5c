/*
 * Tests the frame clock: how many fixed steps each frame runs, what Time reports inside callbacks,
 * and how bad input is replaced. Time's static functions act on the current world's clock and
 * settings, so a World must exist before any setter is called, and a new World starts from the
 * defaults. A Stepper component records the values from inside the callbacks while the tests feed
 * World::Tick chosen frame times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"

namespace engine {
namespace {

// Counts fixed steps and remembers what Time reports inside each callback.
class Stepper : public Behaviour {
 public:
  void FixedUpdate() override {
    ++steps;
    fixedDelta = Time::deltaTime();
    inFixed = Time::inFixedTimeStep();
  }
  void Update() override {
    updateDelta = Time::deltaTime();
    inFixedDuringUpdate = Time::inFixedTimeStep();
  }
  int steps = 0;
  // The starting values are the opposite of what the tests expect, so a callback that never ran
  // cannot pass unnoticed.
  float fixedDelta = -1, updateDelta = -1;
  bool inFixed = false, inFixedDuringUpdate = true;
};

struct Frame {
  float dt;
  int expectedSteps;
  float setStepBefore = 0;  // 0: keep the fixed step
};

struct AccumulatorCase {
  const char* name;
  float timeScale;
  int maxSteps;  // 0: the default cap
  std::vector<Frame> frames;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// raw bytes.
void PrintTo(const AccumulatorCase& c, std::ostream* os) { *os << c.name; }

// Worked example for a cap of 3 with 0.02 s steps: 0.1 s makes 5 steps due, 3 run and 2 are
// dropped. Two 0.01 s frames then add up to one step. 0.07 s runs 3 and keeps 0.01 s, which with
// 0.015 s gives one more. In the huge frame 50 steps are due and 8 run; the zero-length frame
// after it proves that no backlog was carried over.
const AccumulatorCase kAccumulatorCases[] = {
    // 5 steps per 6 frames: 0.02 s steps fall due at 2/60, 3/60, ... 6/60, then again from 8/60.
    {"SixtyHertzFramesWithTheDefaultStep",
     1,
     0,
     {{1 / 60.f, 0}, {1 / 60.f, 1}, {1 / 60.f, 1}, {1 / 60.f, 1}, {1 / 60.f, 1}, {1 / 60.f, 1},
      {1 / 60.f, 0}, {1 / 60.f, 1}, {1 / 60.f, 1}, {1 / 60.f, 1}, {1 / 60.f, 1}, {1 / 60.f, 1}}},
    {"LongFramesUnderTheCap", 1, 0, {{0.1f, 5}, {0.1f, 5}, {0.05f, 2}, {0.05f, 3}}},
    // At the cap the whole steps left over are dropped, the fraction kept.
    {"LongFramesOverTheCapDropTheBacklog", 1, 3, {{0.1f, 3}, {0.01f, 0}, {0.01f, 1}, {0.07f, 3}, {0.015f, 1}}},
    {"OneHugeFrameIsCappedByDefault", 1, 0, {{1.0f, 8}, {0.0f, 0}, {0.02f, 1}}},
    {"TimeScaleZeroRunsNoSteps", 0, 0, {{1 / 60.f, 0}, {0.1f, 0}, {1.0f, 0}}},
    {"HalfTimeScaleHalvesTheSteps", 0.5f, 0, {{0.02f, 0}, {0.02f, 1}, {0.02f, 0}, {0.02f, 1}, {0.1f, 2}, {0.02f, 1}}},
    {"StepChangedAtRunTime", 1, 0, {{0.04f, 2}, {0.04f, 2}, {0.04f, 4, 0.01f}, {0.015f, 1}, {0.005f, 1}, {0.04f, 2, 0.02f}}},
};

class FixedStepAccumulator : public ::testing::TestWithParam<AccumulatorCase> {
 protected:
  World world;
};

TEST_P(FixedStepAccumulator, StepsPerFrame) {
  const AccumulatorCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  // Zero leaves the new world's own default in place.
  if (c.maxSteps > 0) Time::SetMaxFixedStepsPerFrame(c.maxSteps);
  Stepper* stepper = GameObject::Create("Stepper")->AddComponent<Stepper>();
  std::vector<int> got, expected;
  for (const Frame& f : c.frames) {
    if (f.setStepBefore > 0) Time::SetFixedDeltaTime(f.setStepBefore);
    // Reset before each tick, so got holds steps per frame, not a running total.
    stepper->steps = 0;
    world.Tick(f.dt);
    got.push_back(stepper->steps);
    expected.push_back(f.expectedSteps);
  }
  EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(Core, FixedStepAccumulator, ::testing::ValuesIn(kAccumulatorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimeTest, DeltaTimeInsideFixedUpdateIsTheFixedStep) {
  World world;
  Stepper* s = GameObject::Create("Stepper")->AddComponent<Stepper>();
  Time::SetFixedDeltaTime(0.01f);
  Time::SetTimeScale(0.5f);
  // 0.1 s at half scale is 0.05 s of game time, which is five steps of 0.01 s. The fixed step
  // itself is not scaled.
  world.Tick(0.1f);
  EXPECT_EQ(s->steps, 5);
  EXPECT_FLOAT_EQ(s->fixedDelta, 0.01f);
  EXPECT_TRUE(s->inFixed);
  EXPECT_FLOAT_EQ(s->updateDelta, 0.05f);
  EXPECT_FALSE(s->inFixedDuringUpdate);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  EXPECT_NEAR(Time::fixedTime(), 0.05f, 1e-6f);
}

TEST(TimeTest, ClocksAfterAFrameSequence) {
  World world;
  const float dts[] = {0.02f, 0.05f, 0.03f, 0.1f};
  const float scales[] = {1, 0, 2, 0.5f};
  for (int i = 0; i < 4; ++i) {
    Time::SetTimeScale(scales[i]);
    world.Tick(dts[i]);
  }
  EXPECT_EQ(Time::frameCount(), 4);
  // Each frame uses the scale set just before it: 0.02 * 1, 0.05 * 0, 0.03 * 2 and 0.1 * 0.5 add
  // up to 0.13. The unscaled clocks add the plain frame times to 0.2, so realtimeSinceStartup
  // follows Tick and not the wall clock.
  EXPECT_NEAR(Time::time(), 0.02f + 0 + 0.06f + 0.05f, 1e-6f);
  EXPECT_NEAR(Time::unscaledTime(), 0.2f, 1e-6f);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 0.2, 1e-6);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
}

TEST(TimeTest, BadFrameTimesAndSettingsAreLoggedAndReplaced) {
  World world;
  LogCapture capture;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  world.Tick(0.02f);
  for (float dt : {-1.0f, nan, inf}) world.Tick(dt);
  EXPECT_FLOAT_EQ(Time::time(), 0.02f) << "a bad frame time counts as zero";
  // Bad frames add no time but still count as frames.
  EXPECT_EQ(Time::frameCount(), 4);
  EXPECT_EQ(capture.Count(LogType::Error), 3);

  Time::SetTimeScale(-2);
  EXPECT_EQ(Time::timeScale(), 0);
  Time::SetTimeScale(1);
  Time::SetTimeScale(nan);
  EXPECT_EQ(Time::timeScale(), 1) << "NaN is ignored";
  Time::SetFixedDeltaTime(nan);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  Time::SetFixedDeltaTime(0);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.0001f);
  // Three bad frame times plus four bad settings: scale -2, scale NaN, step NaN and step 0.
  EXPECT_EQ(capture.Count(LogType::Error), 7);
  world.Tick(0.02f);
  EXPECT_TRUE(std::isfinite(Time::time()));
  // At the minimum step of 0.0001 s, a 0.02 s frame makes about 200 steps due, so the cap decides.
  EXPECT_EQ(world.time().fixedStepsThisFrame, Time::maxFixedStepsPerFrame());
}

}  // namespace
}  // namespace engine
