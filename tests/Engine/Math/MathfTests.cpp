/*
 * Checks the scalar math helpers: angles, rounding, wrapping, interpolation, damping and noise.
 * Most tests pass fixed inputs, with emphasis on ties, range limits, negative values and equal end
 * points. The damping tests step a value through simulated frames, carrying the velocity from call
 * to call, and the noise test samples a grid for range, repeatability and smoothness.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Math/Mathf.h"

namespace engine {
namespace {

struct Pair {
  float a, b, expected;
};

TEST(MathfTest, DeltaAngleIsShortestSignedDifference) {
  // Differences wrap into the range above -180 up to 180: from 10 to 350 is 340 - 360 = -20. An
  // exact half turn comes out as +180 in both directions.
  const Pair cases[] = {
      {0, 90, 90},    {0, 270, -90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
      {0, -180, 180}, {720, 30, 30}, {30, -330, 0}, {0, 540, 180},  {-90, 90, 180},
  };
  for (const auto& c : cases) EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
}

TEST(MathfTest, RoundToIntRoundsHalvesToEven) {
  struct Case {
    float value;
    int expected;
  };
  // Besides the ties, the table holds floats right next to a half. Adding 0.5 and flooring would
  // turn 0.49999997 into 1, because that sum rounds up to 1 in float.
  const Case cases[] = {
      {2.5f, 2},  {3.5f, 4},       {-2.5f, -2},     {-3.5f, -4},      {0.5f, 0},   {1.5f, 2},
      {-0.5f, 0}, {2.4999998f, 2}, {2.5000002f, 3}, {0.49999997f, 0}, {-1.2f, -1}, {7.0f, 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
    EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
  }
}

TEST(MathfTest, RoundToIntOfDoubleRoundsInDouble) {
  EXPECT_EQ(Mathf::RoundToInt(10.5), 10);
  EXPECT_EQ(Mathf::RoundToInt(11.5), 12);
  EXPECT_EQ(Mathf::RoundToInt(-10.5), -10);
  // Just above a half in double, but exactly a half once narrowed to float.
  EXPECT_EQ(Mathf::RoundToInt(2.5000000001), 3);
  EXPECT_EQ(Mathf::RoundToInt(static_cast<float>(2.5000000001)), 2);
}

TEST(MathfTest, IntConversionsSaturateAndMapNaNToZero) {
  // Converting an out-of-range float or a NaN straight to int is undefined in C++, so these
  // results depend on the helpers checking first.
  EXPECT_EQ(Mathf::RoundToInt(1e10f), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::FloorToInt(-1e10f), std::numeric_limits<int>::min());
  EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::infinity()), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
}

TEST(MathfTest, RepeatAndPingPongWrap) {
  // The result takes the sign of the length, unlike fmod: -1 over length 3 gives 2. The length
  // itself wraps to 0.
  const Pair repeat[] = {{5, 3, 2}, {-1, 3, 2}, {3, 3, 0}, {7.5f, 2.5f, 0}, {-0.5f, 1, 0.5f}, {0.25f, 1, 0.25f}};
  for (const auto& c : repeat) EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-6f) << c.a << " % " << c.b;
  // The value climbs to the length and falls back, with a period of twice the length. For length
  // 2, input 3 gives 4 - 3 = 1, and -1 mirrors to 1.
  const Pair pingPong[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 2},  {3, 2, 1},
                           {4, 2, 0}, {5, 2, 1}, {-1, 2, 1}, {2.5f, 2, 1.5f}};
  for (const auto& c : pingPong) EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-6f) << c.a << " / " << c.b;
}

TEST(MathfTest, InterpolationHelpers) {
  EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
  EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0);
  EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
  EXPECT_EQ(Mathf::InverseLerp(0, 10, 5), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(0, 10, 15), 1);
  // A descending range works too: (2.5 - 10) / (0 - 10) = 0.75. Equal ends, as in the next check,
  // return 0 instead of dividing by zero.
  EXPECT_EQ(Mathf::InverseLerp(10, 0, 2.5f), 0.75f);
  EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0);
  // Angles go the short way round, through 360 rather than back through 180.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
  // The step of 30 covers the gap of 20, so the target is returned as given, 10 and not 370. A
  // partial step stays near the start value.
  EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_EQ(Mathf::SmoothStep(0, 1, 0.5f), 0.5f);
  EXPECT_NEAR(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f, 1e-6f);
  // The third argument is the blend factor, not a position between the first two. Here 3 is
  // clamped to 1, which gives the upper end.
  EXPECT_EQ(Mathf::SmoothStep(2, 4, 3), 4);
}

TEST(MathfTest, SignClampAndLists) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-1, 0, 3), 0);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1);
  EXPECT_EQ(Mathf::Max({1.0f, 5.0f, 3.0f}), 5);
  EXPECT_EQ(Mathf::Min({4, -2, 3}), -2);
  EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0);
}

TEST(MathfTest, ApproximatelyUsesRelativeTolerance) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  // The gap of 0.5 is only 5e-7 of the value, so it passes, while 1e-5 next to 1 does not. Near
  // zero the allowance shrinks until even 1e-30 counts as different.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, PowersOfTwo) {
  struct Case {
    int value;
    bool isPower;
    int next;
  };
  // A power of two is its own next power; zero and negative inputs give 0.
  const Case cases[] = {{0, false, 0}, {1, true, 1},  {2, true, 2},        {3, false, 4},
                        {4, true, 4},  {5, false, 8}, {1000, false, 1024}, {-4, false, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
  }
}

TEST(MathfTest, SmoothDampReachesTargetWithoutOvershoot) {
  float value = 0.0f;
  float velocity = 0.0f;
  float previous = value;
  for (int frame = 0; frame < 300; ++frame) {
    // Velocity is passed by reference and must survive between calls. The 300 frames cover 5
    // seconds, many times the smoothing time of 0.3.
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_GE(value, previous) << "frame " << frame;
    ASSERT_LE(value, 10.0f) << "frame " << frame;
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(MathfTest, SmoothDampRespectsMaxSpeedAndFreezesAtZeroDelta) {
  float value = 0.0f;
  float velocity = 0.0f;
  for (int frame = 0; frame < 60; ++frame) value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.5f, 2.0f, 1.0f / 60.0f);
  // One second at a top speed of 2 can cover at most 2 units; the lower bound shows that the value
  // did move.
  EXPECT_LE(value, 2.0f + 1e-3f);
  EXPECT_GT(value, 0.5f);

  float frozenVelocity = velocity;
  // With no time passing, both position and velocity must come back unchanged, exactly.
  EXPECT_EQ(Mathf::SmoothDamp(value, 100.0f, frozenVelocity, 0.5f, 2.0f, 0.0f), value);
  EXPECT_EQ(frozenVelocity, velocity);
}

TEST(MathfTest, PerlinNoiseIsHalfOnLatticeAndSmoothInRange) {
  // Gradient noise is zero at whole-number coordinates, which maps to 0.5 in the 0 to 1 range.
  // Negative and large coordinates are included.
  const float lattice[][2] = {{0, 0}, {1, 0}, {3, 7}, {-2, -5}, {250, 1000}};
  for (const auto& p : lattice) EXPECT_FLOAT_EQ(Mathf::PerlinNoise(p[0], p[1]), 0.5f) << p[0] << ", " << p[1];

  float lo = 1.0f, hi = 0.0f;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 50; ++j) {
      // The grid runs from -10 to about 17.3 in x, crossing zero and many cell borders, where a
      // seam would show as a jump in the small-step check below.
      float x = static_cast<float>(i) * 0.137f - 10.0f;
      float y = static_cast<float>(j) * 0.291f + 3.3f;
      float n = Mathf::PerlinNoise(x, y);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
      ASSERT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), n, 0.01f);
      lo = std::min(lo, n);
      hi = std::max(hi, n);
    }
  }
  EXPECT_GT(hi - lo, 0.4f) << "noise should vary across the sampled area";
}

}  // namespace
}  // namespace engine
