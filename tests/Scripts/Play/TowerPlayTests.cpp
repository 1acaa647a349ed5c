// The shipped level's towers played through the joystick: a build spot fans out its variants, one is
// bought with stock and shoots a thief dead; the tower shop's level pad raises every placed tower of
// its variant, and spots whose towers were bought earlier stay closed; the cannon's ball hurts every
// thief around its target.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Prefs/MemoryPrefsStore.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Abilities/Resource.h"
#include "Scripts/Buildings/Base/FakeBuilding.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Buildings/Shops/ShopBuildings.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/TowerDefence/Triggers/BuildTowerTrigger.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"
#include "Scripts/UI/Upgrades/TowerUpgrade.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Spawner/EnemyFactory.h"
#include "Scripts/Weapons/Weapon.h"
#include "tests/Scripts/Play/ShippedGame.h"

namespace Scripts::Testing {
namespace {

using TowerDefence::Towers::Tower;
using TowerDefence::Triggers::BuildTowerTrigger;
using TowerDefence::Triggers::PurchaseTrigger;

// Returns the first object of the type with exactly this name, or null. Inactive objects are
// included because towers and zones are hidden until they are bought or offered.
template <class T>
T* Named(const ShippedGame& game, const std::string& name) {
  for (T* found : game.world.FindObjectsOfType<T>(true))
    if (found->name() == name) return found;
  return nullptr;
}

// A thief of the wave's kind, made as the spawner makes them.
Units::EnemyUnit* MakeThief(ShippedGame& game, const engine::Vector3& position) {
  // Gives null when the config cannot be loaded, so a caller has to check the result before using
  // the thief.
  auto* config = game.world.Service<engine::AssetDatabase>().Load<Units::Base::Configs::EnemyConfig>("config.enemy.thief").Get();
  return config ? game.Container().Resolve<Units::Spawner::EnemyFactory>().Create(config, position, engine::Quaternion::identity)
                : nullptr;
}

// What leaves the wood warehouse's stock; the worker may bring wood in meanwhile.
struct WoodSpent {
  // Needs a booted game with a wood warehouse standing, as the stock is read at once. Create it
  // right before the purchase, because it counts from the amount found here.
  explicit WoodSpent(const ShippedGame& game) {
    for (auto* warehouse : game.world.FindObjectsOfType<Buildings::Warehouses::Warehouse>())
      if (warehouse->ResourceType() == Money::ResourceType::Wood) stock = warehouse->Resource();
    last = stock->CurrentValue();
    changed = stock->ValueChanged.Subscribe([this](float) {
      // Adds up the falls and ignores the rises. With stock going 20, 10, 14, 9 it adds 10 and
      // then 5, giving 15, where start minus end would give 11. The last value is updated in both
      // cases, so a delivery does not hide a later payment.
      if (stock->CurrentValue() < last) spent += last - stock->CurrentValue();
      last = stock->CurrentValue();
    });
  }
  WoodSpent(const WoodSpent&) = delete;  // the subscription holds this object
  Abilities::Resource* stock = nullptr;
  float last = 0;
  float spent = 0;
  // Declared last and so destroyed first: the callback is disconnected before the members it uses
  // are gone.
  engine::ScopedConnection changed;
};

TEST(TowerPlayTest, TheFirstSpotOffersBothVariantsSellsOneAndTheTowerShootsAThiefDead) {
  auto store = std::make_shared<engine::MemoryPrefsStore>();
  store->SetInt("Wood_Warehouse_Received", 20);
  auto owned = std::make_unique<ShippedGame>(store);
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  // The spot is held by a Ref because the purchase destroys it; the Ref then reads as empty, which
  // is checked below. The cannon's zone is held the same way, as it may go too.
  const engine::Ref<BuildTowerTrigger> spot(Named<BuildTowerTrigger>(game, "Build Spot 1"));
  Tower* arrow = Named<Tower>(game, "Arrow Tower 1");
  Tower* cannon = Named<Tower>(game, "Cannon Tower 1");
  PurchaseTrigger* arrowZone = Named<PurchaseTrigger>(game, "Arrow Tower Zone 1");
  const engine::Ref<PurchaseTrigger> cannonZone(Named<PurchaseTrigger>(game, "Cannon Tower Zone 1"));
  ASSERT_TRUE(spot && arrow && cannon && arrowZone && cannonZone);
  EXPECT_TRUE(spot->gameObject()->activeInHierarchy()) << "open from the start";
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
  EXPECT_FALSE(arrowZone->gameObject()->activeSelf()) << "shown only through the spot";
  EXPECT_FALSE(Named<BuildTowerTrigger>(game, "Build Spot 2")->gameObject()->activeInHierarchy())
      << "the second spot waits for the berries warehouse";

  ASSERT_TRUE(game.WalkTo({6, 0, 4}, 0.5f));
  ASSERT_TRUE(game.WalkTo({6, 0, 20}, 0.5f));
  // Leaves the zones time to grow to their regular scale, which is compared within a thousandth.
  game.Seconds(0.8f);
  for (PurchaseTrigger* zone : {arrowZone, cannonZone.Get()}) {
    EXPECT_TRUE(zone->gameObject()->activeSelf()) << zone->name();
    EXPECT_NEAR(zone->transform()->localScale().x, zone->RegularScale().x, 1e-3f) << zone->name();
  }

  // Standing on the arrow tower's pad: ten wood out of the warehouse, and the tower stands on the spot.
  WoodSpent wood(game);
  ASSERT_TRUE(game.WalkTo(arrowZone->transform()->position(), 0.3f));
  game.Seconds(3);
  EXPECT_TRUE(arrow->IsUnlockedAndPurchased());
  EXPECT_TRUE(arrow->gameObject()->activeInHierarchy());
  EXPECT_EQ(arrow->CurrentLevel(), 1);
  ASSERT_NE(arrow->View(), nullptr);
  EXPECT_FLOAT_EQ(wood.spent, 10);
  EXPECT_FALSE(cannon->IsUnlockedAndPurchased());
  EXPECT_FALSE(spot) << "the spot closes for good";
  // Either outcome is accepted, zone destroyed or just switched off. The empty test comes first so
  // that a destroyed zone is not dereferenced.
  EXPECT_TRUE(!cannonZone || !cannonZone->gameObject()->activeSelf());
  EXPECT_EQ(store->GetInt("Building_Trigger_Arrow_Tower_1_IsPurchased", 0), 1);
  EXPECT_EQ(store->GetInt("Arrow_Tower_Unlocked", 0), 1) << "the variant the tower shop sells levels of";

  // A thief of the wave's kind held 5.5 m north of the tower, inside its range of 7.
  const engine::Vector3 inRange{6, 0, 25.5f};
  const engine::Ref<Units::EnemyUnit> thief(MakeThief(game, inRange));
  ASSERT_TRUE(thief);
  const float health = thief->Health().CurrentValue();
  bool hit = false;
  // Runs at most 360 frames. The thief is put back before each one, so it cannot walk out of range
  // while the arrows fly.
  for (int i = 0; i < 60 * 6 && thief && thief->Health().IsAlive(); ++i) {
    thief->transform()->SetPosition(inRange);
    game.Tick();
    // The thief is tested again because the frame just run may have destroyed it. The hit is noted
    // on the way, since a dead thief's health may no longer be readable at the end.
    if (thief && thief->Health().CurrentValue() < health) hit = true;
  }
  EXPECT_TRUE(hit);
  EXPECT_TRUE(!thief || !thief->Health().IsAlive()) << "three arrows of 10 against 30 health";
  owned.reset();
}

TEST(TowerPlayTest, TheCannonsBallHurtsEveryThiefAroundItsTarget) {
  auto store = std::make_shared<engine::MemoryPrefsStore>();
  // The tower is bought through its zone's two flags in the store, so it stands at boot and no
  // build spot has to be visited.
  store->SetInt("Building_Trigger_Cannon_Tower_1_Unlocked", 1);
  store->SetInt("Building_Trigger_Cannon_Tower_1_IsPurchased", 1);
  auto owned = std::make_unique<ShippedGame>(store);
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  Tower* cannon = Named<Tower>(game, "Cannon Tower 1");
  ASSERT_TRUE(cannon && cannon->IsSetup());
  // Two thieves a metre apart, 5 m north of the tower.
  const std::vector<engine::Vector3> at{{6, 0, 25}, {7, 0, 25}};
  std::vector<engine::Ref<Units::EnemyUnit>> thieves;
  for (const engine::Vector3& position : at) thieves.emplace_back(MakeThief(game, position));
  for (int i = 0; i < 60 * 4; ++i) {
    // Both thieves are put back in each frame, which keeps them 1 m apart and so within the ball's
    // radius of 1.5. A thief that has died is skipped.
    for (size_t t = 0; t < thieves.size(); ++t)
      if (thieves[t]) thieves[t]->transform()->SetPosition(at[t]);
    game.Tick();
  }
  // A thief that is gone counts as hurt, so the test holds whether the ball wounds or kills.
  for (const engine::Ref<Units::EnemyUnit>& thief : thieves)
    EXPECT_TRUE(!thief || thief->Health().CurrentValue() < thief->Health().MaxValue()) << "both within 1.5 of the target";
  owned.reset();
}

TEST(TowerPlayTest, TheTowerShopPadRaisesEveryPlacedArrowTowerAndSpotsBoughtEarlierStayClosed) {
  auto store = std::make_shared<engine::MemoryPrefsStore>();
  // The level costs 15 of these 20, so a second payment could not be met in full.
  store->SetInt("Wood_Warehouse_Received", 20);
  for (const char* key : {"Building_Trigger_Berries_Warehouse", "Building_Trigger_Arrow_Tower_1", "Building_Trigger_Arrow_Tower_2"}) {
    store->SetInt(std::string(key) + "_Unlocked", 1);
    store->SetInt(std::string(key) + "_IsPurchased", 1);
  }
  store->SetInt("Arrow_Tower_Unlocked", 1);  // stored when the first of them was built
  auto owned = std::make_unique<ShippedGame>(store);
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  game.Tick(2);
  std::vector<Tower*> arrows{Named<Tower>(game, "Arrow Tower 1"), Named<Tower>(game, "Arrow Tower 2")};
  Tower* cannon = Named<Tower>(game, "Cannon Tower 2");
  for (Tower* tower : arrows) {
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->gameObject()->activeInHierarchy()) << tower->name();
    EXPECT_EQ(tower->CurrentLevel(), 1) << tower->name();
  }
  EXPECT_TRUE(game.world.FindObjectsOfType<BuildTowerTrigger>(true).empty()) << "both spots were used";
  EXPECT_FALSE(cannon->gameObject()->activeSelf());
  auto* shop = game.world.FindObjectOfType<Buildings::Shops::TowerUpgradeBuilding>();
  ASSERT_NE(shop, nullptr) << "built with the berries warehouse";
  PurchaseTrigger* pad = Named<PurchaseTrigger>(game, "Arrow Tower Level 2 Pad");
  ASSERT_NE(pad, nullptr);
  EXPECT_TRUE(pad->gameObject()->activeInHierarchy());
  // Taken while the pad still exists, to show later that it was destroyed. The raw pointer is not
  // used again after the purchase.
  const engine::Ref<PurchaseTrigger> padRef(pad);
  // Kept for comparing addresses and not dereferenced later, since the old model may be gone once
  // the tower has its new one.
  const TowerDefence::Towers::TowerView* firstView = arrows[0]->View();

  WoodSpent wood(game);
  ASSERT_TRUE(game.WalkTo({-16, 0, -4}, 0.5f));
  ASSERT_TRUE(game.WalkTo(pad->transform()->position(), 0.3f));
  // The packets fly past the hero from the stock: none of them may land on his back and pay again.
  int carried = 0;
  game.onFrame = [&] { carried = std::max(carried, game.Hero()->Inventory().GetItemsCount(Money::ResourceType::Wood)); };
  game.Seconds(3);
  // The hook writes to the local variable carried, so it is taken off as soon as the count is
  // complete.
  game.onFrame = nullptr;
  EXPECT_EQ(carried, 0);
  for (Tower* tower : arrows) {
    EXPECT_EQ(tower->CurrentLevel(), 2) << tower->name();
    // The second level's config is the last in the list, so these towers are at their highest
    // level, in line with IsMaxLevel below.
    EXPECT_EQ(tower->Config(), tower->Levels().back().Get()) << tower->name();
  }
  EXPECT_NE(arrows[0]->View(), firstView) << "the second level's model";
  // One key holds the level for the whole variant, which is how a single purchase reaches both
  // towers.
  EXPECT_EQ(store->GetInt("Arrow_Tower_Level", 0), 2);
  // The default of 1 makes this hold whether the key is missing or stored as 1; a cannon level
  // raised by mistake would fail.
  EXPECT_EQ(store->GetInt("Cannon_Tower_Level", 1), 1);
  EXPECT_FLOAT_EQ(wood.spent, 15);
  EXPECT_FALSE(padRef) << "the pad goes once its level is bought";
  // The shop window's items read the same keys.
  auto& assets = game.world.Service<engine::AssetDatabase>();
  UI::Upgrades::TowerUpgrade* arrowItem = assets.Load<UI::Upgrades::TowerUpgrade>("upgrade.tower.arrow").Get();
  UI::Upgrades::TowerUpgrade* cannonItem = assets.Load<UI::Upgrades::TowerUpgrade>("upgrade.tower.cannon").Get();
  ASSERT_TRUE(arrowItem && cannonItem);
  EXPECT_TRUE(arrowItem->IsUnlocked());
  EXPECT_TRUE(arrowItem->IsMaxLevel(game.Container()));
  EXPECT_FALSE(cannonItem->IsUnlocked()) << "no cannon tower built yet";
  auto* banner = Named<Buildings::Base::FakeBuilding>(game, "Arrow Tower Level 2 Banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->gameObject()->activeInHierarchy());
  owned.reset();
}

TEST(TowerPlayTest, AfterALevelSwitchedTheZonesOffTheSpotsVariantsStillSell) {
  auto store = std::make_shared<engine::MemoryPrefsStore>();
  store->SetInt("Wood_Warehouse_Received", 20);
  auto owned = std::make_unique<ShippedGame>(store);
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  // As a tower-defence level or a siege does on entry and on its way back to idle.
  auto& buildings = game.Container().Resolve<Buildings::BuildingsContainer>();
  // The variants' zones are already hidden at this point, waiting for their spot. Switching
  // everything off and on again must leave the spot able to show them, which the walk below tests.
  buildings.DisableAllPurchaseTriggers();
  game.Seconds(0.5f);
  buildings.EnableAllPurchaseTriggers();
  game.Seconds(0.5f);
  Tower* arrow = Named<Tower>(game, "Arrow Tower 1");
  PurchaseTrigger* arrowZone = Named<PurchaseTrigger>(game, "Arrow Tower Zone 1");
  ASSERT_TRUE(arrow && arrowZone);
  // The same route as in the first test, up to the spot and then onto the arrow tower's pad, so
  // that the zones switched off and on are the one difference.
  ASSERT_TRUE(game.WalkTo({6, 0, 4}, 0.5f));
  ASSERT_TRUE(game.WalkTo({6, 0, 20}, 0.5f));
  game.Seconds(0.8f);
  ASSERT_TRUE(game.WalkTo(arrowZone->transform()->position(), 0.3f));
  game.Seconds(3);
  EXPECT_TRUE(arrow->IsUnlockedAndPurchased());
  owned.reset();
}

}  // namespace
}  // namespace Scripts::Testing
