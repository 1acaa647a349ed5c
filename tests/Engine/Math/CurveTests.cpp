/*
 * Evaluates keyframe curves at chosen times and compares the results with values worked out from
 * the cubic Hermite form. Keys are written as time, value, incoming tangent and outgoing tangent.
 * Outside the key range a curve holds its end value, and adding keys keeps them ordered by time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Engine/Math/Curve.h"

namespace engine {
namespace {

struct Sample {
  float time, value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples, const char* name) {
  for (const auto& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << name << " at " << s.time;
}

TEST(AnimationCurveTest, PresetsAtFixedPoints) {
  ExpectSamples(AnimationCurve::Linear(0, 0, 2, 10),
                {{-1, 0}, {0, 0}, {0.5f, 2.5f}, {1, 5}, {1.5f, 7.5f}, {2, 10}, {3, 10}}, "Linear");
  // Flat ends: the smoothstep 3t^2 - 2t^3.
  ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 1),
                {{0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}}, "EaseInOut");
  // Time 2 is halfway from 1 to 3, so the value is halfway from 10 to 20. Times 0 and 4 lie
  // outside and hold the ends.
  ExpectSamples(AnimationCurve::EaseInOut(1, 10, 3, 20), {{0, 10}, {2, 15}, {4, 20}}, "EaseInOut shifted");
  ExpectSamples(AnimationCurve::Constant(0, 1, 4), {{-5, 4}, {0.3f, 4}, {7, 4}}, "Constant");
}

TEST(AnimationCurveTest, HermiteTangentsScaleWithTheSegmentLength) {
  // Slope 2 leaving the first key, flat into the second; at mid-segment h10 = 1/8, h01 = 1/2.
  AnimationCurve unit({{0, 0, 0, 2}, {1, 1, 0, 0}});
  EXPECT_NEAR(unit.Evaluate(0.5f), 0.125f * 2 + 0.5f, 1e-6f);
  AnimationCurve wide({{0, 0, 0, 2}, {2, 1, 0, 0}});
  // The tangent is a slope per unit of time, so it is multiplied by the segment length 2: 0.125 *
  // 2 * 2 + 0.5 = 1, against 0.75 for the unit segment.
  EXPECT_NEAR(wide.Evaluate(1.0f), 0.125f * 2 * 2 + 0.5f, 1e-6f);
}

TEST(AnimationCurveTest, EmptySingleAndSteppedCurves) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
  AnimationCurve single;
  single.AddKey(3, 7);
  ExpectSamples(single, {{-1, 7}, {3, 7}, {10, 7}}, "single key");
  const float inf = std::numeric_limits<float>::infinity();
  // An infinite outgoing tangent holds the left value right up to the next key.
  AnimationCurve stepped({{0, 1, 0, inf}, {1, 5, 0, 0}});
  ExpectSamples(stepped, {{0, 1}, {0.99f, 1}, {1, 5}}, "stepped");
  // Equal start and end times collapse into one key.
  EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 5).length(), 1);
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndRejectsDuplicateTimes) {
  AnimationCurve curve;
  // The return value is the index the key landed at, or -1 when its time is already taken.
  EXPECT_EQ(curve.AddKey(1, 10), 0);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
  EXPECT_EQ(curve.AddKey(0.5f, 99), -1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.keys()[1].value, 5);
  AnimationCurve unsorted({{2, 20, 0, 0}, {0, 0, 0, 0}});
  EXPECT_EQ(unsorted.keys().front().time, 0);
  EXPECT_EQ(unsorted.Evaluate(1), 10);
}

}  // namespace
}  // namespace engine
