/*
 * Checks a quick range test that may reject a point only when it is certainly out of range,
 * including at the bound, with tiny or infinite radii and with values that are not numbers.
 */
#include "Scripts/Units/UnitFinders/RangeCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Scripts::Units::UnitFinders {
namespace {

struct RangeCase {
  const char* name;
  engine::Vector3 to;
  float radius;
  bool beyond;
};

// From the point (1, 2, 3): only what the exact distance puts beyond the radius may be rejected.
TEST(RangeCheckTest, RejectsOnlyWhatIsBeyondTheRadiusForCertain) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const engine::Vector3 from{1, 2, 3};
  const RangeCase cases[] = {
      {"on the bound", {6, 2, 3}, 5, false},
      {"an ulp past the bound", {std::nextafter(6.0f, 7.0f), 2, 3}, 5, false},
      {"well past it", {6.1f, 2, 3}, 5, true},
      {"far off on every axis", {100, -50, 70}, 10, true},
      {"inside", {2, 2, 3}, 5, false},
      {"a tiny radius", {1, 2, 3.001f}, 1e-9f, false},
      {"an infinite radius", {1e30f, 0, 0}, kInf, false},
      {"a radius that is not a number", {100, 0, 0}, std::nanf(""), false},
      {"a point infinitely far", {kInf, kInf, kInf}, 5, true},
      {"a point that is not a number", {std::nanf(""), 0, 0}, 5, false},
  };
  for (const RangeCase& c : cases) {
    EXPECT_EQ(SurelyBeyond(from, c.to, c.radius), c.beyond) << c.name;
    // The guarantee runs one way: a rejected point must really be farther than the radius, but a
    // kept one may be too. The point 0.001 away with radius 1e-9 is beyond it and is still
    // expected to be kept.
    if (c.beyond) {
      EXPECT_GT(engine::Vector3::Distance(from, c.to), c.radius) << c.name;
    }
  }
}

}  // namespace
}  // namespace Scripts::Units::UnitFinders
