/*
 * Checks the rectangle's edge rules and coordinate mappings with small numbers: which edges count
 * as inside, when two rectangles overlap, and how points map to and from the 0..1 range. The tests
 * share no state and build their own rectangles.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Rect.h"
#include "MathTestUtil.h"

namespace engine {
namespace {

TEST(RectTest, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
  Rect r(0, 0, 10, 5);
  struct Case {
    Vector2 point;
    bool inside;
  };
  // The ranges are half open: x = 0 is inside and x = 10 is not, so two rectangles laid side by
  // side do not both claim a point on their shared edge.
  const Case cases[] = {{{0, 0}, true},  {{9.99f, 4.99f}, true}, {{10, 0}, false},
                        {{0, 5}, false}, {{-0.01f, 1}, false},   {{5, 2.5f}, true}};
  for (const auto& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << ::testing::PrintToString(c.point);
}

TEST(RectTest, EdgesOverlapAndNormalizedPoints) {
  // The arguments are x, y, width and height, so the far edges are 1 + 4 = 5 and 2 + 6 = 8.
  Rect r(1, 2, 4, 6);
  EXPECT_EQ(r.xMin(), 1);
  EXPECT_EQ(r.xMax(), 5);
  EXPECT_EQ(r.yMax(), 8);
  EXPECT_EQ(r.center(), Vector2(3, 5));
  EXPECT_EQ(r.size(), Vector2(4, 6));
  EXPECT_EQ(r.position(), Vector2(1, 2));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);

  Rect a(0, 0, 10, 10);
  EXPECT_FALSE(a.Overlaps(Rect(10, 0, 5, 5)));  // touching edges only
  EXPECT_TRUE(a.Overlaps(Rect(9, 9, 5, 5)));
  EXPECT_FALSE(a.Overlaps(Rect(-6, 0, 5, 5)));

  Rect area(0, 0, 10, 20);
  EXPECT_EQ(Rect::NormalizedToPoint(area, {0.5f, 0.25f}), Vector2(5, 5));
  // Input outside 0..1 is clamped per axis: 2 counts as 1 and gives x = 10, -1 counts as 0 and
  // gives y = 0.
  EXPECT_EQ(Rect::NormalizedToPoint(area, {2, -1}), Vector2(10, 0));
  EXPECT_EQ(Rect::PointToNormalized(area, {5, 5}), Vector2(0.5f, 0.25f));
  EXPECT_EQ(Rect::PointToNormalized(area, {-5, 40}), Vector2(0, 1));
}

}  // namespace
}  // namespace engine
