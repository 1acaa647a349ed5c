/*
 * Checks where layout groups place and size their children, by comparing child corners with
 * positions worked out by hand. Panel builds a group with equal children, a test changes settings,
 * Frame runs one world tick in which the layout is applied, and Corner reads the result from the
 * panel's lower left. The last test rebuilds the layout directly instead of ticking.
 */
#include "Engine/Math/MathTestUtil.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UiTestSupport.h"

namespace engine {
namespace {

class LayoutTest : public UiFixture {
 protected:
  // A 300 x 400 panel at the canvas centre and n children of size 100 x 50.
  template <class G>
  G* Panel(int children) {
    panel = MakeRect("Panel", root(), {0, 0}, {300, 400});
    G* group = panel->gameObject()->AddComponent<G>();
    // Children are appended to items, so Panel is meant to be called once per test. A count of 0
    // leaves the test to add its own children.
    for (int i = 0; i < children; ++i) items.push_back(MakeRect("Item" + std::to_string(i), panel, {0, 0}, {100, 50}));
    return group;
  }
  // Lower left corner of a child in the panel's space, whose lower left is (0, 0).
  Vector2 Corner(const RectTransform* rt) const {
    // The panel's local origin is its centre, so half of 300 x 400 is added. The offsets hold only
    // while the panel keeps that size.
    const Vector3 p = panel->InverseTransformPoint(rt->GetWorldCorners()[0]);
    return {p.x + 150, p.y + 200};
  }
  void Frame() { world.Tick(0.016f); }

  RectTransform* panel = nullptr;
  std::vector<RectTransform*> items;
};

TEST_F(LayoutTest, AVerticalGroupPlacesThreeChildrenFromTheTop) {
  auto* group = Panel<VerticalLayoutGroup>(3);
  // The third value is the top padding and the fourth the bottom one, so the preferred height
  // below counts 20 for the two together: 20 + 150 + 10 = 180.
  group->SetPadding({10, 10, 20, 0});
  group->SetSpacing(5);
  Frame();
  // From the top: 400 - 20 padding - 50 = 330, then 55 further down each.
  EXPECT_TRUE(Near(Corner(items[0]), {10, 330}));
  EXPECT_TRUE(Near(Corner(items[1]), {10, 275}));
  EXPECT_TRUE(Near(Corner(items[2]), {10, 220}));
  for (RectTransform* item : items) EXPECT_EQ(item->rect().size(), Vector2(100, 50));
  EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 3 * 50 + 2 * 5);
}

TEST_F(LayoutTest, ChildAlignmentPlacesTheBlockAndEachChildInItsCell) {
  struct Case {
    TextAnchor alignment;
    Vector2 first;  // lower left of the first child
  };
  // The block is 3 * 50 = 150 high. In the middle it starts (400 - 150) / 2 = 125 from the bottom,
  // and the first child sits two children higher, at 225. At the bottom the first child is at 100
  // for the same reason. In x, a centred child is at (300 - 100) / 2 = 100.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {0, 350}},      {TextAnchor::UpperRight, {200, 350}},
      {TextAnchor::MiddleCenter, {100, 225}}, {TextAnchor::LowerLeft, {0, 100}},
      {TextAnchor::LowerRight, {200, 100}},
  };
  auto* group = Panel<VerticalLayoutGroup>(3);
  for (const Case& c : cases) {
    group->SetChildAlignment(c.alignment);
    Frame();
    EXPECT_TRUE(Near(Corner(items[0]), c.first)) << static_cast<int>(c.alignment);
    EXPECT_TRUE(Near(Corner(items[2]), c.first - Vector2(0, 100)));
  }
}

TEST_F(LayoutTest, AHorizontalGroupControllingWidthsSharesTheRoomByLayoutSizes) {
  auto* group = Panel<HorizontalLayoutGroup>(3);
  group->SetChildControlWidth(true);
  group->SetSpacing(10);
  items[0]->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(40);
  auto* flexible = items[1]->gameObject()->AddComponent<LayoutElement>();
  flexible->SetPreferredWidth(40);
  flexible->SetFlexibleWidth(1);
  // With only a minimum set, the child is given that minimum as its width and no share of the
  // spare room.
  items[2]->gameObject()->AddComponent<LayoutElement>()->SetMinWidth(60);
  Frame();
  // 300 - 20 spacing - 40 - 40 - 60 = 140 left over, all to the flexible child.
  EXPECT_FLOAT_EQ(items[0]->rect().width, 40);
  EXPECT_FLOAT_EQ(items[1]->rect().width, 180);
  EXPECT_FLOAT_EQ(items[2]->rect().width, 60);
  // x is 40 + 10 = 50, then 50 + 180 + 10 = 240. Heights are not controlled, so they stay 50 and y
  // is 400 - 50 = 350.
  EXPECT_TRUE(Near(Corner(items[1]), {50, 350}));
  EXPECT_TRUE(Near(Corner(items[2]), {240, 350}));
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenAreLeftOut) {
  auto* group = Panel<VerticalLayoutGroup>(3);
  group->SetSpacing(10);
  items[0]->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  items[1]->gameObject()->SetActive(false);
  Frame();
  // The only child left in the layout takes the first slot, with no gap for the other two. Once
  // items[1] is active again it gets that slot and pushes items[2] down by 50 + 10, to 290.
  EXPECT_TRUE(Near(Corner(items[2]), {0, 350}));
  items[1]->gameObject()->SetActive(true);
  Frame();
  EXPECT_TRUE(Near(Corner(items[1]), {0, 350}));
  EXPECT_TRUE(Near(Corner(items[2]), {0, 290}));
}

TEST_F(LayoutTest, AGridFillsRowsFromTheStartCorner) {
  auto* grid = Panel<GridLayoutGroup>(5);
  grid->SetCellSize({90, 60});
  grid->SetSpacing({15, 10});
  Frame();  // three 90-wide cells with 15 between fit in 300
  // Rows go down by 60 + 10 = 70, from 340 to 270, and columns right by 90 + 15 = 105. The grid
  // also replaces the children's own 100 x 50 size with the cell size.
  EXPECT_TRUE(Near(Corner(items[0]), {0, 340}));
  EXPECT_TRUE(Near(Corner(items[2]), {210, 340}));
  EXPECT_TRUE(Near(Corner(items[3]), {0, 270}));
  EXPECT_EQ(items[4]->rect().size(), Vector2(90, 60));

  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(2);
  grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
  Frame();
  // Two columns, three rows, the block aligned upper left; the first cell is its lower right one.
  EXPECT_TRUE(Near(Corner(items[0]), {105, 200}));
  // The block is 195 x 200, so its bottom edge is at 400 - 200 = 200 and its right column at 105.
  // Filling runs leftwards and then upwards, which puts the fifth child in the right column of the
  // top row, at 200 + 2 * 70 = 340.
  EXPECT_TRUE(Near(Corner(items[1]), {0, 200}));
  EXPECT_TRUE(Near(Corner(items[4]), {105, 340}));
}

TEST_F(LayoutTest, AChildMovedByHandStaysUntilTheLayoutChanges) {
  auto* group = Panel<VerticalLayoutGroup>(2);
  Frame();
  const Vector2 placed = Corner(items[0]);
  // Moving a child does not by itself trigger a layout, so the offset survives the next frame.
  // Changing the spacing does, and the child goes back to its slot.
  items[0]->SetAnchoredPosition(items[0]->anchoredPosition() + Vector2(30, 0));
  Frame();
  EXPECT_TRUE(Near(Corner(items[0]), placed + Vector2(30, 0)));
  group->SetSpacing(4);
  Frame();
  EXPECT_TRUE(Near(Corner(items[0]), placed));
  // A new child relays out the others too.
  items.push_back(MakeRect("Late", panel, {0, 0}, {100, 50}));
  items[1]->SetAnchoredPosition({0, 0});
  Frame();
  // The spacing is still 4, so each slot is 54 lower than the last: 350, 296, 242.
  EXPECT_TRUE(Near(Corner(items[1]), {0, 296}));
  EXPECT_TRUE(Near(Corner(items[2]), {0, 242}));
}

TEST_F(LayoutTest, NestedGroupsSizeTheirParentsSlots) {
  auto* outer = Panel<VerticalLayoutGroup>(0);
  // Row's own height of 10 is replaced by what its inner group asks for, 40 + 5 + 40 = 85. The
  // inner sizes must therefore be known before the outer group places After.
  outer->SetChildControlHeight(true);
  RectTransform* row = MakeRect("Row", panel, {0, 0}, {300, 10});
  auto* inner = row->gameObject()->AddComponent<VerticalLayoutGroup>();
  inner->SetSpacing(5);
  MakeRect("A", row, {0, 0}, {50, 40});
  MakeRect("B", row, {0, 0}, {50, 40});
  RectTransform* after = MakeRect("After", panel, {0, 0}, {50, 30});
  after->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(30);
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_FLOAT_EQ(row->rect().height, 85);
  EXPECT_TRUE(Near(Corner(after), {0, 400 - 85 - 30}));
}

}  // namespace
}  // namespace engine
