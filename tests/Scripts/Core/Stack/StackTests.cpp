/*
 * Tests Stack, which builds a grid of point objects under a root transform and parks items on
 * them. Setup creates the slots from a StackConfig, Add parents an item to the first free slot,
 * and Get and TryGet release the item in the highest filled one. Setup has to run before Add can
 * succeed, and running it again rebuilds the points and carries held items over. Several tests
 * also look at what becomes of an item's parent and world position.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Core.h"
#include "Engine/Content/References.h"
#include "Engine/Math/MathTestUtil.h"
#include "Scripts/Core/Stack/Stack.h"

namespace Scripts::Core::Stack {
namespace {

using engine::GameObject;
using engine::Vector3;

// An empty component, enough to give the template an item type with a transform and a game object
// to inspect.
class Crate : public engine::Behaviour {};

class StackTest : public ::testing::Test {
 protected:
  // Fields are set by name from text, so renaming one in StackConfig shows up here as a failed
  // expectation. EXPECT is used since a fatal ASSERT cannot appear in a function that returns a
  // value.
  StackConfig Config(int width, int depth, int height) {
    StackConfig config;
    EXPECT_TRUE(engine::SetField(config, "_maxWidth", std::to_string(width)).Ok());
    EXPECT_TRUE(engine::SetField(config, "_maxDepth", std::to_string(depth)).Ok());
    EXPECT_TRUE(engine::SetField(config, "_maxHeight", std::to_string(height)).Ok());
    return config;
  }
  Crate* MakeCrate(const std::string& name, const Vector3& position = {}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    return go->AddComponent<Crate>();
  }

  // Declaration order matters: the root is created once the world exists, and the stack is then
  // built from the root's transform.
  engine::World world;
  GameObject* root = GameObject::Create("Mine View");
  Stack<Crate> stack{root->transform()};
};

TEST_F(StackTest, TwoByOneByFiveGridNamesPositionsAndHeights) {
  stack.Setup(Config(2, 1, 5));
  ASSERT_EQ(stack.Slots().size(), 10u);
  ASSERT_EQ(root->transform()->childCount(), 10);
  for (int i = 0; i < 10; ++i) {
    const Slot<Crate>& slot = stack.Slots()[static_cast<size_t>(i)];
    SCOPED_TRACE("slot " + std::to_string(i));
    EXPECT_EQ(slot.Point()->gameObject()->name(), "Point " + std::to_string(i));
    EXPECT_EQ(slot.Point()->parent(), root->transform());
    // The index runs along the width first. With width 2 and depth 1, slot 5 has column 5 % 2 = 1
    // and layer 5 / 2 = 2, which puts it at (0.25, 0.5, 0). The step of 0.25 is the config's
    // default spacing.
    EXPECT_TRUE(Near(slot.Point()->localPosition(), Vector3(0.25f * static_cast<float>(i % 2), 0.25f * static_cast<float>(i / 2), 0)));
    EXPECT_EQ(slot.Height(), i / 2);
    EXPECT_FALSE(slot.HasItem());
  }
}

TEST_F(StackTest, RowsRunAlongZBeforeTheNextLayer) {
  StackConfig config = Config(2, 2, 2);
  ASSERT_TRUE(engine::SetField(config, "_spacing", "[1, 2, 3]").Ok());
  stack.Setup(config);
  ASSERT_EQ(stack.Slots().size(), 8u);
  // Spacing differs per axis so that swapped axes would show. A layer holds 2 * 2 = 4 slots: slot
  // 6 is in layer 1 with remainder 2, so column 0 and row 1, giving (0, 2, 3).
  const Vector3 expected[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 3}, {1, 0, 3}, {0, 2, 0}, {1, 2, 0}, {0, 2, 3}, {1, 2, 3}};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_TRUE(Near(stack.Slots()[i].Point()->localPosition(), expected[i])) << "slot " << i;
    EXPECT_EQ(stack.Slots()[i].Height(), static_cast<int>(i / 4));
  }
}

TEST_F(StackTest, AddFillsFromSlotZeroAndGetTakesFromTheHighestFilled) {
  stack.Setup(Config(2, 1, 5));
  Crate* a = MakeCrate("A");
  Crate* b = MakeCrate("B");
  Crate* c = MakeCrate("C");
  ASSERT_TRUE(stack.Add(a));
  ASSERT_TRUE(stack.Add(b));
  ASSERT_TRUE(stack.Add(c));
  EXPECT_EQ(stack.Slots()[0].Item(), a);
  EXPECT_EQ(stack.Slots()[1].Item(), b);
  EXPECT_EQ(stack.Slots()[2].Item(), c);
  EXPECT_EQ(a->transform()->parent(), stack.Slots()[0].Point());

  EXPECT_EQ(stack.Get(), c);
  EXPECT_FALSE(stack.Slots()[2].HasItem());
  // Add goes to the first free slot in list order.
  Crate* d = MakeCrate("D");
  ASSERT_TRUE(stack.Add(d));
  EXPECT_EQ(stack.Slots()[2].Item(), d);
  EXPECT_EQ(stack.Get(), d);
  EXPECT_EQ(stack.Get(), b);
  Crate* taken = nullptr;
  EXPECT_TRUE(stack.TryGet(taken));
  EXPECT_EQ(taken, a);
  // The variable still points at the first crate here, so the null checked next shows that a
  // failed TryGet overwrites its argument.
  EXPECT_FALSE(stack.TryGet(taken));
  EXPECT_EQ(taken, nullptr);
  EXPECT_EQ(stack.Get(), nullptr);
}

TEST_F(StackTest, GetLeavesTheItemWhereItIs) {
  stack.Setup(Config(1, 1, 1));
  Crate* a = MakeCrate("A");
  stack.Add(a);
  engine::Transform* point = stack.Slots()[0].Point();
  EXPECT_EQ(stack.Get(), a);
  // Get frees the slot but keeps the parent link, so moving the item off the point is up to the
  // caller.
  EXPECT_EQ(a->transform()->parent(), point);
}

TEST_F(StackTest, AddOnAFullStackReturnsFalseAndLeavesTheItemWhereItWas) {
  stack.Setup(Config(1, 1, 2));
  ASSERT_TRUE(stack.Add(MakeCrate("A")));
  ASSERT_TRUE(stack.Add(MakeCrate("B")));
  EXPECT_FALSE(stack.HasEmptySlot());
  // The extra crate gets a parent and a position of its own, so a refused Add that had already
  // begun to move it would be noticed.
  GameObject* shelf = GameObject::Create("Shelf");
  Crate* extra = MakeCrate("Extra", {5, 0, 0});
  extra->transform()->SetParent(shelf->transform(), true);
  EXPECT_FALSE(stack.Add(extra));
  EXPECT_EQ(extra->transform()->parent(), shelf->transform());
  EXPECT_TRUE(Near(extra->transform()->position(), Vector3(5, 0, 0)));
}

TEST_F(StackTest, SetItemKeepsTheItemsWorldPosition) {
  // The offset makes world and local positions differ: to stay at (3, 4, 5) under a point at (10,
  // 0, 0), the crate needs a local x of -7.
  root->transform()->SetPosition({10, 0, 0});
  stack.Setup(Config(2, 1, 1));
  Crate* a = MakeCrate("A", {3, 4, 5});
  stack.Add(a);
  EXPECT_TRUE(Near(a->transform()->position(), Vector3(3, 4, 5)));
}

TEST_F(StackTest, EmptyAndBusySlots) {
  // Before Setup there are no slots, so both answers are false; with one of two slots filled, both
  // are true. Neither can stand in for the negation of the other.
  EXPECT_FALSE(stack.HasEmptySlot());
  EXPECT_FALSE(stack.HasBusySlot());
  stack.Setup(Config(2, 1, 1));
  EXPECT_TRUE(stack.HasEmptySlot());
  EXPECT_FALSE(stack.HasBusySlot());
  stack.Add(MakeCrate("A"));
  EXPECT_TRUE(stack.HasEmptySlot());
  EXPECT_TRUE(stack.HasBusySlot());
}

TEST_F(StackTest, AnItemDestroyedElsewhereFreesItsSlot) {
  stack.Setup(Config(1, 1, 1));
  Crate* a = MakeCrate("A");
  stack.Add(a);
  engine::Object::Destroy(a->gameObject());
  // The tick lets the requested destruction take effect. Nobody tells the stack, so it has to find
  // out that the slot's item is gone.
  world.Tick(0.1f);
  EXPECT_FALSE(stack.HasBusySlot());
  EXPECT_EQ(stack.Get(), nullptr);
  EXPECT_TRUE(stack.Add(MakeCrate("B")));
}

TEST_F(StackTest, AddOfNoItemIsRefused) {
  stack.Setup(Config(1, 1, 1));
  // The single slot is free, so the refusal comes from the null item and not from a full stack.
  EXPECT_FALSE(stack.Add(nullptr));
  EXPECT_TRUE(stack.HasEmptySlot());
}

TEST_F(StackTest, SetupAgainReplacesThePointsAndCarriesTheItemsOver) {
  stack.Setup(Config(2, 1, 5));
  Crate* a = MakeCrate("A");
  Crate* b = MakeCrate("B");
  stack.Add(a);
  stack.Add(b);
  stack.Setup(Config(1, 1, 3));
  // The tick lets any destruction still pending finish before the children are counted, so that
  // the ten old points are not among them.
  world.Tick(0.1f);
  ASSERT_EQ(stack.Slots().size(), 3u);
  EXPECT_EQ(root->transform()->childCount(), 3);
  EXPECT_EQ(stack.Slots()[0].Item(), a);
  EXPECT_EQ(stack.Slots()[1].Item(), b);
  EXPECT_FALSE(stack.Slots()[2].HasItem());
  // The crates were children of the old points and would have been destroyed with them had Setup
  // not moved them out first.
  ASSERT_NE(a->gameObject(), nullptr);
  EXPECT_EQ(a->transform()->parent(), stack.Slots()[0].Point());
}

TEST_F(StackTest, ItemsThatNoLongerFitStayUnderTheStackPoint) {
  stack.Setup(Config(2, 1, 1));
  Crate* a = MakeCrate("A");
  Crate* b = MakeCrate("B");
  stack.Add(a);
  stack.Add(b);
  // Capacity drops from two to one. The first crate keeps slot 0, while the second moves under the
  // root, where it survives its old point but belongs to no slot.
  stack.Setup(Config(1, 1, 1));
  world.Tick(0.1f);
  engine::Ref<Crate> kept(b);
  ASSERT_TRUE(kept.IsAlive());
  EXPECT_EQ(stack.Slots()[0].Item(), a);
  EXPECT_EQ(b->transform()->parent(), root->transform());
}

TEST_F(StackTest, ANonPositiveDimensionGivesNoSlots) {
  // One zero dimension empties the whole grid: 0 * 1 * 5 makes no points, although the other two
  // are positive.
  stack.Setup(Config(0, 1, 5));
  EXPECT_TRUE(stack.Slots().empty());
  EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(StackTest, SetupWithoutAStackPointIsAnError) {
  // The capture has to exist before Setup runs to see its message. The problem is logged, not
  // thrown, so Setup returns normally and leaves the stack without slots.
  engine::LogCapture log;
  Stack<Crate> orphan{nullptr};
  orphan.Setup(Config(2, 1, 1));
  EXPECT_TRUE(orphan.Slots().empty());
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace
}  // namespace Scripts::Core::Stack
