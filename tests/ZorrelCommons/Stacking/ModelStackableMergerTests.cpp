/*
 * Lets piles feed a merging station and checks the outcome pass by pass. An item from a pile joins
 * a like item lying in a cell and becomes the next kind, or is laid into a free cell if it has no
 * partner. A result is matched against the cells again before it settles, and the cell its merge
 * emptied stays reserved for it meanwhile. After a plain drop the station rests for about 2 s, and
 * a pile close to a cell takes the item out of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "StackingFixture.h"
#include "ZorrelCommons/Runtime/Stacking/MergerCell.h"
#include "ZorrelCommons/Runtime/Stacking/MergerConfiguration.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableMerger.h"

namespace ZorrelCommons::Runtime::Stacking {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// The formulas form a chain: two of kind a make a b, and two of kind b make a c. Kind c has no
// formula of its own, so a chain ends there, and stone takes part in none.
class ModelStackableMergerTest : public StackingFixture {
 protected:
  ModelStackableMergerTest() : a(Kind("a")), b(Kind("b")), c(Kind("c")), stone(Kind("stone")) {
    auto config = std::make_unique<MergerConfiguration>();
    config->formulas = {{Ref<StackableDefinition>(a), Ref<StackableDefinition>(b)},
                        {Ref<StackableDefinition>(b), Ref<StackableDefinition>(c)}};
    GameObject* go = GameObject::Create("Merger");
    merger = go->AddComponent<ModelStackableMerger>();
    // Ownership of the configuration moves into the asset database; the merger only receives what
    // Get() returns.
    merger->configuration = world.Service<engine::AssetDatabase>().Add("merges", std::move(config)).Get();
    GameObject* point = GameObject::Create("Merge point");
    point->transform()->SetParent(go->transform());
    point->transform()->SetPosition({0, 0, 3});
    merger->mergePoint = point->transform();
    // The zone covers the cells and a spot 4 units away from them.
    Zone(merger, "ChannelStack", {0, 0, 0}, 12);
    merger->MergeFx().AddListener([this] { ++effects; });
  }

  MergerCell* Cell(Vector3 at, StackableDefinition* lying = nullptr) {
    GameObject* go = GameObject::Create("Cell");
    go->transform()->SetParent(merger->transform());
    go->transform()->SetPosition(at);
    auto* cell = go->AddComponent<MergerCell>();
    // Lays the item straight into the cell without the station's matching, so a scene can start
    // with items that did not pass through a merge.
    if (lying) cell->Push(lying->Spawn());
    return cell;
  }
  // A pile that carries the kinds given, already landed.
  ModelStack* Carrying(Vector3 at, std::vector<StackableDefinition*> kinds) {
    ModelStack* pile = Pile(at, 10);
    for (StackableDefinition* kind : kinds) pile->Append(kind->Spawn());
    // No time passes during this landing, so the station's first pass in a test falls on the first
    // frame after it.
    pile->SetEnabled(false);  // lands them at once
    pile->SetEnabled(true);
    return pile;
  }
  // An empty cell gives null, which lets a test compare kinds without checking for content first.
  static const StackableDefinition* KindIn(const MergerCell* cell) {
    return cell->Content() ? cell->Content()->Definition() : nullptr;
  }

  StackableDefinition *a, *b, *c, *stone;
  ModelStackableMerger* merger;
  int effects = 0;
};

TEST_F(ModelStackableMergerTest, AMergeChainsThroughALikeItemAndLandsItsLastResultInTheFreedCell) {
  MergerCell* first = Cell({-1, 0, 0}, a);
  MergerCell* second = Cell({1, 0, 0}, b);
  MergerCell* third = Cell({3, 0, 0});
  ModelStack* pile = Carrying({0, 0, -4}, {a});
  // The first pass pairs the carried a with the lying one. Both leave at once, and the empty cell
  // is held back for the b that is due.
  Frame();
  EXPECT_EQ(pile->Count(), 0);
  EXPECT_EQ(first->Content(), nullptr);
  EXPECT_TRUE(first->Reserved());
  Run(0.3f);
  EXPECT_EQ(effects, 1) << "a B appeared and merged at once with the lying one";
  EXPECT_EQ(second->Content(), nullptr);
  // The b met the one in the second cell, so the two a and two b used along the way have ended as
  // a single c.
  Run(0.3f);
  EXPECT_EQ(effects, 2);
  EXPECT_EQ(KindIn(first), c) << "the result takes the cell its merge freed";
  EXPECT_TRUE(third->IsFree());
  Run(0.5f);
  EXPECT_EQ(Live(a) + Live(b), 0) << "merged items went back to their pools";
  EXPECT_EQ(Live(c), 1);
}

TEST_F(ModelStackableMergerTest, ACellAMergeFreedIsNotTakenByADropWhileTheResultIsDue) {
  MergerCell* first = Cell({-1, 0, 0}, a);
  MergerCell* second = Cell({1, 0, 0}, stone);
  // Two a but only one partner: the first merges, and the second finds a reserved cell and one
  // holding stone, so it has to stay on the pile.
  ModelStack* pile = Carrying({0, 0, -4}, {a, a});
  Run(0.28f);  // two passes: the merge, then a drop that finds no free cell
  EXPECT_EQ(pile->Count(), 1);
  Run(0.1f);
  EXPECT_EQ(KindIn(first), b);
  EXPECT_EQ(KindIn(second), stone);
  Run(1);
  EXPECT_EQ(KindIn(first), b);
  EXPECT_EQ(pile->Count(), 1) << "the second A has no like item and no free cell";
}

TEST_F(ModelStackableMergerTest, DropsRestTheStationAndPicksNeedThePileWithinReach) {
  MergerCell* cell = Cell({0, 0, 0});
  ModelStack* pile = Carrying({0, 2, -4}, {stone, a, a});
  Frame();
  EXPECT_EQ(KindIn(cell), a) << "only kinds of a formula are dropped, the lowest first";
  EXPECT_EQ(pile->Count(), 2);
  // 1.9 s and then 2.1 s bracket the rest of about 2 s that follows a drop.
  Run(1.9f);
  EXPECT_EQ(pile->Count(), 2) << "resting after the drop";
  Run(0.2f);
  EXPECT_EQ(pile->Count(), 1) << "merged once the rest is over";
  Run(2);
  EXPECT_EQ(KindIn(cell), b);
  EXPECT_EQ(pile->Count(), 1) << "the stone stays: no free cell, and the cell is out of reach";

  // The horizontal distance is 0.99 and just within reach. With the height of 1.5 included it
  // would be about 1.8, so this position fails if y is ever counted.
  pile->transform()->SetPosition({0.99f, 1.5f, 0});  // within 1 unit horizontally, height ignored
  Run(0.2f);
  EXPECT_EQ(KindIn(cell), nullptr);
  // The cell is empty as soon as the pick starts, but the pile lists the item only after its
  // flight, so the count is checked later.
  Run(0.4f);
  EXPECT_EQ(pile->Count(), 2) << "picked back";
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Stacking
