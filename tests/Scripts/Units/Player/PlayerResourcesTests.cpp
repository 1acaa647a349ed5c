/*
 * Exercises what the hero owns: crystals are a plain count, while wood, gold and berries lie in
 * warehouses and their wallets sum and distribute the stocks. The tests connect warehouses with
 * chosen stock and room, add, spend or pay whole costs through PlayerResources, and look at the
 * wallet as well as the warehouses behind it. Warehouses fill and empty in the order they were
 * connected. Refused or negative amounts must leave the stocks as they were.
 */
#include "Scripts/Units/Player/PlayerResources.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Core/Errors.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/TowerDefence/Triggers/Data/PurchaseData.h"

namespace Scripts::Units::Player {
namespace {

using Money::ResourceType;
using TowerDefence::Triggers::Data::PurchaseData;
using TowerDefence::Triggers::Data::ResourceData;

// Built with the stock and the room it is given.
class StockedWarehouse : public Buildings::Warehouses::Warehouse {
 public:
  // Both numbers are read when CreateResource runs, so Connect sets them before Initialize.
  float stock = 0;
  float capacity = 10;

 protected:
  std::unique_ptr<Abilities::Resource> CreateResource() override {
    return std::make_unique<Abilities::Resource>(stock, capacity);
  }
};

class PlayerResourcesTest : public ::testing::Test {
 protected:
  // Links a new warehouse to the wallet of the type; a second call for the same type puts another
  // one behind the first. UpdateValue brings the sum up to date with the new stock. Not for
  // crystals: GetResourceWallet throws for them.
  StockedWarehouse* Connect(ResourceType type, float stock, float capacity = 10) {
    auto* warehouse = engine::GameObject::Create("Warehouse")->AddComponent<StockedWarehouse>();
    warehouse->stock = stock;
    warehouse->capacity = capacity;
    warehouse->Initialize();
    Money::ResourceWallet& wallet = resources.GetResourceWallet(type);
    wallet.Connect(warehouse);
    wallet.UpdateValue();
    return warehouse;
  }
  static float Stock(const StockedWarehouse* warehouse) { return warehouse->Resource()->CurrentValue(); }

  // Members are destroyed in reverse order, so the wallets go before the world that holds their
  // warehouses.
  engine::World world;
  // Starts with 2 crystals, the amount the tests below count from.
  PlayerResources resources{2};
};

TEST_F(PlayerResourcesTest, AStoredResourceWalletSumsItsWarehousesAndSpendsAcrossThemInOrder) {
  StockedWarehouse* first = Connect(ResourceType::Wood, 3);
  StockedWarehouse* second = Connect(ResourceType::Wood, 5);
  Money::ResourceWallet& wood = resources.Wood();
  std::vector<int> changes;
  // Subscribed after both warehouses are connected, so their connecting is not in the list. Taking
  // 6 from 3 and 5 empties the first, sum 5, then leaves 2 in the second, sum 2: one report for
  // each warehouse touched. The refused 3 adds none.
  wood.Changed().Subscribe([&](int value) { changes.push_back(value); });

  EXPECT_EQ(wood.Value(), 8);
  EXPECT_TRUE(wood.Has(6));
  EXPECT_TRUE(wood.TrySpend(6));
  EXPECT_EQ(Stock(first), 0);
  EXPECT_EQ(Stock(second), 2) << "the rest of the amount comes from the next warehouse, none of it is lost";
  EXPECT_EQ(wood.Value(), 2);
  EXPECT_FALSE(wood.TrySpend(3));
  EXPECT_EQ(Stock(second), 2);

  second->Resource()->SetCurrentValue(2);  // a change to the same value still reports the sum
  EXPECT_EQ(changes, (std::vector<int>{5, 2, 2}));
}

TEST_F(PlayerResourcesTest, StocksAreTruncatedBeforeSummingAndAnAddOverflowsIntoTheNextWarehouse) {
  Connect(ResourceType::Gold, 2.9f, 4);
  Connect(ResourceType::Gold, 2.9f, 4);
  // 2.9 counts as 2 in each warehouse, giving 4. Summing first would give 5.8 and then 5.
  EXPECT_EQ(resources.Gold().Value(), 4);

  StockedWarehouse* first = Connect(ResourceType::Berries, 3, 4);
  StockedWarehouse* second = Connect(ResourceType::Berries, 0, 4);
  // The first has room for 1 of the 3, and the other 2 go to the second. Add returns what was
  // taken in, not what was asked, as the next call shows.
  EXPECT_EQ(resources.Berries().Add(3), 3);
  EXPECT_EQ(Stock(first), 4);
  EXPECT_EQ(Stock(second), 2);
  EXPECT_EQ(resources.Berries().Add(5), 2) << "only what fits is accepted";
  EXPECT_EQ(Stock(second), 4);
  EXPECT_EQ(resources.Berries().Value(), 8);
}

TEST_F(PlayerResourcesTest, NegativeAmountsChangeNothing) {
  StockedWarehouse* wood = Connect(ResourceType::Wood, 5);
  // The plain count and the warehouse-backed wallet are tested through one interface and must
  // agree. Without a check on the sign, a negative spend would raise the balance and a negative
  // add would lower it.
  for (Money::IWallet* wallet : {static_cast<Money::IWallet*>(&resources.Crystals()),
                                 static_cast<Money::IWallet*>(&resources.Wood())}) {
    const int before = wallet->Value();
    EXPECT_EQ(wallet->Add(-3), 0);
    EXPECT_FALSE(wallet->TrySpend(-3));
    EXPECT_EQ(wallet->Value(), before);
  }
  EXPECT_EQ(Stock(wood), 5);
  EXPECT_EQ(resources.Crystals().Value(), 2);
}

TEST_F(PlayerResourcesTest, AWalletWithoutWarehousesHoldsNothingAndTakesNothing) {
  Money::ResourceWallet& berries = resources.Berries();
  // The wallet has no storage of its own, so without a warehouse the 5 berries are not kept.
  // Spending 0 still succeeds, as nothing has to be taken.
  berries.Add(5);
  EXPECT_EQ(berries.Value(), 0);
  EXPECT_FALSE(berries.TrySpend(1));
  EXPECT_TRUE(berries.TrySpend(0));
}

TEST_F(PlayerResourcesTest, ACostIsPaidWholeOrNotAtAll) {
  StockedWarehouse* wood = Connect(ResourceType::Wood, 5);
  // Wood is covered but crystals are one short, 2 of 3. Wood comes first in the list, so a payment
  // made row by row without checking the whole cost would already have taken it.
  const PurchaseData cost({ResourceData(ResourceType::Wood, 5), ResourceData(ResourceType::Crystals, 3)});

  EXPECT_FALSE(resources.HasEnoughResources(cost));
  EXPECT_FALSE(resources.TrySpend(cost));
  EXPECT_EQ(Stock(wood), 5);
  EXPECT_EQ(resources.Crystals().Value(), 2);

  resources.Crystals().Add(1);
  EXPECT_TRUE(resources.TrySpend(cost));
  EXPECT_EQ(Stock(wood), 0);
  EXPECT_EQ(resources.Crystals().Value(), 0);

  // Two rows of one resource count together: 5 + 5 wood with 7 held is refused and nothing is spent.
  wood->Resource()->SetCurrentValue(7);
  resources.Crystals().Add(3);
  const PurchaseData twoRows({ResourceData(ResourceType::Wood, 5), ResourceData(ResourceType::Wood, 5)});
  EXPECT_FALSE(resources.HasEnoughResources(twoRows));
  EXPECT_FALSE(resources.TrySpend(twoRows));
  EXPECT_EQ(Stock(wood), 7);

  // A cost with no rows asks for nothing, so it counts as affordable and paying it succeeds.
  const PurchaseData free;
  EXPECT_TRUE(resources.HasEnoughResources(free));
  EXPECT_TRUE(resources.TrySpend(free));
}

TEST_F(PlayerResourcesTest, AsAResourceHolderItAnswersThroughTheWalletOfTheType) {
  Connect(ResourceType::Berries, 4);
  // Calls by type through the interface end in the same wallets, which is why Crystals() reads 0
  // afterwards. Holding exactly the amount is enough: 4 berries satisfy a request for 4.
  Money::IResourceHolder& holder = resources;
  EXPECT_TRUE(holder.HasResource(ResourceType::Berries, 4));
  EXPECT_FALSE(holder.HasResource(ResourceType::Crystals, 3));
  EXPECT_TRUE(holder.TrySpend(ResourceType::Crystals, 2));
  EXPECT_EQ(resources.Crystals().Value(), 0);
}

TEST_F(PlayerResourcesTest, ItemsGivenBackAddOneEachToTheirWallet) {
  StockedWarehouse* wood = Connect(ResourceType::Wood, 0);
  // The items stay inactive, so their components are not started. The type is written as the
  // number of the enum value, in the text form SetField takes.
  auto item = [](ResourceType type) {
    engine::GameObject* object = engine::GameObject::Create("Item");
    object->SetActive(false);
    auto* idlerItem = object->AddComponent<Idler::IdlerItem>();
    EXPECT_TRUE(engine::SetField(*idlerItem, "_resourceType", std::to_string(static_cast<int>(type))).Ok());
    return idlerItem;
  };
  // Two wood go to the warehouse, and the one crystal raises the count from 2 to 3.
  resources.AddResources({item(ResourceType::Wood), item(ResourceType::Crystals), item(ResourceType::Wood)});
  EXPECT_EQ(Stock(wood), 2);
  EXPECT_EQ(resources.Crystals().Value(), 3);
}

TEST_F(PlayerResourcesTest, LookupsOutsideTheTypesFail) {
  const auto outside = static_cast<ResourceType>(7);
  EXPECT_THROW(resources.GetWallet(outside), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(resources.GetResourceWallet(outside), engine::ArgumentOutOfRangeException);
  // Crystals are a known type with a wallet of their own, but no warehouse stands behind it, so
  // asking for a warehouse wallet is an error too.
  EXPECT_THROW(resources.GetResourceWallet(ResourceType::Crystals), engine::EngineError);
  EXPECT_EQ(&resources.GetWallet(ResourceType::Gold), &resources.Gold());
  // The same call already had to throw above, so a run without an exception would not go
  // unnoticed. This one only reads which argument the exception names.
  try {
    resources.GetWallet(outside);
  } catch (const engine::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "resourceType");
  }
}

}  // namespace
}  // namespace Scripts::Units::Player
