/*
 * Checks how a RectTransform derives its rectangle and position from anchors, pivot, size delta
 * and anchored position, and how setters for edges, offsets and sizes write back to those values.
 * The tests share one world and a root rectangle called parent, whose pivot starts at its centre,
 * so a 400 x 200 parent spans -200..200 by -100..100 in its own space. Expected numbers follow
 * from that span. Later tests cover the serialised record and the conversion of a plain transform.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Core.h"
#include "Engine/Math/MathTestUtil.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Serialization/Json.h"
#include "Engine/UI/RectTransform.h"

namespace engine {
namespace {

// Compares vectors within a tolerance. As a macro it reports a failure at the line of the test
// that uses it.
#define EXPECT_NEAR_V(actual, expected, tol) EXPECT_TRUE(Near(actual, expected, tol))

class RectTransformTest : public ::testing::Test {
 protected:
  // The cast is unchecked, so it relies on CreateUIObject giving the object a RectTransform.
  // Without a parent the result is a root.
  RectTransform* Make(const char* name, Transform* parent = nullptr) {
    return static_cast<RectTransform*>(CreateUIObject(name, parent)->transform());
  }
  World world;
  // Members are initialised in declaration order, so world must stay above this line: Make runs
  // here, before the test body starts.
  RectTransform* parent = Make("Parent");
};

TEST_F(RectTransformTest, RectComesFromAnchorsSizeDeltaAndPivot) {
  parent->SetSizeDelta({400, 200});
  struct Case {
    Vector2 anchorMin, anchorMax, sizeDelta, pivot;
    Rect expected;
  };
  // The size is the anchor span times the parent's size, plus sizeDelta; the pivot then decides
  // where the origin lies inside it. Third row: 400 - 20 by 200 - 10 gives 380 x 190, starting at
  // (0, 0) for a lower left pivot. Fourth row: the anchors span the full width but no height, so
  // the size is 400 x 30, and pivot (1, 1) puts it wholly left of and below the origin.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0.5f, 0.5f}, {-50, -25, 100, 50}},
      {{0, 0}, {1, 1}, {0, 0}, {0.5f, 0.5f}, {-200, -100, 400, 200}},
      {{0, 0}, {1, 1}, {-20, -10}, {0, 0}, {0, 0, 380, 190}},
      {{0, 0.5f}, {1, 0.5f}, {0, 30}, {1, 1}, {-400, -30, 400, 30}},
  };
  for (const Case& c : cases) {
    RectTransform* rt = Make("Child", parent);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetPivot(c.pivot);
    EXPECT_EQ(rt->rect(), c.expected);
  }
}

TEST_F(RectTransformTest, AnchoredPositionIsMeasuredFromTheAnchorReference) {
  parent->SetSizeDelta({400, 200});
  RectTransform* rt = Make("Child", parent);
  rt->SetAnchors({1, 1}, {1, 1});  // the parent's upper right corner
  rt->SetAnchoredPosition({-10, -20});
  // The corner lies at (200, 100) from the parent's centre, and adding (-10, -20) gives (190, 80).
  EXPECT_NEAR_V(rt->localPosition(), Vector3(190, 80, 0), 1e-4f);
  EXPECT_NEAR_V(rt->anchoredPosition(), Vector2(-10, -20), 1e-4f);
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoringWhenTheParentChanges) {
  parent->SetSizeDelta({400, 200});
  RectTransform* corner = Make("Corner", parent);
  corner->SetAnchors({0, 0}, {0, 0});
  corner->SetAnchoredPosition({10, 10});
  RectTransform* stretched = Make("Stretched", parent);
  stretched->SetAnchors({0, 0}, {1, 1});
  stretched->SetSizeDelta({-20, -20});
  RectTransform* grandchild = Make("Grandchild", stretched);
  grandchild->SetAnchors({1, 0.5f}, {1, 0.5f});
  grandchild->SetSizeDelta({10, 10});

  // Both changes come after the children are laid out, so the results show that they follow the
  // parent without being set again. With pivot (0, 0) the parent now spans 0..800 by 0..100.
  parent->SetSizeDelta({800, 100});
  parent->SetPivot({0, 0});

  EXPECT_NEAR_V(corner->anchoredPosition(), Vector2(10, 10), 1e-4f);
  EXPECT_NEAR_V(corner->localPosition(), Vector3(10, 10, 0), 1e-4f);
  // 800 - 20 by 100 - 20. The pivot stays in the middle of the parent, at (400, 50).
  EXPECT_EQ(stretched->rect().size(), Vector2(780, 80));
  EXPECT_NEAR_V(stretched->localPosition(), Vector3(400, 50, 0), 1e-4f);
  // The grandchild still sits on the stretched rectangle's right edge, half way up.
  EXPECT_NEAR_V(grandchild->position(), Vector3(790, 50, 0), 1e-4f);
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyIsReadBackAsAnchoredPosition) {
  parent->SetSizeDelta({400, 200});
  RectTransform* rt = Make("Child", parent);
  rt->SetAnchors({0, 0}, {0, 0});
  // The lower left anchor is at (-200, -100), so (-150, -50) reads back as 50 to the right and 50
  // up.
  rt->SetLocalPosition({-150, -50, 5});
  EXPECT_NEAR_V(rt->anchoredPosition(), Vector2(50, 50), 1e-4f);

  // A later change to the parent keeps that anchored position (and the z).
  parent->SetSizeDelta({600, 200});
  // The wider parent moves its lower left corner to (-300, -100); adding the kept (50, 50) gives
  // (-250, -50).
  EXPECT_NEAR_V(rt->localPosition(), Vector3(-250, -50, 5), 1e-4f);

  // Reparenting keeps the world position; the anchored position is measured in the new parent.
  RectTransform* other = Make("Other");
  other->SetSizeDelta({100, 100});
  other->SetPosition({1000, 1000, 0});
  const Vector3 world = rt->position();
  rt->SetParent(other, true);
  EXPECT_NEAR_V(rt->position(), world, 1e-3f);
  // The new parent's lower left corner is at 1000 - 50 = 950 on both axes, hence world minus 1000
  // plus 50. The looser tolerance allows for float rounding at these larger coordinates.
  EXPECT_NEAR_V(rt->anchoredPosition(), Vector2(world.x - 1000 + 50, world.y - 1000 + 50), 1e-3f);
}

TEST_F(RectTransformTest, InsetFromParentEdgeAnchorsToThatEdge) {
  parent->SetSizeDelta({400, 200});
  RectTransform* rt = Make("Child", parent);
  // Each call sets one axis and leaves the other as it was. Top: the upper edge is at 100 - 10 =
  // 90 and the lower one 50 below, at 40. Left: from -200 + 20 = -180 to -80.
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 100);
  const auto corners = rt->GetWorldCorners();
  EXPECT_NEAR_V(corners[0], Vector3(-180, 40, 0), 1e-4f);  // bottom left
  EXPECT_NEAR_V(corners[2], Vector3(-80, 90, 0), 1e-4f);   // top right
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 0, 100);
  EXPECT_FLOAT_EQ(rt->GetWorldCorners()[2].x, 200);
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerOnly) {
  parent->SetSizeDelta({400, 200});
  RectTransform* rt = Make("Child", parent);
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  // The offsets run from the matching anchor corner, so the size is 400 - 10 - 30 by 200 - 20 -
  // 40. Setting the upper corner second must leave the lower one at (-190, -80).
  EXPECT_EQ(rt->rect().size(), Vector2(360, 140));
  EXPECT_NEAR_V(rt->offsetMin(), Vector2(10, 20), 1e-4f);
  EXPECT_NEAR_V(rt->offsetMax(), Vector2(-30, -40), 1e-4f);
  const auto corners = rt->GetWorldCorners();
  EXPECT_NEAR_V(corners[0], Vector3(-190, -80, 0), 1e-4f);
  EXPECT_NEAR_V(corners[2], Vector3(170, 60, 0), 1e-4f);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsSetsTheRectSize) {
  parent->SetSizeDelta({400, 200});
  RectTransform* rt = Make("Child", parent);
  rt->SetAnchors({0.25f, 0}, {0.75f, 1});
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 300);
  EXPECT_EQ(rt->rect().size(), Vector2(50, 300));
  // The anchors span 200 x 200 of the parent, and sizeDelta holds the difference: 50 - 200 = -150
  // and 300 - 200 = 100.
  EXPECT_EQ(rt->sizeDelta(), Vector2(-150, 100));
}

TEST_F(RectTransformTest, ItsValuesReadAndApplyAsARecord) {
  parent->SetSizeDelta({400, 200});
  RectTransform* rt = Make("Child", parent);
  auto doc = JsonDocument::Parse(R"({"anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [-20, 50],
                                     "pivot": [0.5, 1], "anchoredPosition": [0, -10]})");
  ASSERT_TRUE(doc);
  RectTransformData data;
  ReadContext ctx;
  ASSERT_TRUE(ReadFields(doc.Value().Root(), data, ctx)) << ctx.Error().ToString();
  data.ApplyTo(*rt);
  EXPECT_EQ(rt->rect().size(), Vector2(380, 50));
  EXPECT_NEAR_V(rt->GetWorldCorners()[1], Vector3(-190, 90, 0), 1e-4f);  // top left, 10 below the top
  RectTransform* copy = Make("Copy", parent);
  // Round trip: the values taken from one rectangle and applied to a fresh sibling must give the
  // same world corners.
  RectTransformData::From(*rt).ApplyTo(*copy);
  EXPECT_EQ(copy->GetWorldCorners(), rt->GetWorldCorners());
}

TEST_F(RectTransformTest, EnsureRectTransformReplacesAPlainTransformInPlace) {
  GameObject* go = GameObject::Create("Plain", parent);
  GameObject* child = GameObject::Create("Kid", go->transform());
  go->transform()->SetLocalPosition({3, 4, 5});
  // The component is swapped for another object, so pointers to the old transform must be fetched
  // again. Parent, children and local position carry over, and a second call returns the same
  // RectTransform.
  RectTransform* rt = EnsureRectTransform(go);
  ASSERT_EQ(go->transform(), rt);
  EXPECT_EQ(rt->parent(), parent);
  EXPECT_EQ(child->transform()->parent(), rt);
  EXPECT_EQ(rt->localPosition(), Vector3(3, 4, 5));
  EXPECT_EQ(EnsureRectTransform(go), rt);
}

}  // namespace
}  // namespace engine
