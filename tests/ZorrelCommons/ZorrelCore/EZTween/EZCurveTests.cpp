/*
 * Compares the easing curves with values worked out by hand, at the ends, inside 0..1 and beyond
 * it, and then checks that step data passes its progress to the same curves. The blended forms mix
 * the In and Out curve with a weight that grows with t.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Core.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZCurve.h"

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween {
namespace {

// One curve, one input and its value; the name is printed when the comparison fails.
struct CurveCase {
  const char* name;
  float (*curve)(float);
  float t;
  float expected;
};

// Back curves leave the unit range on purpose: at 0.5 BackIn gives about -0.088 and BackOut about
// 1.088. Bounce rises and returns, so it ends at 0 and not at 1.
TEST(EZCurveTest, ValuesAtChosenPoints) {
  const std::vector<CurveCase> cases{
      {"QuadIn", EZCurve::QuadIn, 0.5f, 0.25f},
      {"QuadOut", EZCurve::QuadOut, 0.5f, 0.75f},
      {"QuadInOut middle", EZCurve::QuadInOut, 0.5f, 0.5f},
      // weighted by t itself: 0.0625 + 0.25 * (0.4375 - 0.0625)
      {"QuadInOut quarter", EZCurve::QuadInOut, 0.25f, 0.15625f},
      {"QuintIn", EZCurve::QuintIn, 0.5f, 0.03125f},
      {"QuintOut", EZCurve::QuintOut, 0.5f, 0.96875f},
      {"QuintInOut quarter", EZCurve::QuintInOut, 0.25f, 0.0009765625f + 0.25f * (0.7626953125f - 0.0009765625f)},
      {"BackIn dips below 0", EZCurve::BackIn, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
      {"BackIn end", EZCurve::BackIn, 1, 1},
      {"BackOut start", EZCurve::BackOut, 0, 0},
      {"BackOut overshoots 1", EZCurve::BackOut, 0.5f, 1 + 1.70158f * 0.25f - 2.70158f * 0.125f},
      {"Bounce start", EZCurve::Bounce, 0, 0},
      {"Bounce middle", EZCurve::Bounce, 0.5f, 0.25f},
      {"Bounce end", EZCurve::Bounce, 1, 0},
      // The OutIn forms give the In curve on 0..1.
      {"QuadOutIn", EZCurve::QuadOutIn, 0.5f, 0.25f},
      {"QuintOutIn", EZCurve::QuintOutIn, 0.5f, 0.03125f},
      {"BackOutIn", EZCurve::BackOutIn, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
  };
  for (const CurveCase& c : cases) EXPECT_NEAR(c.curve(c.t), c.expected, 1e-6f) << c.name;
}

// Just the weight is clamped, not the input: at 2 it is 1, which leaves QuadOut(2), and at -1 it
// is 0, which leaves QuadIn(-1). For BackOutIn the weight is still 0 at 1 and reaches 0.5 at 1.5.
TEST(EZCurveTest, InOutBlendIsClampedOutsideTheUnitRange) {
  EXPECT_FLOAT_EQ(EZCurve::QuadInOut(2), EZCurve::QuadOut(2));
  EXPECT_FLOAT_EQ(EZCurve::QuadInOut(-1), EZCurve::QuadIn(-1));
  EXPECT_FLOAT_EQ(EZCurve::BackOutIn(1.5f), EZCurve::BackIn(1.5f) + 0.5f * (EZCurve::BackOut(1.5f) - EZCurve::BackIn(1.5f)));
}

TEST(EZCurveTest, StepDataEasesItsProgress) {
  engine::World world;
  std::shared_ptr<EZ> ez = EZ::Spawn();
  // Progress and time differ on purpose. Bounce gives 0.1875, that is 0.25 * 0.75, so the progress
  // is eased; the time of 0.1 would have given 0.09.
  const EZData data{*ez, 0.25f, 0.1f};
  EXPECT_FLOAT_EQ(data.QuadInOut(), 0.15625f);
  EXPECT_FLOAT_EQ(data.BackOut(), EZCurve::BackOut(0.25f));
  EXPECT_FLOAT_EQ(data.Bounce(), 0.1875f);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::EZTween
