/*
 * Pins the easing curves to known numbers. One table holds every named ease with its value at five
 * progress points, and the tests loop over it: one compares values, one holds the table against
 * the enum, and one feeds in progress outside 0 to 1. The rest cover enum values that name no
 * curve: Unset, which evaluates like the default, and out-of-range numbers, which throw.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Engine/Core/Errors.h"
#include "Engine/Tween/Ease.h"

namespace engine {
namespace {

// The order of `values` must match the `points` array in EveryEaseAtFixedPoints, because the two
// are paired by index. `name` only labels failures.
struct EaseRow {
  const char* name;
  Ease ease;
  std::array<float, 5> values;  // at 0, 0.25, 0.5, 0.75, 1
};

// Pinned from the closed forms in Ease.h, computed independently in double precision.
const EaseRow kEaseTable[] = {
    {"Linear", Ease::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
    {"InSine", Ease::InSine, {0, 0.07612047f, 0.2928932f, 0.6173166f, 1}},
    {"OutSine", Ease::OutSine, {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
    {"InOutSine", Ease::InOutSine, {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
    {"InQuad", Ease::InQuad, {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {"OutQuad", Ease::OutQuad, {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {"InOutQuad", Ease::InOutQuad, {0, 0.125f, 0.5f, 0.875f, 1}},
    {"InCubic", Ease::InCubic, {0, 0.015625f, 0.125f, 0.421875f, 1}},
    {"OutCubic", Ease::OutCubic, {0, 0.578125f, 0.875f, 0.984375f, 1}},
    {"InOutCubic", Ease::InOutCubic, {0, 0.0625f, 0.5f, 0.9375f, 1}},
    {"InQuart", Ease::InQuart, {0, 0.00390625f, 0.0625f, 0.3164062f, 1}},
    {"OutQuart", Ease::OutQuart, {0, 0.6835938f, 0.9375f, 0.9960938f, 1}},
    {"InOutQuart", Ease::InOutQuart, {0, 0.03125f, 0.5f, 0.96875f, 1}},
    {"InQuint", Ease::InQuint, {0, 0.0009765625f, 0.03125f, 0.2373047f, 1}},
    {"OutQuint", Ease::OutQuint, {0, 0.7626953f, 0.96875f, 0.9990234f, 1}},
    {"InOutQuint", Ease::InOutQuint, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {"InExpo", Ease::InExpo, {0, 0.005524272f, 0.03125f, 0.1767767f, 1}},
    {"OutExpo", Ease::OutExpo, {0, 0.8232233f, 0.96875f, 0.9944757f, 1}},
    {"InOutExpo", Ease::InOutExpo, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {"InCirc", Ease::InCirc, {0, 0.03175416f, 0.1339746f, 0.3385622f, 1}},
    {"OutCirc", Ease::OutCirc, {0, 0.6614378f, 0.8660254f, 0.9682458f, 1}},
    {"InOutCirc", Ease::InOutCirc, {0, 0.0669873f, 0.5f, 0.9330127f, 1}},
    {"InElastic", Ease::InElastic, {0, -0.005524272f, -0.015625f, 0.08838835f, 1}},
    {"OutElastic", Ease::OutElastic, {0, 0.9116117f, 1.015625f, 1.005524f, 1}},
    {"InOutElastic", Ease::InOutElastic, {0, 0.01196944f, 0.5f, 0.9880306f, 1}},
    {"InBack", Ease::InBack, {0, -0.06413656f, -0.0876975f, 0.1825903f, 1}},
    {"OutBack", Ease::OutBack, {0, 0.8174097f, 1.087697f, 1.064137f, 1}},
    {"InOutBack", Ease::InOutBack, {0, -0.09968184f, 0.5f, 1.099682f, 1}},
    {"InBounce", Ease::InBounce, {0, 0.02734375f, 0.234375f, 0.5273438f, 1}},
    {"OutBounce", Ease::OutBounce, {0, 0.4726562f, 0.765625f, 0.9726562f, 1}},
    {"InOutBounce", Ease::InOutBounce, {0, 0.1171875f, 0.5f, 0.8828125f, 1}},
};

// The tolerance of 2e-6 leaves room for float rounding and for table entries cut to about seven
// digits.
TEST(EaseTest, EveryEaseAtFixedPoints) {
  const float points[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (const EaseRow& row : kEaseTable)
    for (size_t i = 0; i < 5; ++i)
      EXPECT_NEAR(Easing::Evaluate(row.ease, points[i]), row.values[i], 2e-6f) << row.name << " at " << points[i];
}

// Row i must hold enum value i + 1, because 0 is not a named curve here: Linear sits in row 0 with
// value 1, and InOutBounce in row 30 with value 31, which is also Easing::Last. The size check is
// an ASSERT so that a missing row is reported once and not as a run of shifted mismatches.
TEST(EaseTest, TableCoversEveryEase) {
  // Each named ease once, in declaration order, so an ease added to the enum needs a row here.
  ASSERT_EQ(std::size(kEaseTable), static_cast<size_t>(Easing::Last));
  for (size_t i = 0; i < std::size(kEaseTable); ++i)
    EXPECT_EQ(static_cast<int>(kEaseTable[i].ease), static_cast<int>(i) + 1) << kEaseTable[i].name;
}

// Exact equality is fair here, since both calls should run the same curve on the same input.
TEST(EaseTest, UnsetIsTheOutQuadDefault) {
  EXPECT_EQ(Easing::Default, Ease::OutQuad);
  for (float t : {0.1f, 0.5f, 0.9f}) EXPECT_EQ(Easing::Evaluate(Ease::Unset, t), Easing::Evaluate(Ease::OutQuad, t));
}

TEST(EaseTest, UnknownEaseIsAnArgumentError) {
  EXPECT_FALSE(Easing::IsValid(static_cast<Ease>(99)));
  EXPECT_FALSE(Easing::IsValid(static_cast<Ease>(-1)));
  try {
    // Without the FAIL after it, a call that returned normally would pass unnoticed. An exception
    // of another type escapes the catch, and gtest reports that as a failure too.
    Easing::Evaluate(static_cast<Ease>(99), 0.5f);
    FAIL() << "expected an error";
  } catch (const ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "ease");
  }
}

// Circular curves are the ones at risk: they take the root of 1 - t * t, which at 1.2 is the root
// of -0.44 and so NaN unless the input is handled first.
TEST(EaseTest, OvershootingProgressStaysFinite) {
  // Back and elastic eases feed progress outside [0, 1] into the next ease of a chain.
  for (const EaseRow& row : kEaseTable)
    for (float t : {-0.2f, 1.2f}) EXPECT_TRUE(std::isfinite(Easing::Evaluate(row.ease, t))) << row.name << " at " << t;
}

}  // namespace
}  // namespace engine
