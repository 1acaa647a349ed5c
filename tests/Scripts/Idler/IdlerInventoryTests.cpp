/*
 * Tests a carried stack of items, from its slot layout to the pile that feeds it. Setup turns a
 * config into slot points under a root, items enter at the lowest free slot and leave from the
 * top, and the items above a gap move down. Jumps and destruction advance with the world's tick,
 * while the sway advances only when Run is called. Item count changes are collected in counts,
 * which Carry empties so that a test sees just its own changes. The last tests let a pile hand
 * items to a hero through its trigger collider.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Math/MathTestUtil.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerInventoryConfig.h"
#include "Scripts/Idler/IdlerItemTrigger.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "tests/Scripts/Extensions/UnitExtensionsTestSupport.h"

namespace Scripts::Idler {
namespace {

using engine::Ref;
using engine::Vector3;
using Money::ResourceType;

constexpr float kEps = 1e-4f;

// Compares axis by axis, so a failure names the coordinate that is off as well as the case.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kEps) << what;
  EXPECT_NEAR(actual.y, expected.y, kEps) << what;
  EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

class IdlerInventoryTest : public Extensions::testing::SceneFixture {
 protected:
  IdlerInventoryTest() {
    root = engine::GameObject::Create("Stack")->AddComponent<IdlerInventoryPoint>();
    inventory.ItemsCountChanged.Subscribe([this](int count) { counts.push_back(count); });
  }

  // Field values as JSON text, e.g. {{"_maxWidth", "3"}}.
  IdlerInventoryConfig* MakeConfig(const std::string& name, const std::map<std::string, std::string>& fields = {}) {
    IdlerInventoryConfig* config =
        world.Service<engine::AssetDatabase>().Add(name, std::make_unique<IdlerInventoryConfig>()).Get();
    for (const auto& [field, json] : fields) EXPECT_TRUE(engine::SetField(*config, field, json).Ok()) << field;
    return config;
  }

  // Velocity and turn are handed over as callbacks reading the fixture's fields, so a test can
  // change them later and the next Run sees the new values without another Setup.
  void SetupInventory(IdlerInventoryConfig* config) {
    inventory.Setup(root, config, [this] { return velocity; }, [this] { return turn; });
  }

  IdlerItem* MakeTyped(ResourceType type, const std::string& name, bool loose = false) {
    // The one flag drives both item settings, since an item is loose only with both of them on.
    IdlerItem* item = MakeItem(name, loose, loose);
    EXPECT_TRUE(engine::SetField(*item, "_resourceType", std::to_string(static_cast<int>(type))).Ok());
    return item;
  }

  // Puts items in bottom to top and lets their jumps finish.
  std::vector<IdlerItem*> Carry(const std::vector<ResourceType>& types) {
    std::vector<IdlerItem*> items;
    for (size_t i = 0; i < types.size(); ++i) {
      items.push_back(MakeTyped(types[i], "Item " + std::to_string(i)));
      EXPECT_TRUE(inventory.TryPopulate(items.back(), 0.5f));
    }
    // Longer than the 0.5 second jump, so the items rest on their points before the test goes on.
    Tick(0.6f);
    counts.clear();
    return items;
  }

  // The item held by each slot, bottom first (null for an empty slot).
  std::vector<IdlerItem*> Held() const {
    // Gives one entry per slot, so a comparison also shows gaps and the order of the items.
    std::vector<IdlerItem*> out;
    for (const IdlerItemSlot& slot : inventory.Slots()) out.push_back(slot.Item());
    return out;
  }

  IdlerInventoryPoint* root = nullptr;
  // Built with the fixture but without slots until SetupInventory is called.
  IdlerInventory inventory;
  Vector3 velocity;
  float turn = 0;
};

// ---- layout

struct LayoutCase {
  std::string name;
  std::map<std::string, std::string> fields;
  // Width times depth times height, which is 2 * 1 * 5 = 10 for the default config.
  int capacity;
  // slot index -> local position and layer
  std::vector<std::tuple<int, Vector3, int>> slots;
};

// The column is index % width, the row is (index / width) % depth and the layer is index / (width
// * depth). Default slot 9 is column 1 of layer 4, so it sits at (0.25, 4 * 0.25, 0). In the third
// case slot 5 is column 2 of row 1: (1 + 2 * 0.5, 2, 3 + 1 * 2) = (2, 2, 5).
TEST_F(IdlerInventoryTest, SlotsFillTheWidthThenTheDepthThenTheNextLayer) {
  const std::vector<LayoutCase> cases = {
      {"default", {}, 10,
       {{0, {0, 0, 0}, 0}, {1, {0.25f, 0, 0}, 0}, {2, {0, 0.25f, 0}, 1}, {3, {0.25f, 0.25f, 0}, 1},
        {9, {0.25f, 1.0f, 0}, 4}}},
      {"two by two", {{"_maxDepth", "2"}, {"_maxHeight", "2"}}, 8,
       {{0, {0, 0, 0}, 0}, {1, {0.25f, 0, 0}, 0}, {2, {0, 0, 0.25f}, 0}, {3, {0.25f, 0, 0.25f}, 0},
        {4, {0, 0.25f, 0}, 1}, {7, {0.25f, 0.25f, 0.25f}, 1}}},
      {"offset and spacing", {{"_offset", "[1, 2, 3]"}, {"_spacing", "[0.5, 0.1, 2]"}, {"_maxWidth", "3"},
                              {"_maxDepth", "2"}, {"_maxHeight", "1"}}, 6,
       {{2, {2, 2, 3}, 0}, {3, {1, 2, 5}, 0}, {5, {2, 2, 5}, 0}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    IdlerInventory stack;
    IdlerInventoryConfig* config = MakeConfig(c.name, c.fields);
    // Null callbacks are accepted for a stack whose sway is not run.
    stack.Setup(root, config, nullptr, nullptr);
    EXPECT_EQ(config->GetCapacity(), c.capacity);
    EXPECT_EQ(stack.Config(), config);
    ASSERT_EQ(static_cast<int>(stack.Slots().size()), c.capacity);
    EXPECT_TRUE(stack.HasEmptySlots(c.capacity));
    // Asking for one more than the capacity pins down the exact limit.
    EXPECT_FALSE(stack.HasEmptySlots(c.capacity + 1));
    for (const auto& [index, position, layer] : c.slots) {
      const IdlerItemSlot& slot = stack.Slots()[static_cast<size_t>(index)];
      engine::Transform* point = slot.Point();
      ASSERT_NE(point, nullptr);
      EXPECT_EQ(point->name(), "Point " + std::to_string(index));
      EXPECT_EQ(point->parent(), root->transform());
      ExpectNear(point->localPosition(), position, "slot " + std::to_string(index));
      EXPECT_EQ(slot.Height(), layer) << "slot " << index;
      EXPECT_TRUE(slot.IsEmpty());
    }
    // The cases share one root, so each clears its own points away before the next is set up.
    stack.Clear();
  }
}

TEST_F(IdlerInventoryTest, AChangedLayoutOnlyAddsSlotsAndNeverMovesOrRemovesThem) {
  IdlerInventoryConfig* small = MakeConfig("Small");
  // Three wide with the default depth and height gives 15 slots against the small config's 10.
  IdlerInventoryConfig* large = MakeConfig("Large", {{"_maxWidth", "3"}, {"_spacing", "[1, 1, 1]"}});
  SetupInventory(small);
  // Under the large layout slot 9 would be column 0 of layer 3, at (0, 3, 0), so a slot that was
  // moved would be noticed.
  const Vector3 slot9 = inventory.Slots()[9].Point()->localPosition();

  inventory.ChangeConfig(large);
  EXPECT_EQ(inventory.Config(), large);
  ASSERT_EQ(inventory.Slots().size(), 15u);
  ExpectNear(inventory.Slots()[9].Point()->localPosition(), slot9, "an existing slot stays");
  // Slot 10 is column 1 of layer 3 in the three-wide layout.
  ExpectNear(inventory.Slots()[10].Point()->localPosition(), {1, 3, 0}, "slot 10");
  EXPECT_EQ(inventory.Slots()[10].Height(), 3);
  ExpectNear(inventory.Slots()[14].Point()->localPosition(), {2, 4, 0}, "slot 14");
  EXPECT_EQ(inventory.Slots()[14].Point()->name(), "Point 14");

  // Shrinking changes the config but keeps all 15 slots, so items in the upper ones would not lose
  // their place.
  inventory.ChangeConfig(small);
  EXPECT_EQ(inventory.Config(), small);
  EXPECT_EQ(inventory.Slots().size(), 15u);
  inventory.ChangeConfig(large);
  EXPECT_EQ(inventory.Slots().size(), 15u) << "growing again after a shrink makes no second set of points";
  // Counting the root's children catches duplicate points that the slot list would not show.
  EXPECT_EQ(root->transform()->childCount(), 15);
}

TEST_F(IdlerInventoryTest, AStackWithoutItsRootHasNoRoom) {
  IdlerInventory stack;
  // A null root is accepted and yields no slots, so adding an item fails without moving it.
  stack.Setup(nullptr, MakeConfig("Config"), nullptr, nullptr);
  EXPECT_TRUE(stack.Slots().empty());
  IdlerItem* item = MakeTyped(ResourceType::Wood, "Wood");
  EXPECT_FALSE(stack.TryPopulate(item, 0.5f));
  EXPECT_EQ(item->transform()->parent(), nullptr);
}

// ---- putting items in

TEST_F(IdlerInventoryTest, ALooseItemJumpsOntoTheFirstFreeSlotAndStopsBeingLoose) {
  SetupInventory(MakeConfig("Config"));
  IdlerItem* first = MakeTyped(ResourceType::Wood, "First");
  // Takes slot 0, so the loose item has to find the next free one.
  ASSERT_TRUE(inventory.TryPopulate(first, 0.5f));
  IdlerItem* loose = MakeTyped(ResourceType::Gold, "Loose", true);
  loose->transform()->SetPosition({3, 0, 4});
  loose->transform()->SetEulerAngles({0, 90, 0});
  Tick(0.3f);  // it bobs and spins on the ground meanwhile
  const Vector3 regularView = loose->RegularViewEulerPosition();
  // Makes sure that the view really has turned; otherwise the later check that it is straight
  // again would prove nothing.
  ASSERT_GT(std::abs(loose->View()->localEulerAngles().y), 1.0f);

  ASSERT_TRUE(inventory.TryPopulate(loose, 0.5f));
  // The count rises when the item is accepted, not when it lands.
  EXPECT_EQ(counts, (std::vector<int>{1, 2}));
  EXPECT_EQ(inventory.Slots()[1].Item(), loose);
  EXPECT_EQ(loose->transform()->parent(), inventory.Slots()[1].Point());
  // Animation, automatic destruction and the collider are all off before the jump begins, so the
  // item no longer behaves as one lying on the ground.
  EXPECT_FALSE(loose->Animate());
  EXPECT_FALSE(loose->CanBeDestroyedAutomatically());
  EXPECT_FALSE(loose->Collider()->enabled());
  // The item already hangs under the slot point here, so the change of parent must have kept its
  // world position.
  ExpectNear(loose->transform()->position(), {3, 0, 4}, "the jump starts where the item lay");
  ExpectNear(loose->transform()->localScale(), {0.5f, 0.5f, 0.5f}, "the local scale is kept");

  // Halfway through the 0.5 second jump, where the hop is well off the ground.
  Tick(0.25f);
  EXPECT_GT(loose->transform()->localPosition().y, 0.5f) << "it hops on its way";
  Tick(0.35f);
  ExpectNear(loose->transform()->localPosition(), Vector3::zero, "it lands on the slot point");
  ExpectNear(loose->transform()->localEulerAngles(), Vector3::zero, "and faces the stack's way");
  ExpectNear(loose->View()->localPosition(), regularView, "its view is back in place");
  EXPECT_NEAR(loose->View()->localEulerAngles().y, 0, 0.01f);
  Tick(15);
  EXPECT_TRUE(Ref<IdlerItem>(loose).IsAlive()) << "a carried item is never destroyed by time";
}

TEST_F(IdlerInventoryTest, AFullStackRefusesItemsAndMakesNothingFromATemplate) {
  // One layer of the default two by one makes a stack of two slots.
  SetupInventory(MakeConfig("Config", {{"_maxHeight", "1"}}));
  Carry({ResourceType::Wood, ResourceType::Wood});
  EXPECT_FALSE(inventory.HasEmptySlot());

  IdlerItem* loose = MakeTyped(ResourceType::Gold, "Loose", true);
  EXPECT_FALSE(inventory.TryPopulate(loose, 0.5f));
  EXPECT_EQ(loose->transform()->parent(), nullptr);
  // A refused item stays loose: it keeps its animation and collider and gets no parent.
  EXPECT_TRUE(loose->Animate());
  EXPECT_TRUE(loose->Collider()->enabled());

  // Taken before the call, so an unchanged total shows that the stack checks for room before it
  // makes a copy.
  const size_t items = IdlerItem::AllItems().size();
  EXPECT_FALSE(inventory.TryPopulateByTemplate(loose, {0, 0, 0}, 0.5f));
  EXPECT_EQ(IdlerItem::AllItems().size(), items);
  EXPECT_TRUE(counts.empty());
}

TEST_F(IdlerInventoryTest, ATemplateItemIsMadeWhereAskedAndCarried) {
  SetupInventory(MakeConfig("Config"));
  // Moved after Setup; the points are children of the root, so slot 0 is now at (10, 0, 0).
  root->transform()->SetPosition({10, 0, 0});
  // The template is loose and turned by 45 degrees, so the checks show that the copy takes over
  // neither state.
  IdlerItem* itemTemplate = MakeTyped(ResourceType::Berries, "Template", true);
  itemTemplate->transform()->SetEulerAngles({0, 45, 0});
  ASSERT_TRUE(inventory.TryPopulateByTemplate(itemTemplate, {1, 2, 3}, 0.5f));
  IdlerItem* made = inventory.Slots()[0].Item();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, itemTemplate);
  EXPECT_EQ(made->ResourceType(), ResourceType::Berries);
  ExpectNear(made->transform()->position(), {1, 2, 3}, "made at the given position");
  ExpectNear(made->transform()->eulerAngles(), Vector3::zero, "with no rotation");
  EXPECT_FALSE(made->Animate());
  Tick(0.6f);
  ExpectNear(made->transform()->position(), {10, 0, 0}, "then carried");
  EXPECT_EQ(itemTemplate->transform()->parent(), nullptr);
}

// ---- taking items out

TEST_F(IdlerInventoryTest, ATypedTakeHandsOutTheTopmostOfThatTypeAndTheItemsAboveDropDown) {
  SetupInventory(MakeConfig("Config"));
  const std::vector<IdlerItem*> items = Carry({ResourceType::Wood, ResourceType::Gold, ResourceType::Wood});
  // Remembered before the take, to show that the item stays under this point and that moving it on
  // is up to the caller.
  engine::Transform* slot2 = inventory.Slots()[2].Point();

  IdlerItem* taken = nullptr;
  ASSERT_TRUE(inventory.TryTakeItem(ResourceType::Wood, taken));
  EXPECT_EQ(taken, items[2]);
  EXPECT_EQ(inventory.LastSpentItem(), items[2]);
  EXPECT_EQ(taken->transform()->parent(), slot2) << "handed out, left where it was";
  EXPECT_TRUE(Ref<IdlerItem>(taken).IsAlive());
  EXPECT_EQ(Held(), (std::vector<IdlerItem*>{items[0], items[1], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, nullptr}));

  // Gold is about to move from slot 1 to slot 0. Its world position is kept, so at first it sits
  // 0.25 to the side of its new point.
  const Vector3 goldWorld = items[1]->transform()->position();
  ASSERT_TRUE(inventory.TryTakeItem(ResourceType::Wood, taken));
  EXPECT_EQ(taken, items[0]);
  EXPECT_EQ(inventory.Slots()[0].Item(), items[1]) << "the gold drops to slot 0";
  EXPECT_EQ(items[1]->transform()->parent(), inventory.Slots()[0].Point());
  ExpectNear(items[1]->transform()->position(), goldWorld, "moved down without a jump");
  EXPECT_EQ(inventory.GetBusySlotsCount(), 1);
  EXPECT_EQ(counts, (std::vector<int>{2, 1}));

  EXPECT_FALSE(inventory.TryTakeItem(ResourceType::Wood, taken));
  // A failed take sets the output to null, but leaves the last spent item and the recorded counts
  // as they were.
  EXPECT_EQ(taken, nullptr);
  EXPECT_EQ(inventory.LastSpentItem(), items[0]);
  EXPECT_EQ(counts.size(), 2u);
}

TEST_F(IdlerInventoryTest, AnAnyTakeHandsOutTheTopItem) {
  SetupInventory(MakeConfig("Config"));
  const std::vector<IdlerItem*> items = Carry({ResourceType::Wood, ResourceType::Gold});
  IdlerItem* taken = nullptr;
  // Ignores the type and works from the top: gold from slot 1 first, then wood from slot 0.
  ASSERT_TRUE(inventory.TryTakeAnyItem(taken));
  EXPECT_EQ(taken, items[1]);
  ASSERT_TRUE(inventory.TryTakeAnyItem(taken));
  EXPECT_EQ(taken, items[0]);
  EXPECT_FALSE(inventory.TryTakeAnyItem(taken));
  EXPECT_EQ(taken, nullptr);
  EXPECT_EQ(counts, (std::vector<int>{1, 0}));
  EXPECT_EQ(inventory.LastSpentItem(), nullptr) << "only spends and typed takes set it";
}

TEST_F(IdlerInventoryTest, SpendingIsAllOrNothingAndTakesFromTheTop) {
  SetupInventory(MakeConfig("Config"));
  const std::vector<IdlerItem*> items =
      Carry({ResourceType::Wood, ResourceType::Gold, ResourceType::Wood, ResourceType::Gold, ResourceType::Wood});
  EXPECT_EQ(inventory.GetItemsCount(ResourceType::Wood), 3);
  EXPECT_TRUE(inventory.HasResource(ResourceType::Wood, 3));
  EXPECT_FALSE(inventory.HasResource(ResourceType::Wood, 4));
  EXPECT_FALSE(inventory.HasItem(ResourceType::Berries));

  EXPECT_FALSE(inventory.TrySpend(ResourceType::Wood, 4));
  EXPECT_EQ(inventory.GetBusySlotsCount(), 5) << "a failed spend leaves everything";
  EXPECT_TRUE(counts.empty());
  // An amount of zero or less succeeds without taking anything, even for a type the stack does not
  // hold.
  EXPECT_TRUE(inventory.TrySpend(ResourceType::Wood, 0));
  EXPECT_TRUE(inventory.TrySpend(ResourceType::Berries, -1));
  EXPECT_EQ(inventory.GetBusySlotsCount(), 5);

  // The wood lies in slots 0, 2 and 4. Items 4 and 2 go, in that order, and the gold from slot 3
  // drops to slot 2.
  ASSERT_TRUE(inventory.TrySpend(ResourceType::Wood, 2));
  EXPECT_EQ(inventory.LastSpentItem(), items[2]) << "the lowest of the spent items";
  EXPECT_EQ(Held()[0], items[0]);
  EXPECT_EQ(Held()[1], items[1]);
  EXPECT_EQ(Held()[2], items[3]);
  EXPECT_EQ(inventory.GetBusySlotsCount(), 3);
  // The event fires once for each item spent, not once for the whole spend.
  EXPECT_EQ(counts, (std::vector<int>{4, 3}));
  // The last spent item is handed out; the others are used up, so nothing stays behind on the carrier.
  const Ref<IdlerItem> handedOut(items[2]);
  const Ref<IdlerItem> usedUp(items[4]);
  Tick(0.05f);
  EXPECT_TRUE(handedOut.IsAlive());
  EXPECT_FALSE(usedUp.IsAlive());
  // Searches the points' children rather than the slots, which finds items that no slot refers to
  // but that still hang on the carrier.
  size_t onCarrier = 0;
  for (const IdlerItemSlot& slot : inventory.Slots())
    if (slot.Point()) onCarrier += slot.Point()->GetComponentsInChildren<IdlerItem>().size();
  EXPECT_EQ(onCarrier, 4u) << "three carried and the handed-out one, still on its old point for its flight";
}

TEST_F(IdlerInventoryTest, AnItemDestroyedBySomeoneElseFreesItsSlot) {
  SetupInventory(MakeConfig("Config"));
  const std::vector<IdlerItem*> items =
      Carry({ResourceType::Wood, ResourceType::Gold, ResourceType::Wood, ResourceType::Wood});
  // The inventory is not told about this; it has to notice by itself that the item in slot 1 is
  // gone.
  engine::Object::Destroy(items[1]->gameObject());
  Tick(0.05f);
  EXPECT_EQ(inventory.GetBusySlotsCount(), 3);
  EXPECT_EQ(inventory.GetItemsCount(ResourceType::Gold), 0);
  // Three of ten slots are busy, so the dead item's slot counts as free again.
  EXPECT_TRUE(inventory.HasEmptySlots(7));
  // Takes the wood from slot 3. Closing up then also fills the earlier gap, bringing the item from
  // slot 2 down to slot 1.
  ASSERT_TRUE(inventory.TrySpend(ResourceType::Wood, 1));
  EXPECT_EQ(inventory.LastSpentItem(), items[3]);
  EXPECT_EQ(Held()[0], items[0]);
  EXPECT_EQ(Held()[1], items[2]) << "the gap left by the destroyed item is closed too";
  EXPECT_EQ(Held()[2], nullptr);
  EXPECT_EQ(inventory.GetBusySlotsCount(), 2);
}

TEST_F(IdlerInventoryTest, UnsetAllForgetsTheItemsAndClearDestroysThemWithTheirPoints) {
  SetupInventory(MakeConfig("Config"));
  std::vector<IdlerItem*> items = Carry({ResourceType::Wood, ResourceType::Gold});
  engine::Transform* point0 = inventory.Slots()[0].Point();
  // Empties the slots without destroying or moving anything, so the old items still hang under the
  // points while new ones can be added.
  inventory.UnsetAll();
  EXPECT_EQ(inventory.GetBusySlotsCount(), 0);
  EXPECT_EQ(inventory.Slots().size(), 10u);
  EXPECT_EQ(items[0]->transform()->parent(), point0) << "the items stay where they were";

  items = Carry({ResourceType::Wood, ResourceType::Gold});
  const Ref<IdlerItem> carried(items[0]);
  const Ref<engine::Transform> point(inventory.Slots()[0].Point());
  // Unlike UnsetAll, this removes the slots as well and destroys the points with the items on
  // them.
  inventory.Clear();
  EXPECT_TRUE(inventory.Slots().empty());
  EXPECT_FALSE(inventory.HasEmptySlot());
  Tick(0.05f);
  EXPECT_FALSE(carried.IsAlive());
  EXPECT_FALSE(point.IsAlive());
  // Nothing remains under the root, including the first pair of items, which were forgotten but
  // still children of the points.
  EXPECT_EQ(root->transform()->childCount(), 0);
}

// ---- sway

TEST_F(IdlerInventoryTest, TheStackSwaysWithSpeedAndTurnAboveTheBottomLayer) {
  SetupInventory(MakeConfig("Config"));
  // Five items in a stack two wide put items 0 and 1 in layer 0, items 2 and 3 in layer 1, and
  // item 4 alone in layer 2.
  const std::vector<IdlerItem*> items =
      Carry({ResourceType::Wood, ResourceType::Wood, ResourceType::Wood, ResourceType::Wood, ResourceType::Wood});
  velocity = {0, 0, 2};
  turn = 10;  // limited to 4 degrees

  inventory.Run(0.1f);  // eases half the way (5 per second)
  // Layer 2: back = 2 * 4 * 0.006, side = -4 * 4 * 0.01 * (2 / 5).
  const Vector3 layer2{-0.064f, 0, -0.048f};
  ExpectNear(items[4]->transform()->localPosition(), layer2 * 0.5f, "half way after one step");
  // Each step halves the distance that is left, so after 60 steps the remainder is far below the
  // tolerance.
  for (int i = 0; i < 60; ++i) inventory.Run(0.1f);
  ExpectNear(items[4]->transform()->localPosition(), layer2, "layer 2 target");
  // The same formula with layer 1: back is 2 * 1 * 0.006 = 0.012 and side is -4 * 1 * 0.01 * (1 /
  // 5) = -0.008.
  ExpectNear(items[2]->transform()->localPosition(), {-0.008f, 0, -0.012f}, "layer 1 target");
  ExpectNear(items[0]->transform()->localPosition(), Vector3::zero, "the bottom layer stays still");
  ExpectNear(items[1]->transform()->localPosition(), Vector3::zero, "the bottom layer stays still");

  velocity = Vector3::zero;
  // Limited to -4 degrees, so the side offset is 4 * 4 * 0.01 * (2 / 5) = 0.064, the opposite of
  // before. With no speed the backward part is zero.
  turn = -100;
  for (int i = 0; i < 60; ++i) inventory.Run(1.0f);  // a long frame snaps to the target
  ExpectNear(items[4]->transform()->localPosition(), {0.064f, 0, 0}, "turning the other way, standing");
}

TEST_F(IdlerInventoryTest, SidewaysSwayIsLimitedBeforeItIsScaledByHeight) {
  // The angle limit is raised so that the full 90 degrees pass and the offset limit is the one
  // that acts.
  SetupInventory(MakeConfig("Config", {{"_maxOffsetX", "0.1"}, {"_maxRootDeltaAngleY", "90"}}));
  // Nine items fill layers 0 to 3 and leave item 8 alone in layer 4.
  const std::vector<IdlerItem*> items = Carry({ResourceType::Wood, ResourceType::Wood, ResourceType::Wood,
                                               ResourceType::Wood, ResourceType::Wood, ResourceType::Wood,
                                               ResourceType::Wood, ResourceType::Wood, ResourceType::Wood});
  turn = -90;
  // One long step is enough, since easing at 5 per second over a full second is cut off at the
  // target.
  inventory.Run(1.0f);
  // Layer 4: -(-90) * 16 * 0.01 = 14.4, limited to 0.1, times 4 / 5.
  ExpectNear(items[8]->transform()->localPosition(), {0.08f, 0, 0}, "layer 4");
  // Layer 1: 0.9 limited to 0.1, times 1 / 5.
  ExpectNear(items[2]->transform()->localPosition(), {0.02f, 0, 0}, "layer 1");
}

// ---- the pile

class IdlerItemTriggerTest : public IdlerInventoryTest {
 protected:
  // Adds a hero with a collider, which the pile's trigger can meet, and a stack root beneath him.
  // The item template is built by hand in the hidden scene, because MakeItem would place it among
  // the live items.
  IdlerItemTriggerTest() {
    engine::GameObject* heroObject = engine::GameObject::Create("Hero");
    heroObject->AddComponent<engine::SphereCollider>();
    hero = heroObject->AddComponent<Units::Player::PlayerUnit>();
    heroRoot = engine::GameObject::Create("Stack", heroObject->transform())->AddComponent<IdlerInventoryPoint>();

    engine::GameObject* itemTemplate = engine::GameObject::CreateInScene("Wood Item", templates);
    auto* item = itemTemplate->AddComponent<IdlerItem>();
    auto* collider = itemTemplate->AddComponent<engine::SphereCollider>();
    engine::Transform* view = engine::GameObject::Create("View", itemTemplate->transform())->transform();
    EXPECT_TRUE(engine::SetFieldRef(*item, "_collider", collider).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*item, "_view", view).Ok());
    woodTemplate = item;
  }

  void SetupHero(const std::map<std::string, std::string>& fields) {
    // The hero owns his own inventory, separate from the fixture's, so counts does not record what
    // happens to it.
    hero->Inventory().Setup(heroRoot, MakeConfig("Hero Stack", fields), nullptr, nullptr);
  }

  IdlerItemTrigger* MakePile(int count, const Vector3& position) {
    engine::GameObject* go = engine::GameObject::Create("Pile");
    // Kept inactive until the template and count are set, so the pile starts with both in place.
    go->SetActive(false);
    go->transform()->SetPosition(position);
    auto* pile = go->AddComponent<IdlerItemTrigger>();
    go->AddComponent<engine::SphereCollider>();
    EXPECT_TRUE(engine::SetFieldRef(*pile, "_idlerItem", woodTemplate).Ok());
    EXPECT_TRUE(engine::SetField(*pile, "_count", std::to_string(count)).Ok());
    go->SetActive(true);
    return pile;
  }

  Units::Player::PlayerUnit* hero = nullptr;
  IdlerInventoryPoint* heroRoot = nullptr;
  IdlerItem* woodTemplate = nullptr;
};

TEST_F(IdlerItemTriggerTest, APileHandsTheHeroOneItemEveryHalfSecondAndThenShrinksAway) {
  SetupHero({});
  Ref<IdlerItemTrigger> pile(MakePile(3, Vector3::zero));
  // The maker adds a plain collider, so it is the pile that turns it into a trigger.
  ASSERT_TRUE(pile->GetComponent<engine::Collider>()->isTrigger());
  IdlerInventory& stack = hero->Inventory();

  Tick(0.1f);
  EXPECT_EQ(stack.GetBusySlotsCount(), 1);
  EXPECT_EQ(pile->Count(), 2);
  EXPECT_TRUE(pile->IsBlocked());
  IdlerItem* first = stack.Slots()[0].Item();
  ASSERT_NE(first, nullptr);
  // The template's type was left at its default, and the item reads back as wood.
  EXPECT_EQ(first->ResourceType(), ResourceType::Wood);
  // At 0.45 seconds the half second pause is still running; at 0.7 the second item has come, and
  // at 1.2 the third.
  Tick(0.35f);
  EXPECT_EQ(stack.GetBusySlotsCount(), 1) << "blocked between items";
  Tick(0.25f);
  EXPECT_EQ(stack.GetBusySlotsCount(), 2);
  Tick(0.5f);
  EXPECT_EQ(stack.GetBusySlotsCount(), 3);
  EXPECT_EQ(pile->Count(), 0);
  // The emptied pile switches off its collider first and exists a little longer while it shrinks.
  EXPECT_FALSE(pile->GetComponent<engine::Collider>()->enabled());
  ASSERT_TRUE(pile.IsAlive());
  Tick(0.6f);
  EXPECT_FALSE(pile.IsAlive());
  EXPECT_EQ(stack.GetBusySlotsCount(), 3);
}

TEST_F(IdlerItemTriggerTest, AHeroWithAFullStackBlocksThePileWithoutUsingItUp) {
  SetupHero({{"_maxHeight", "1"}});
  Ref<IdlerItemTrigger> pile(MakePile(3, Vector3::zero));
  // Long enough for all three items at one per half second, so the one left over is due to the
  // two-slot stack and not to time.
  Tick(3);
  EXPECT_EQ(hero->Inventory().GetBusySlotsCount(), 2);
  EXPECT_EQ(pile->Count(), 1);
  EXPECT_TRUE(pile->GetComponent<engine::Collider>()->enabled());

  IdlerItem* taken = nullptr;
  // The hero has stood in the trigger all along, so the pile must keep trying while he stays and
  // not just when he enters.
  ASSERT_TRUE(hero->Inventory().TryTakeAnyItem(taken));
  // Taking an item leaves it in the scene, so the test removes it itself.
  engine::Object::Destroy(taken->gameObject());
  Tick(0.1f);
  EXPECT_EQ(hero->Inventory().GetBusySlotsCount(), 2) << "room again: the last item comes";
  EXPECT_EQ(pile->Count(), 0);
}

TEST_F(IdlerItemTriggerTest, OnlyTheHeroTakesFromAPile) {
  SetupHero({});
  // Moves the hero out of reach, while the other object's collider stays at the pile's position
  // and does touch it.
  hero->gameObject()->transform()->SetPosition({20, 0, 0});
  engine::GameObject::Create("Other")->AddComponent<engine::SphereCollider>();
  Ref<IdlerItemTrigger> pile(MakePile(2, Vector3::zero));
  // Time enough for an item to be handed over if the pile accepted just anyone.
  Tick(1);
  EXPECT_EQ(pile->Count(), 2);
  EXPECT_EQ(hero->Inventory().GetBusySlotsCount(), 0);
}

}  // namespace
}  // namespace Scripts::Idler
