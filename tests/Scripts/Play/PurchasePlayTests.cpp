// The shipped level's pay-in zone played through the joystick: the berries warehouse bought with the
// wood the hero carries and the wood in store, carried items first, then its bushes shown by the tour
// and what it opens shown one by one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Prefs/MemoryPrefsStore.h"
#include "Scripts/Buildings/Shops/ShopBuildings.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/Sources/SourcesContainer.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/TowerDefence/Triggers/BuildTowerTrigger.h"
#include "Scripts/TowerDefence/Triggers/Data/ResourceTemplates.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Core/GameSettings.h"
#include "tests/Scripts/Play/ShippedGame.h"
#include "Scripts/Units/Player/PlayerResources.h"

namespace Scripts::Testing {
namespace {

using Buildings::Warehouses::Warehouse;
using Money::ResourceType;

TEST(PurchasePlayTest, TheBerriesWarehouseIsBoughtWithCarriedWoodFirstThenStockAndItsBushesAppear) {
  auto store = std::make_shared<engine::MemoryPrefsStore>();
  store->SetInt("Wood_Warehouse_Received", 8);
  auto owned = std::make_unique<ShippedGame>(store);
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  Warehouse* wood = game.FindWarehouse(ResourceType::Wood);
  Warehouse* berries = game.FindWarehouse(ResourceType::Berries);
  ASSERT_NE(wood, nullptr);
  ASSERT_NE(berries, nullptr);
  EXPECT_EQ(wood->Resource()->CurrentValue(), 8) << "the stored stock";
  EXPECT_EQ(berries->Resource(), nullptr) << "not built yet: only its pad is open";
  EXPECT_FALSE(berries->gameObject()->activeSelf());
  Sources::SourcesContainer* sources = game.world.FindObjectOfType<Sources::SourcesContainer>(true);
  for (Sources::Source* bush : sources->GetSources(ResourceType::Berries)) EXPECT_FALSE(bush->IsUnlocked());

  // Two wood items on his back.
  Units::Player::PlayerUnit* hero = game.Hero();
  Idler::IdlerItem* woodItem = game.Container().Resolve<Core::GameSettings>().ResourceTemplates().GetTemplate(ResourceType::Wood);
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(hero->Inventory().TryPopulateByTemplate(woodItem, hero->transform()->position(), 0.1f));
  game.Seconds(0.2f);

  ASSERT_TRUE(game.WalkTo({4, 0, 10}, 0.3f));
  game.Seconds(2);
  EXPECT_EQ(hero->Inventory().GetItemsCount(ResourceType::Wood), 0) << "carried items pay first";
  EXPECT_EQ(wood->Resource()->CurrentValue(), 5) << "then the stock pays the other three";
  ASSERT_NE(berries->Resource(), nullptr) << "built when the last packet landed";
  EXPECT_TRUE(berries->gameObject()->activeInHierarchy());
  EXPECT_EQ(store->GetInt("Building_Trigger_Berries_Warehouse_IsPurchased", 0), 1);
  EXPECT_EQ(store->GetInt("Berries_Warehouse_Unlocked", 0), 1);

  // The tour: after its delay the camera goes to the bushes, which appear as it arrives.
  game.Seconds(5);
  for (Sources::Source* bush : sources->GetSources(ResourceType::Berries)) {
    EXPECT_TRUE(bush->IsUnlocked()) << bush->name();
    EXPECT_TRUE(bush->gameObject()->activeSelf()) << bush->name();
    EXPECT_EQ(bush->transform()->localScale(), engine::Vector3::one) << bush->name() << " grew back to its size";
  }
  EXPECT_EQ(hero->Resources().Berries().Value(), 0);

  // What the warehouse opens comes next, one camera demonstration each: the second tower build spot,
  // the tower shop and its two level pads, each revealed as the camera arrives.
  TowerDefence::Triggers::BuildTowerTrigger* spot = nullptr;
  for (auto* found : game.world.FindObjectsOfType<TowerDefence::Triggers::BuildTowerTrigger>(true))
    if (found->name() == "Build Spot 2") spot = found;
  auto* shop = game.world.FindObjectOfType<Buildings::Shops::TowerUpgradeBuilding>(true);
  ASSERT_TRUE(spot && shop);
  auto revealedPads = [&] {
    int pads = 0;
    for (TowerDefence::Triggers::PurchaseTrigger* zone : game.world.FindObjectsOfType<TowerDefence::Triggers::PurchaseTrigger>())
      if (zone->name().ends_with("Level 2 Pad") && zone->transform()->localScale().x > 0.99f) ++pads;
    return pads;
  };
  for (int i = 0; i < 60 * 40 && !(spot->gameObject()->activeInHierarchy() && shop->gameObject()->activeInHierarchy() &&
                                   revealedPads() == 2);
       ++i)
    game.Tick();
  EXPECT_TRUE(spot->gameObject()->activeInHierarchy()) << "the second build spot";
  EXPECT_TRUE(shop->gameObject()->activeInHierarchy());
  EXPECT_EQ(revealedPads(), 2);
  auto& input = game.Container().Resolve<Core::Services::InputService::Interfaces::IInputService>();
  for (int i = 0; i < 60 * 20 && !input.IsInputEnabled(); ++i) game.Tick();
  EXPECT_TRUE(input.IsInputEnabled()) << "input is back after the tour and the showing of what it opened";
  owned.reset();  // the world goes here, not at the scope's end (see ShippedGame)
}

}  // namespace
}  // namespace Scripts::Testing
