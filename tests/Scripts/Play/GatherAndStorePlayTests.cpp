// The shipped level played through the joystick: a tree chopped and its wood carried into the wood
// warehouse, the stock kept over a restart; the gold mine producing, handing its items to the hero
// and robbed by a thief, its shown items always agreeing with its stock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Scripts/Buildings/Mines/Mine.h"
#include "Scripts/Buildings/Mines/MineView.h"
#include "Scripts/Buildings/UI/ResourceDisplay.h"
#include "Scripts/Buildings/Warehouses/ResourcePalette.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Buildings/Warehouses/WarehouseView.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/Enemies/EnemyArrivalPoints.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Spawner/EnemyFactory.h"
#include "tests/Scripts/Play/ShippedGame.h"
#include "Scripts/Units/Player/PlayerResources.h"

namespace Scripts::Testing {
namespace {

using Buildings::Mines::Mine;
using Buildings::Warehouses::Warehouse;
using Money::ResourceType;

Sources::Source* FindSource(const ShippedGame& game, const std::string& name) {
  for (Sources::Source* source : game.world.FindObjectsOfType<Sources::Source>())
    if (source->name() == name) return source;
  return nullptr;
}

// Wood lying loose where the hero can take it, nearest first.
Idler::IdlerItem* NearestLooseWood(const ShippedGame& game) {
  Idler::IdlerItem* nearest = nullptr;
  float best = 1e9f;
  const engine::Vector3 hero = game.Hero()->transform()->position();
  for (const engine::Ref<Idler::IdlerItem>& ref : Idler::IdlerItem::AllItems()) {
    Idler::IdlerItem* item = ref.Get();
    if (!item || !item->Animate() || item->ResourceType() != ResourceType::Wood) continue;
    if (!item->Collider() || !item->Collider()->enabled()) continue;
    const float distance = engine::Vector3::Distance(hero, item->transform()->position());
    if (distance < best) best = distance, nearest = item;
  }
  return nearest;
}

int EnabledCrates(const Warehouse& warehouse) {
  int on = 0;
  for (const Buildings::Warehouses::PaletteElement* crate : warehouse.View()->Palette()->Elements())
    if (crate && crate->IsEnabled() && crate->gameObject()->activeSelf()) ++on;
  return on;
}

// Four crates stand for the first level's capacity of 20: a crate per quarter, the first for any stock.
int CratesFor(int stock) { return stock == 0 ? 0 : stock < 10 ? 1 : stock < 15 ? 2 : stock < 20 ? 3 : 4; }

TEST(GatherAndStorePlayTest, ChoppedWoodIsCarriedIntoTheWarehouseOneByOneAndTheStockOutlivesARestart) {
  auto store = std::make_shared<engine::MemoryPrefsStore>();
  int stored = 0;
  {
    auto owned = std::make_unique<ShippedGame>(store);
    ShippedGame& game = *owned;
    ASSERT_TRUE(game.BootToGame());
    Sources::Source* tree = FindSource(game, "Tree 1");
    auto* warehouse = game.world.FindObjectOfType<Warehouse>();
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(warehouse, nullptr);
    ASSERT_NE(warehouse->Resource(), nullptr) << "built by default";
    EXPECT_EQ(warehouse->Resource()->CurrentValue(), 0);
    EXPECT_EQ(warehouse->Resource()->MaxValue(), 20);
    Units::Player::PlayerUnit* hero = game.Hero();

    std::vector<int> stages;
    int wearOuts = 0;
    engine::ScopedConnection worn = tree->WearOut.Subscribe([&] { ++wearOuts; });
    game.onFrame = [&] {
      if (stages.empty() ? tree->HitCount() != 0 : tree->HitCount() != stages.back()) stages.push_back(tree->HitCount());
    };
    // In front of the tree, facing it: the axe comes out and strikes until the tree is a stump.
    ASSERT_TRUE(game.WalkTo({0, 0, 4.6f}));
    for (int i = 0; i < 60 * 10 && tree->CanHit(); ++i) game.Tick();
    EXPECT_EQ(stages, (std::vector<int>{1, 2}));
    EXPECT_EQ(wearOuts, 1);
    EXPECT_FALSE(tree->CanHit());

    // Pick up what lies around (the magnet takes what the hero walks over).
    for (int tries = 0; tries < 20; ++tries) {
      Idler::IdlerItem* item = NearestLooseWood(game);
      if (!item || !hero->Inventory().HasEmptySlot()) break;
      game.WalkTo(item->transform()->position(), 0.3f, 5);
      game.Seconds(0.6f);
    }
    const int carried = hero->Inventory().GetItemsCount(ResourceType::Wood);
    EXPECT_GE(carried, 5) << "a tree of three stages drops 2 + 3 wood";

    // Standing still in the drop zone: one item per ramped cool-down.
    std::vector<double> drops;
    engine::ScopedConnection stocked =
        warehouse->Resource()->ValueChanged.Subscribe([&](float) { drops.push_back(engine::Time::time()); });
    game.onFrame = nullptr;
    ASSERT_TRUE(game.WalkTo({5, 0, 0}, 0.3f));
    game.Seconds(3);
    EXPECT_EQ(warehouse->Resource()->CurrentValue(), carried);
    EXPECT_EQ(hero->Inventory().GetItemsCount(ResourceType::Wood), 0);
    ASSERT_GE(drops.size(), 5u);
    const std::vector<double> cooldowns{0.3, 0.18, 0.108, 0.1};
    for (size_t i = 0; i < cooldowns.size(); ++i) {
      const double gap = drops[i + 1] - drops[i];
      EXPECT_GE(gap, cooldowns[i] - 1e-4) << "gap " << i;
      EXPECT_LE(gap, cooldowns[i] + 2 * ShippedGame::kDt + 1e-4) << "gap " << i << " rounds up to whole frames";
    }
    game.Seconds(0.5f);  // the last crate's scale-in
    EXPECT_EQ(EnabledCrates(*warehouse), CratesFor(carried));
    EXPECT_EQ(hero->Resources().Wood().Value(), carried) << "the warehouse is the hero's wood";
    stored = carried;
    game.Quit();
    owned.reset();  // the world goes here, not at the scope's end (see ShippedGame)
  }
  EXPECT_EQ(store->GetInt("Wood_Warehouse_Received", -1), stored);

  auto againOwned = std::make_unique<ShippedGame>(store);
  ShippedGame& again = *againOwned;
  ASSERT_TRUE(again.BootToGame());
  auto* warehouse = again.world.FindObjectOfType<Warehouse>();
  EXPECT_EQ(warehouse->Resource()->CurrentValue(), stored);
  EXPECT_EQ(again.Hero()->Resources().Wood().Value(), stored);
  EXPECT_EQ(EnabledCrates(*warehouse), CratesFor(stored)) << "restored crates show at once";
  againOwned.reset();
}

TEST(MinePlayTest, TheMineProducesHandsItsItemsToTheHeroAndIsRobbedWithItsPileAlwaysMatchingItsStock) {
  auto owned = std::make_unique<ShippedGame>(std::make_shared<engine::MemoryPrefsStore>());
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  auto* mine = game.world.FindObjectOfType<Mine>();
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(mine->Resource(), nullptr) << "built by default";
  auto shown = [&] {
    int count = 0;
    for (const auto& slot : mine->View()->Stack()->Slots()) count += slot.HasItem() ? 1 : 0;
    return count;
  };
  const int slots = static_cast<int>(mine->View()->Stack()->Slots().size());
  int disagreements = 0;
  game.onFrame = [&] {
    if (shown() != std::min(static_cast<int>(mine->Resource()->CurrentValue()), slots)) ++disagreements;
  };

  for (int i = 0; i < 60 * 9 && mine->Resource()->CurrentValue() < 7; ++i) game.Tick();
  EXPECT_EQ(mine->Resource()->CurrentValue(), 7);
  auto* label = dynamic_cast<Buildings::UI::TextResourceDisplay*>(mine->View()->ResourceDisplay());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Text()->text(), "7/20");

  // The hero walks into the pick-up zone and takes items while it holds some.
  ASSERT_TRUE(game.WalkTo({-5, 0, 0}, 0.3f));
  game.Seconds(2);
  const int taken = game.Hero()->Inventory().GetItemsCount(ResourceType::Gold);
  EXPECT_GE(taken, 5);
  ASSERT_TRUE(game.WalkTo({0, 0, 0}, 0.3f));
  for (int i = 0; i < 60 * 6 && mine->Resource()->CurrentValue() < 4; ++i) game.Tick();
  ASSERT_GE(mine->Resource()->CurrentValue(), 4) << "production goes on after the pick-up";

  // A thief at the mine's first slot steals from it.
  const float before = mine->Resource()->CurrentValue();
  Units::Base::Configs::EnemyConfig* config =
      game.world.Service<engine::AssetDatabase>().Load<Units::Base::Configs::EnemyConfig>("config.enemy.thief").Get();
  ASSERT_NE(config, nullptr);
  Units::Enemies::UnitArrivalPoint* slot = mine->GetEnemyArrivalPoints()->GetClosestPoint({-8, 0, 3});
  ASSERT_NE(slot, nullptr);
  Units::EnemyUnit* thief = game.Container().Resolve<Units::Spawner::EnemyFactory>().Create(
      config, slot->transform()->position(), engine::Quaternion::identity);
  ASSERT_NE(thief, nullptr);
  engine::Ref<Units::EnemyUnit> thiefRef(thief);
  int stolenMax = 0;
  for (int i = 0; i < 60 * 2 && thiefRef; ++i) {
    thiefRef->transform()->SetPosition(slot->transform()->position());
    game.Tick();
    if (thiefRef) stolenMax = std::max(stolenMax, thiefRef->Inventory().GetItemsCount(ResourceType::Gold));
  }
  EXPECT_GE(stolenMax, 2) << "a theft every 0.5 s";
  EXPECT_LT(mine->Resource()->CurrentValue(), before + 2 * 1.0f) << "what the thief carries left the stock";
  EXPECT_EQ(disagreements, 0);
  game.onFrame = nullptr;
  owned.reset();
}

}  // namespace
}  // namespace Scripts::Testing
