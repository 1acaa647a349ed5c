/*
 * Checks a batch, a grid of items of one kind that piles load from and unload into. Items enter by
 * Spawn or Push, count from that moment and then fly to the cell of their index; Pop takes the
 * last one back. Label, free slots, fill and weight follow from amount and capacity and are read
 * right after a change, without a frame. Where positions matter, the tests run 0.4 s first so that
 * the flights are over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StackingFixture.h"

namespace ZorrelCommons::Runtime::Stacking {
namespace {

using engine::Vector3;

// A failure is reported at the line in this helper and not at the caller, so the text passed in is
// what tells the cases apart.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
  EXPECT_LT((actual - expected).magnitude(), 1e-4f)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// The box weighs 2 here, so the weight of a batch is twice its amount and a pile of capacity 6 is
// full with three of them.
class ModelStackableBatchTest : public StackingFixture {
 protected:
  ModelStackableBatchTest() : box(Kind("box", 2)) {}
  StackableDefinition* box;
};

TEST_F(ModelStackableBatchTest, ObservablesFollowAmountAndCapacity) {
  struct Case {
    int capacity, amount;
    bool empty, full;
    const char* label;
    int free;
    float fill;
  };
  const std::vector<Case> cases{
      {0, 0, true, true, "0/0", 0, 0},     // no capacity: full, and no 0/0 fill
      {4, 0, true, false, "0/4", 4, 0},
      {4, 1, false, false, "1/4", 3, 0.25f},
      {4, 4, false, true, "4/4", 0, 1},
      {2, 3, false, true, "3/2", -1, 1.5f},  // overfilled by its owner: still full
  };
  // Spawn does not stop at the capacity, which the last case relies on: 3 items in a batch for 2
  // give 2 - 3 = -1 free slots and a fill of 3 / 2 = 1.5, neither of them clamped.
  for (const Case& c : cases) {
    ModelStackableBatch* batch = Batch(box, {0, 0, 0}, c.capacity);
    for (int i = 0; i < c.amount; ++i) batch->Spawn(batch->transform());
    const std::string at = std::to_string(c.amount) + "/" + std::to_string(c.capacity);
    EXPECT_EQ(batch->Amount().Value(), c.amount) << at;
    EXPECT_EQ(batch->IsEmpty().Value(), c.empty) << at;
    EXPECT_EQ(batch->IsFull().Value(), c.full) << at;
    EXPECT_EQ(batch->Label().Value(), c.label) << at;
    EXPECT_EQ(batch->FreeSlots().Value(), c.free) << at;
    EXPECT_FLOAT_EQ(batch->FillPercent().Value(), c.fill) << at;
    EXPECT_FLOAT_EQ(batch->TotalWeight().Value(), 2.0f * static_cast<float>(c.amount)) << at;
  }
}

TEST_F(ModelStackableBatchTest, CellsFillAlongZThenRowsThenLayers) {
  ModelStackableBatch* batch = Batch(box, {0, 0, 0}, 10);
  // With the default table of 2 by 2 and cells of one unit, the index counts along z first, then
  // x, then height, and each layer is centred on the batch. Index 4 is past the four cells of a
  // layer, so it starts again at the first corner with y 1.
  ExpectNear(batch->GridPos(0), {-0.5f, 0, -0.5f}, "cell 0");
  ExpectNear(batch->GridPos(1), {-0.5f, 0, 0.5f}, "cell 1");
  ExpectNear(batch->GridPos(2), {0.5f, 0, -0.5f}, "cell 2");
  ExpectNear(batch->GridPos(3), {0.5f, 0, 0.5f}, "cell 3");
  ExpectNear(batch->GridPos(4), {-0.5f, 1, -0.5f}, "cell 4");
  // The first number of the table counts cells along z and the second counts rows along x. With 3
  // by 1, index 3 opens layer 1: y is one cell height of 0.25, z is the first of -1, 0 and 1, and
  // x is 0 because there is a single row.
  batch->table = {3, 1};
  batch->size = {1, 0.25f, 1};
  ExpectNear(batch->GridPos(3), {0, 0.25f, -1}, "a row per layer");
}

TEST_F(ModelStackableBatchTest, AGridTableOfZeroIsTakenAsOne) {
  engine::GameObject* go = engine::GameObject::Create("Batch");
  // The table is corrected on activation, so the object stays inactive until the bad values are
  // in. Left at 0, the table would have GridPos divide by zero when it splits an index into cells.
  go->SetActive(false);
  auto* batch = go->AddComponent<ModelStackableBatch>();
  batch->table = {0, -2};
  go->SetActive(true);
  EXPECT_EQ(batch->table.x, 1);
  EXPECT_EQ(batch->table.y, 1);
  ExpectNear(batch->GridPos(2), {0, 2, 0}, "one cell per layer");
}

TEST_F(ModelStackableBatchTest, ItemsFlyIntoTheirCellsAndPopComesBackFromTheTop) {
  ModelStackableBatch* batch = Batch(box, {10, 0, 0}, 10);
  engine::GameObject* source = engine::GameObject::Create("Source");
  source->transform()->SetPosition({0, 0, 5});
  ModelStackable* a = batch->Spawn(source->transform());
  ModelStackable* b = batch->Spawn(source->transform());
  EXPECT_EQ(batch->Amount().Value(), 2) << "counted from the start of the push";
  Run(0.4f);
  ExpectNear(a->transform()->position(), Vector3(10, 0, 0) + batch->GridPos(0), "first item");
  ExpectNear(b->transform()->position(), Vector3(10, 0, 0) + batch->GridPos(1), "second item");
  const float yaw = b->transform()->eulerAngles().y;
  // Euler angles are reported from 0 to 360, so a turn of -5 degrees reads as 355. The two ranges
  // leave half a degree of tolerance at either end.
  EXPECT_TRUE(yaw < 4.5f || yaw > 354.5f) << "a whole-degree jitter from -5 to 4: " << yaw;

  EXPECT_EQ(batch->Pop(), b);
  EXPECT_EQ(batch->Amount().Value(), 1);
  // One item is left, so the pushed one gets index 1 again, the cell it came from.
  batch->Push(b, false);
  Run(0.4f);
  ExpectNear(b->transform()->position(), Vector3(10, 0, 0) + batch->GridPos(1), "back in the same cell");
  batch->Clear();
  EXPECT_EQ(batch->Pop(), nullptr);
  EXPECT_EQ(Live(box), 0);
}

TEST_F(ModelStackableBatchTest, APopFinishesThePushFlightFirst) {
  ModelStackableBatch* batch = Batch(box, {10, 0, 0}, 10);
  engine::GameObject* source = engine::GameObject::Create("Source");
  ModelStackable* item = batch->Spawn(source->transform());
  // Two frames are well short of the flight's length, so the item is still in the air when it is
  // popped.
  Frame();
  Frame();
  ASSERT_EQ(batch->Pop(), item);
  ExpectNear(item->transform()->position(), Vector3(10, 0, 0) + batch->GridPos(0), "in its cell");
  // Moves the item away from its cell, so that a flight which survived the pop would visibly drag
  // it back.
  item->transform()->SetPosition({0, 0, 0});
  Run(0.4f);
  ExpectNear(item->transform()->position(), {0, 0, 0}, "no flight moves it any more");
}

TEST_F(ModelStackableBatchTest, PilesUnloadUntilTheBatchIsFullAndLoadWhileTheyCanAccept) {
  ModelStackableBatch* target = Batch(box, {0, 0, 0}, 2);
  Zone(target, "ChannelStackPush", {0, 0, 0});
  ModelStackableBatch* source = Batch(box, {10, 0, 0}, 10);
  Zone(source, "ChannelStackPop", {10, 0, 0});
  for (int i = 0; i < 5; ++i) source->Spawn(source->transform());

  // Each box adds 2, so the pile takes three and refuses a fourth, which would bring it to 8
  // against 6. The source keeps 5 - 3 = 2.
  ModelStack* pile = Pile({10, 0, 0}, 6);  // three items of weight 2
  Run(1);
  EXPECT_EQ(source->Amount().Value(), 2);
  EXPECT_EQ(pile->Count(), 3);
  pile->transform()->SetPosition({0, 0, 0});
  Run(1);
  EXPECT_EQ(target->Amount().Value(), 2) << "the push zone stops at capacity";
  EXPECT_EQ(pile->Count(), 1);
  EXPECT_TRUE(target->IsFull().Value());
}

TEST_F(ModelStackableBatchTest, ADestroyedBatchReturnsItsItemsToThePool) {
  ModelStackableBatch* batch = Batch(box, {0, 0, 0}, 10);
  for (int i = 0; i < 3; ++i) batch->Spawn(batch->transform());
  // No frame has run since the spawns, so the items are destroyed with their flights just begun.
  // The run at the end gives those flights time to finish, in case one still refers to the batch.
  engine::Object::DestroyImmediate(batch->gameObject());
  EXPECT_EQ(Live(box), 0);
  Run(0.4f);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Stacking
