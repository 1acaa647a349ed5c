/*
 * Puts ModelStack piles through their whole life one frame at a time: an item is appended, flies
 * to its slot, and is listed only once it has landed. Weight is tracked from the moment of
 * appending, so acceptance looks at what lies on the pile plus what is still in the air. The tests
 * build piles, batches and zones through the shared fixture, let time pass with Frame, Run or
 * Land, and then read counts, weights and positions. The later ones surround a pile with zones,
 * hiding areas and a recycler to check how it exchanges items with them and when it must not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Core/Time.h"
#include "StackingFixture.h"
#include "ZorrelCommons/Runtime/Stacking/AreaHideStack.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableRecycler.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Stacking {
namespace {

using engine::Ref;
using engine::Vector3;

// The expectations lean on the fixture's defaults for a kind: two boxes give a pending weight of
// 2, so one weighs 1, and the second box rests at y 0.5, so one is half a unit high. Changing
// those defaults shifts the numbers in most capacity and position checks here.
class ModelStackTest : public StackingFixture {
 protected:
  ModelStackTest() : box(Kind("box")) {}

  // Spawns an item at the origin and starts its fly-in.
  ModelStackable* Give(ModelStack* pile, StackableDefinition* kind) {
    ModelStackable* item = kind->Spawn();
    pile->Append(item);
    return item;
  }
  // Lets every flight land (0.3 s and a frame).
  void Land() { Run(0.36f); }

  StackableDefinition* box;
};

TEST_F(ModelStackTest, CapacityCountsItemsInFlightAndIsFullTurnsTrueWhenTheLastOneLands) {
  ModelStack* pile = Pile({0, 0, 0}, 3);
  Frame();
  Give(pile, box);
  Give(pile, box);
  EXPECT_EQ(pile->Count(), 0);
  EXPECT_FLOAT_EQ(pile->PendingWeight(), 2) << "both counted before either lands";
  EXPECT_TRUE(pile->CanAccept(box)) << "2 + 1 <= 3";
  Give(pile, box);
  // Three boxes pending plus one more would be 4 against a capacity of 3, so the fourth is refused
  // even though Count() is still 0.
  EXPECT_FALSE(pile->CanAccept(box));
  EXPECT_FALSE(pile->IsFull().Value()) << "not when accepted";
  Land();
  EXPECT_EQ(pile->Count(), 3);
  EXPECT_FLOAT_EQ(pile->PendingWeight(), 0);
  EXPECT_TRUE(pile->IsFull().Value());
  EXPECT_TRUE(pile->IsHolding().Value());
}

// Below one unit of weight the capacity is not consulted, so an anvil of weight 5 fits piles of
// capacity 0 and 2 alike. Once an anvil is on its way, its 5 pending units end that exception and
// even a box is refused.
TEST_F(ModelStackTest, APileUnderOneUnitOfWeightTakesAnythingEvenWithoutCapacity) {
  StackableDefinition* anvil = Kind("anvil", 5);
  ModelStack* zero = Pile({0, 0, 0}, 0, "Zero");
  ModelStack* small = Pile({3, 0, 0}, 2, "Small");
  EXPECT_TRUE(zero->CanAccept(anvil));
  EXPECT_TRUE(small->CanAccept(anvil));
  Give(zero, anvil);
  EXPECT_FALSE(zero->CanAccept(box));
}

TEST_F(ModelStackTest, APileNeverListsMoreThanItsPositions) {
  // At weight 0.01 a capacity of 10000 has room for about a million chips, so it is the number of
  // slots and not the weight that ends the loop. The 20 extra rounds let a pile without that limit
  // show up as too many items in flight.
  StackableDefinition* chip = Kind("chip", 0.01f, 0.01f);
  ModelStack* pile = Pile({0, 0, 0}, 10000);
  for (int i = 0; i < ModelStack::MaxItems + 20 && pile->CanAccept(chip); ++i) Give(pile, chip);
  EXPECT_EQ(pile->InFlight(), ModelStack::MaxItems);
  // A caller that appends without asking still cannot push the pile past its slots.
  Give(pile, chip);
  Land();
  EXPECT_EQ(pile->Count(), ModelStack::MaxItems);
  EXPECT_EQ(Live(chip), ModelStack::MaxItems) << "the extra item went back to its pool";
  EXPECT_FALSE(pile->CanAccept(chip));
}

TEST_F(ModelStackTest, AKindWithoutWeightFailsItsCheck) {
  // NAN stands beside zero and the negative weight because every ordered comparison with it is
  // false: a check written as weight <= 0 would let it pass.
  for (float weight : {0.0f, -1.0f, NAN}) {
    StackableDefinition kind;
    kind.guid = "k";
    kind.weight = weight;
    EXPECT_NE(kind.Validate(), "") << weight;
  }
  EXPECT_EQ(box->Validate(), "");
}

TEST_F(ModelStackTest, ItemsFlyToTheTopOfThePileAndRestThereOneAboveAnother) {
  ModelStack* pile = Pile({2, 0, 1}, 5);
  ModelStackable* a = Give(pile, box);
  ModelStackable* b = Give(pile, box);
  Frame();
  EXPECT_LT(a->transform()->localScale().x, 1.0f) << "still growing in";
  Land();
  // Landing does not end the movement, since a landed item still follows its slot with smoothing.
  // The extra second lets that settle to within the 1e-3 tolerance.
  Run(1);
  EXPECT_LT((a->transform()->position() - Vector3(2, 0, 1)).magnitude(), 1e-3f);
  EXPECT_LT((b->transform()->position() - Vector3(2, 0.5f, 1)).magnitude(), 1e-3f);
  EXPECT_FLOAT_EQ(b->transform()->localScale().x, 1);
}

TEST_F(ModelStackTest, ExtractionTakesTheLowestMatchAndTheItemsAboveMoveDownASlot) {
  StackableDefinition* jar = Kind("jar");
  ModelStack* pile = Pile({0, 0, 0}, 10);
  ModelStackable* low = Give(pile, box);
  // Landing each item before giving the next fixes the order from the bottom up as box, jar, box.
  // Given together, they would all be in flight at the same time.
  Land();
  ModelStackable* middle = Give(pile, jar);
  Land();
  ModelStackable* top = Give(pile, box);
  Land();
  Run(1);
  Give(pile, box);  // still in the air

  ModelStackable* out = nullptr;
  // The search starts at the bottom, so with boxes in slots 0 and 2 it is slot 0 that is emptied.
  // The fourth box has not landed and plays no part, which is why the count goes from 3 to 2.
  ASSERT_TRUE(pile->TryExtract(box, out));
  EXPECT_EQ(out, low);
  EXPECT_FALSE(pile->IsFull().Value());
  ASSERT_EQ(pile->Count(), 2);
  EXPECT_EQ(pile->Stack()[0].Get(), middle);
  EXPECT_EQ(pile->Stack()[1].Get(), top);
  // One short frame is the point here: an item that slid down by smoothing would still be near its
  // old height after 1/60 s, whereas one that inherits the smoothed place below is there already.
  Frame(1.0f / 60);
  EXPECT_NEAR(middle->transform()->position().y, 0, 1e-3f) << "takes the slot, and the smoothed place, of the one below";
  EXPECT_NEAR(top->transform()->position().y, 0.5f, 1e-3f);
  EXPECT_EQ(pile->CountAny(std::vector<Ref<StackableDefinition>>{Ref<StackableDefinition>(jar)}), 1);
}

TEST_F(ModelStackTest, TheFollowStaysFiniteForAFlatBottomItemWhileTimeStandsStill) {
  // The third argument is the height. A height of 0, together with the time step of 0 further
  // down, gives the follow two zeros to work with, and a division by either would spread NaN into
  // the position.
  StackableDefinition* sheet = Kind("sheet", 1, 0);
  ModelStack* pile = Pile({0, 0, 0}, 5);
  Give(pile, sheet);
  Land();
  engine::Time::SetTimeScale(0);
  pile->transform()->SetPosition({4, 0, 0});
  Frame();
  const Vector3 p = pile->Stack()[0]->transform()->position();
  EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
  engine::Time::SetTimeScale(1);
  Frame();
  EXPECT_FLOAT_EQ(pile->Stack()[0]->transform()->position().x, 4) << "a flat item snaps to its place";
}

TEST_F(ModelStackTest, ItemsInFlightLandWhenThePileIsDisabledAndArePooledWhenItDiesDisabled) {
  ModelStack* pile = Pile({0, 0, 0}, 5);
  Give(pile, box);
  Give(pile, box);
  Frame();
  // Disabling lands both items on the spot, with no frame in between, so the pending weight moves
  // over to the pile at once.
  pile->SetEnabled(false);
  EXPECT_EQ(pile->Count(), 2);
  EXPECT_FLOAT_EQ(pile->PendingWeight(), 0);

  // The landing on disable has already happened, so this third box stays in flight. Destroying the
  // pile then leaves 3 - 1 = 2 live boxes: the two that had landed are still counted, and only the
  // flying one is pooled.
  Give(pile, box);  // appended while disabled
  engine::Object::DestroyImmediate(pile->gameObject());
  EXPECT_EQ(Live(box), 2) << "the flying one is back in its pool";
  // Runs past the end of the interrupted flight, so that a landing callback left behind would act
  // on the destroyed pile here.
  Land();
}

TEST_F(ModelStackTest, APileServesEachZoneOncePerPassAtTheRealTimeCadence) {
  Pile({0, 0, 0}, 100);
  ModelStackableBatch* batch = Batch(box, {0, 0, 0}, 100);
  for (int i = 0; i < 20; ++i) batch->Spawn(batch->transform());
  // Two zones of the same batch cover the pile, so one pass takes an item through each of them: 20
  // - 2 = 18.
  Zone(batch, "ChannelStackPop", {0, 0, 0});
  Zone(batch, "ChannelStackPop", {0, 0, 0});
  Frame(0.03f);
  EXPECT_EQ(batch->Amount().Value(), 18) << "first pass on the first frame, once per zone";
  // At a tenth of the speed, the four frames that follow amount to 0.12 s of real time but only
  // 0.012 s of game time. A cadence counted in game time would not reach its next pass within
  // them.
  engine::Time::SetTimeScale(0.1f);
  for (int i = 0; i < 3; ++i) Frame(0.03f);
  EXPECT_EQ(batch->Amount().Value(), 18) << "0.09 s of real time: no pass yet, slowed game or not";
  Frame(0.03f);
  EXPECT_EQ(batch->Amount().Value(), 16);
  engine::Time::SetTimeScale(1);
}

TEST_F(ModelStackTest, AreasHideAPileUntilItHasLeftEveryOneOfThem) {
  // Each area is 4 units wide. Centred at x 0 and x 2 they span -2 to 2 and 0 to 4, so x 1 lies in
  // both, x 3.5 only in the right one and x -1.5 only in the left one.
  auto area = [](Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create("Area");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 4});
    return go->AddComponent<AreaHideStack>();
  };
  ModelStack* pile = Pile({1, 0, 0}, 5);
  ModelStackable* item = Give(pile, box);
  Land();
  AreaHideStack* left = area({0, 0, 0});
  AreaHideStack* right = area({2, 0, 0});
  Frame();
  // The push zone is added on top of the pile after it was hidden. Half a second holds several
  // passes, so a pile that still interacted would have lost its item by then.
  ModelStackableBatch* batch = Batch(box, {1, 0, 0}, 5);
  Zone(batch, "ChannelStackPush", {1, 0, 0});
  Run(0.5f);
  EXPECT_TRUE(pile->Hidden());
  EXPECT_FALSE(item->Visible().Value());
  EXPECT_FALSE(pile->IsHolding().Value());
  EXPECT_EQ(pile->Count(), 1) << "a hidden pile keeps its items and does not interact";

  pile->transform()->SetPosition({3.5f, 0, 0});  // out of the left area, still in the right one
  Frame();
  EXPECT_TRUE(pile->Hidden());
  pile->transform()->SetPosition({-1.5f, 0, 0});  // back in the left one only
  Frame();
  EXPECT_TRUE(pile->Hidden());
  // Disabling an area releases its hold at once, without waiting for a frame.
  left->SetEnabled(false);
  EXPECT_FALSE(pile->Hidden()) << "nothing else holds it";
  EXPECT_TRUE(item->Visible().Value());
  // The right area had already let go when the pile left it, so turning it off must not release a
  // second time and upset the hidden state.
  right->SetEnabled(false);
  EXPECT_FALSE(pile->Hidden());
}

TEST_F(ModelStackTest, TheRecyclerThrowsAwayOnlyItsKindsOnePerPass) {
  StackableDefinition* jar = Kind("jar");
  ModelStack* pile = Pile({0, 0, 0}, 10);
  Give(pile, jar);
  Give(pile, box);
  Give(pile, box);
  Land();
  engine::GameObject* go = engine::GameObject::Create("Recycler");
  // The recycler stands 10 units away while its zone lies on the pile: the zone decides who is
  // served, and thrown items have a distance to fly.
  go->transform()->SetPosition({10, 0, 0});
  auto* recycler = go->AddComponent<ModelStackableRecycler>();
  recycler->recyclable = {Ref<StackableDefinition>(box)};
  Zone(recycler, "ChannelStack", {0, 0, 0});
  // The first pass takes one box although two lie there. The jar at the bottom is stepped over
  // because its kind is not in the recyclable list.
  Frame();
  EXPECT_EQ(pile->Count(), 2);
  Run(1);
  EXPECT_EQ(pile->Count(), 1);
  EXPECT_EQ(pile->Stack()[0]->Definition(), jar);
  EXPECT_EQ(Live(box), 0) << "thrown items end in the pool";
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Stacking
