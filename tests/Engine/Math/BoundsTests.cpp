/*
 * Checks an axis-aligned box type, mostly against one shared constant cube that reaches from -1 to
 * 1 on each axis. Point, distance and ray queries run from tables of inputs and expected results,
 * and the offending input is printed when a row fails. Tests that change a box work on a copy, so
 * the shared cube stays the same for the others.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Bounds.h"
#include "MathTestUtil.h"

namespace engine {
namespace {

// A cube of size 2 around the origin.
const Bounds kUnit(Vector3::zero, Vector3(2, 2, 2));

TEST(BoundsTest, ContainsCountsFacesEdgesAndCornersAsInside) {
  struct Case {
    Vector3 point;
    bool inside;
  };
  const Case cases[] = {
      {{0, 0, 0}, true},    {{1, 0, 0}, true},        {{-1, 0.5f, 0}, true},     {{1, 1, 0}, true},  {{1, 1, 1}, true},
      {{-1, -1, -1}, true}, {{1.0001f, 0, 0}, false}, {{0, 0, -1.0001f}, false}, {{2, 2, 2}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(kUnit.Contains(c.point), c.inside) << ::testing::PrintToString(c.point);
}

TEST(BoundsTest, ClosestPointAndSqrDistance) {
  struct Case {
    Vector3 point, closest;
    float sqrDistance;
  };
  // The closest point is the input clamped axis by axis: (5, 0.5, -5) becomes (1, 0.5, -1), and
  // its squared distance is 4*4 + 0 + 4*4 = 32. Points inside or on the surface return themselves
  // with distance 0.
  const Case cases[] = {
      {{0.5f, 0, 0}, {0.5f, 0, 0}, 0}, {{5, 0.5f, -5}, {1, 0.5f, -1}, 32}, {{3, 0, 0}, {1, 0, 0}, 4},
      {{3, 3, 0}, {1, 1, 0}, 8},       {{1, 1, 1}, {1, 1, 1}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kUnit.ClosestPoint(c.point), c.closest) << ::testing::PrintToString(c.point);
    EXPECT_FLOAT_EQ(kUnit.SqrDistance(c.point), c.sqrDistance) << ::testing::PrintToString(c.point);
  }
}

TEST(BoundsTest, SizeEncapsulateAndExpand) {
  Bounds b = kUnit;
  EXPECT_EQ(b.size(), Vector3(2, 2, 2));
  EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
  // Only the max x face has to move, from 1 to 3, so the centre shifts to (-1 + 3) / 2 = 1.
  b.Encapsulate(Vector3(3, 0, 0));
  EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
  EXPECT_EQ(b.max(), Vector3(3, 1, 1));
  EXPECT_EQ(b.center, Vector3(1, 0, 0));
  // The second argument is a full size, so this box reaches 0.5 above its centre, up to y = 5.5.
  b.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)));
  EXPECT_EQ(b.max(), Vector3(3, 5.5f, 1));
  Bounds grown = kUnit;
  // The amount is added to the full size, 1 on each side, so 2 grows to 4.
  grown.Expand(2);
  EXPECT_EQ(grown.size(), Vector3(4, 4, 4));
  grown.SetMinMax({0, 0, 0}, {2, 4, 6});
  EXPECT_EQ(grown.center, Vector3(1, 2, 3));
  EXPECT_EQ(grown.extents, Vector3(1, 2, 3));
}

TEST(BoundsTest, IntersectsIncludesTouching) {
  EXPECT_TRUE(kUnit.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
  // A box of size 2 centred at 2.01 starts at 1.01, just past the face at 1.
  EXPECT_FALSE(kUnit.Intersects(Bounds({2.01f, 0, 0}, {2, 2, 2})));
  EXPECT_TRUE(kUnit.Intersects(Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f})));
}

TEST(BoundsTest, IntersectRayGivesWorldDistance) {
  struct Case {
    Vector3 origin, direction;
    bool hit;
    float distance;
  };
  const Case cases[] = {
      {{-5, 0, 0}, {1, 0, 0}, true, 4},
      {{-5, 0, 0}, {2, 0, 0}, true, 4},           // direction length does not scale the distance
      {{-5, 0, 0}, {-1, 0, 0}, false, 0},         // pointing away
      {{-5, 2, 0}, {1, 0, 0}, false, 0},          // passes above
      {{0, 0, 0}, {0, 1, 0}, true, 0},            // starts inside
      {{-5, -5, 0}, {1, 1, 0}, true, 5.656854f},  // diagonal, 4 * sqrt(2)
      {{0, 10, 0}, {0, -1, 0}, true, 9},
      {{-5, 0, 0}, {0, 0, 0}, false, 0},
  };
  for (const auto& c : cases) {
    float distance = -1;
    EXPECT_EQ(kUnit.IntersectRay(c.origin, c.direction, distance), c.hit) << ::testing::PrintToString(c.origin);
    // The distance is compared on hits only, so the value left behind by a miss is not part of the
    // contract.
    if (c.hit) {
      EXPECT_NEAR(distance, c.distance, 1e-4f) << ::testing::PrintToString(c.origin);
    }
  }
}

}  // namespace
}  // namespace engine
