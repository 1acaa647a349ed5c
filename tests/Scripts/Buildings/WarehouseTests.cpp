/*
 * Checks how a warehouse turns its stock into visible crates and a label, keeps its level and
 * stock in the player's stored values, reports bad content, and shares its arrow with the zone in
 * its view. The tests make a warehouse from a list of capacities, one per level, call Initialize
 * and then change the stock through Resource. Crates and Label read the result back from the view,
 * so the path from stock to display is tested as a whole.
 */
#include "Scripts/Buildings/Warehouses/Warehouse.h"

#include <gtest/gtest.h>

#include "Scripts/Buildings/UI/ResourceDisplay.h"
#include "Scripts/Markers/DirectionArrow.h"
#include "Scripts/Units/ArrowTriggers/WarehouseArrowTrigger.h"
#include "Scripts/Progression/GameProgression.h"
#include "tests/Scripts/Buildings/ContainerTestSupport.h"

namespace Scripts::Buildings::Testing {
namespace {

using Warehouses::Warehouse;

class WarehouseTest : public ContainerTest {
 protected:
  static int Crates(const Warehouse& warehouse) {
    int on = 0;
    // The palette may hold empty entries, which are skipped and do not count as crates.
    for (const Warehouses::PaletteElement* crate : warehouse.View()->Palette()->Elements())
      if (crate && crate->IsEnabled()) ++on;
    return on;
  }
  static std::string Label(const Warehouse& warehouse) {
    // The cast is unchecked, so it holds just for views whose display really is a
    // TextResourceDisplay.
    return static_cast<UI::TextResourceDisplay*>(warehouse.View()->ResourceDisplay())->Text()->text();
  }
};

TEST_F(WarehouseTest, CratesStandForEqualSharesOfTheCapacityAndGrowByALevelsWorth) {
  Warehouse* warehouse = MakeWarehouse({20, 40});
  warehouse->Initialize();
  struct Case {
    float stock;
    int crates;
  };
  // Each level brings four crates, so at a capacity of 20 one crate stands for 5. Full shares are
  // counted, with at least one crate for a stock above 0: 1 gives 1, 9 gives 1 and 10 gives 2. The
  // closing 0 checks that the crates go away again.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{15, 3}, Case{20, 4}, Case{0, 0}}) {
    warehouse->Resource()->SetCurrentValue(c.stock);
    // Gives the crates time to finish their scale-in before they are counted.
    Tick(0.5f);
    EXPECT_EQ(Crates(*warehouse), c.crates) << c.stock;
  }
  warehouse->Resource()->SetCurrentValue(12);
  EXPECT_EQ(Label(*warehouse), "12/20");

  warehouse->UpLevel();
  EXPECT_EQ(warehouse->CurrentLevel(), 2);
  EXPECT_EQ(Progression::GameProgression::GetLevel(*warehouse->SaveKey()), 2) << "stored at once";
  EXPECT_EQ(warehouse->Resource()->MaxValue(), 40);
  EXPECT_EQ(warehouse->Resource()->CurrentValue(), 12) << "the stock is kept";
  EXPECT_EQ(Label(*warehouse), "12/40");
  warehouse->Resource()->SetCurrentValue(40);
  Tick(0.5f);
  // 40 over eight crates is still 5 each, so the share stays the same after the upgrade.
  EXPECT_EQ(Crates(*warehouse), 8) << "four more crates with the second level";
  warehouse->UpLevel();
  EXPECT_EQ(warehouse->CurrentLevel(), 2) << "the last level stays";
}

TEST_F(WarehouseTest, TheStoredLevelAndStockAreRestoredAtOnceAndSavedTruncated) {
  // The stored values are written before the warehouse is made, as it reads them when it starts.
  engine::PlayerPrefs::SetInt("Wood_Warehouse_Level", 9);
  engine::PlayerPrefs::SetInt("Wood_Warehouse_Received", 15);
  Warehouse* warehouse = MakeWarehouse({20, 40});
  warehouse->Initialize();
  EXPECT_EQ(warehouse->CurrentLevel(), 2) << "a level beyond the configs is the last";
  EXPECT_EQ(warehouse->Resource()->CurrentValue(), 15);
  // 15 / 5 = 3, counted without a tick in between.
  EXPECT_EQ(Crates(*warehouse), 3) << "shown at once, without the scale-in";

  warehouse->Resource()->SetCurrentValue(7.9f);
  warehouse->SaveData();
  // Truncated and not rounded: 7.9 is stored as 7.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Wood_Warehouse_Received"), 7);
}

TEST_F(WarehouseTest, ACapacityOfZeroOrTooFewCratesNeitherCrashesNorDividesAndContentLoadReportsThem) {
  Warehouse* empty = MakeWarehouse({0}, "Empty_Warehouse");
  empty->Initialize();
  empty->Resource()->SetCurrentValue(5);
  // The stock is held to the capacity, so 5 becomes 0, and the crate count must not divide by that
  // 0.
  EXPECT_EQ(empty->Resource()->CurrentValue(), 0);
  EXPECT_EQ(Crates(*empty), 0);
  EXPECT_NE(empty->Validate().find("capacity of 0"), std::string::npos) << empty->Validate();

  // The shipped view has 12 crates: four levels would need 16.
  Warehouse* tall = MakeWarehouse({10, 20, 30, 40}, "Tall_Warehouse");
  tall->Initialize();
  // Three raises take the warehouse from level 1 to its fourth and last.
  for (int i = 0; i < 3; ++i) tall->UpLevel();
  tall->Resource()->SetCurrentValue(40);
  Tick(0.5f);
  EXPECT_EQ(Crates(*tall), 12);
  EXPECT_NE(tall->Validate().find("need 16"), std::string::npos) << tall->Validate();
  // Three levels of four crates need exactly the 12 that the view has, so an empty report is
  // expected.
  EXPECT_EQ(MakeWarehouse({20, 40, 60}, "Shipped_Like")->Validate(), "");

  // A container whose thieves' slots are missing is reported too.
  auto* noSlots = engine::GameObject::Create("Slots")->AddComponent<Units::Enemies::EnemyArrivalPoints>();
  EXPECT_NE(noSlots->Validate(), "");
}

TEST_F(WarehouseTest, TheArrowZoneOfTheViewManagesTheWarehousesOwnArrow) {
  Warehouse* warehouse = MakeWarehouse({20});
  warehouse->Initialize();
  Units::ArrowTriggers::WarehouseArrowTrigger* zone = warehouse->View()->ArrowTrigger();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->GetArrow(), nullptr) << "none until one is set";
  auto* arrow = engine::GameObject::Create("Arrow")->AddComponent<Markers::DirectionArrow>();
  warehouse->SetDirectionArrow(arrow);
  EXPECT_EQ(zone->GetArrow(), arrow);
  // Nobody tells the zone that the arrow is gone; it has to notice this when it is asked.
  engine::Object::DestroyImmediate(arrow->gameObject());
  EXPECT_EQ(zone->GetArrow(), nullptr) << "a destroyed arrow reads as none";
}

}  // namespace
}  // namespace Scripts::Buildings::Testing
