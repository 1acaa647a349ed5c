/*
 * Runs a gold mine through production, item display, saved records and level changes. Each test
 * makes a mine with chosen capacities and cool-downs, calls Initialize and then compares three
 * views of one stock: the resource value, the label and the items in the view's slots. Time moves
 * only through Tick, so a test that does not call it sees no production.
 */
#include "Scripts/Buildings/Mines/Mine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Rendering/Animator.h"
#include "Scripts/Animations/AnimatorHashes.h"
#include "Scripts/Buildings/UI/ResourceDisplay.h"
#include "tests/Scripts/Buildings/ContainerTestSupport.h"

namespace Scripts::Buildings::Testing {
namespace {

using Mines::Mine;

class MineTest : public ContainerTest {
 protected:
  // Counts filled slots, so the result cannot exceed the number of slots even when the stock does.
  static int Shown(const Mine& mine) {
    int count = 0;
    for (const auto& slot : mine.View()->Stack()->Slots()) count += slot.HasItem() ? 1 : 0;
    return count;
  }
  static bool Mining(const Mine& mine) { return mine.View()->Animator()->GetBool(Animations::AnimatorHashes::Mining); }
  static std::string Label(const Mine& mine) {
    // The cast is unchecked: it relies on the mine's view using a text display.
    return static_cast<UI::TextResourceDisplay*>(mine.View()->ResourceDisplay())->Text()->text();
  }
  static float Stock(const Mine& mine) { return mine.Resource()->CurrentValue(); }
};

TEST_F(MineTest, ItProducesOneUnitPerCooldownUpToItsCapacityAndRestartsOnceAUnitIsTaken) {
  Mine* mine = MakeMine({{3, 1.0f}});
  mine->Initialize();
  EXPECT_TRUE(Mining(*mine));
  // 19 frames of 0.05 stop just short of the 1-second cool-down, and the two frames after the
  // check carry it past.
  Tick(0.95f);
  EXPECT_EQ(Stock(*mine), 0);
  Tick(0.1f);
  EXPECT_EQ(Stock(*mine), 1);
  EXPECT_EQ(Label(*mine), "1/3");
  // Three seconds would be enough for three more units, but only two fit.
  Tick(3);
  EXPECT_EQ(Stock(*mine), 3);
  EXPECT_FALSE(Mining(*mine)) << "full: no production and no animation";
  Tick(2);
  EXPECT_EQ(Stock(*mine), 3);

  ASSERT_NE(mine->Get(true), nullptr);
  EXPECT_EQ(Stock(*mine), 2);
  EXPECT_TRUE(Mining(*mine));
  // The two idle seconds spent full do not count: the cool-down starts afresh when the unit is
  // taken.
  Tick(0.95f);
  EXPECT_EQ(Stock(*mine), 2) << "the next unit comes a full cool-down later";
  Tick(0.1f);
  EXPECT_EQ(Stock(*mine), 3);

  // Disabling stops production but not taking: the stock falls from 3 to 2 and stays there
  // although there is room again.
  mine->DisableBuilding();
  ASSERT_NE(mine->Get(true), nullptr);
  Tick(2);
  EXPECT_EQ(Stock(*mine), 2) << "no production during a level or a siege";
  EXPECT_FALSE(Mining(*mine));
}

TEST_F(MineTest, TheShownItemsAreAlwaysTheStockUpToTheSlotsAndFreedSlotsAreRefilled) {
  // Written before Initialize, which restores from it. Of the 25 units 5 have no slot to be shown
  // in.
  engine::PlayerPrefs::SetString("Gold_Mine_Save_Data", R"({"Level":1,"Received":25})");
  Mine* mine = MakeMine({{30, 1.0f}});
  mine->Initialize();
  const int slots = static_cast<int>(mine->View()->Stack()->Slots().size());
  ASSERT_EQ(slots, 20);
  EXPECT_EQ(Stock(*mine), 25);
  EXPECT_EQ(Shown(*mine), 20) << "restored items show at once";
  // Restored items sit exactly in their slots at once, with no movement towards them.
  for (const auto& slot : mine->View()->Stack()->Slots())
    EXPECT_EQ(slot.Item()->transform()->localPosition(), engine::Vector3::zero);

  // The stock falls from 25 to 15. For the first five units the freed slot is refilled and 20 stay
  // shown; after that the display drops with the stock.
  for (int i = 0; i < 10; ++i) {
    Idler::IdlerItem* item = mine->Get(true);
    ASSERT_NE(item, nullptr);
    engine::Object::Destroy(item->gameObject());
    EXPECT_EQ(Shown(*mine), std::min(static_cast<int>(Stock(*mine)), slots)) << "after " << i + 1;
  }
  // A thief takes the item first and lowers the stock itself.
  Idler::IdlerItem* stolen = mine->Get(false);
  ASSERT_NE(stolen, nullptr);
  // Get(false) hands over an item without touching the stock, so for the moment one item fewer is
  // shown than is counted.
  EXPECT_EQ(Stock(*mine), 15);
  // Lowering the stock to 14 makes the two agree again; no second item may disappear.
  mine->Resource()->SetCurrentValue(14);
  EXPECT_EQ(Shown(*mine), 14);
}

TEST_F(MineTest, TheRecordIsItsLevelClampedToTheConfigsAndUpLevelStoresItAtOnce) {
  // Level 9 does not exist among two configs, so the last one applies, with capacity 30.
  engine::PlayerPrefs::SetString("Gold_Mine_Save_Data", R"({"Level":9,"Received":7})");
  Mine* clamped = MakeMine({{20, 1.0f}, {30, 0.5f}});
  clamped->Initialize();
  EXPECT_EQ(clamped->GetCurrentLevel(), 2);
  EXPECT_EQ(clamped->Resource()->MaxValue(), 30);
  EXPECT_EQ(Label(*clamped), "7/30");
  // Both mines use the same key, so the first is removed before the next record is written.
  engine::Object::DestroyImmediate(clamped->gameObject());

  engine::PlayerPrefs::SetString("Gold_Mine_Save_Data", R"({"Level":1,"Received":7})");
  Mine* mine = MakeMine({{20, 1.0f}, {30, 0.5f}});
  mine->Initialize();
  EXPECT_EQ(Label(*mine), "7/20");
  EXPECT_EQ(Shown(*mine), 7);
  mine->UpLevel();
  EXPECT_EQ(mine->GetCurrentLevel(), 2);
  EXPECT_EQ(Label(*mine), "7/30") << "the current stock against the new capacity";
  // Read without a Tick in between, so the new level must have been saved within UpLevel itself.
  EXPECT_EQ(engine::PlayerPrefs::GetString("Gold_Mine_Save_Data"), R"({"Level":2,"Received":7})");
  // At the last level a further call changes nothing.
  mine->UpLevel();
  EXPECT_EQ(mine->GetCurrentLevel(), 2);
  // 0.55 seconds is past the second level's 0.5 but well short of the first level's 1.0, so the
  // extra unit can only come from the new cool-down.
  Tick(0.55f);
  EXPECT_EQ(Stock(*mine), 8) << "the second level's cool-down";
}

}  // namespace
}  // namespace Scripts::Buildings::Testing
