/*
 * Checks how loot balances are kept and spent, through LootAccount itself and through the
 * ServiceInventory that wraps one. Each balance lives in PlayerPrefs under the account id followed
 * by the kind's guid, so the tests seed a key before first use or read it back after a change.
 * Prices are lists of LootEntry lines, and the payment tests pin down how those lines are judged
 * together.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Engine/Prefs/PlayerPrefs.h"
#include "LootingFixture.h"
#include "ZorrelCommons/Runtime/Looting/LootAccount.h"
#include "ZorrelCommons/Runtime/Looting/ServiceInventory.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Looting {
namespace {

using engine::PlayerPrefs;
using ZorrelCore::DependencyManagement::Locator;

class LootAccountTest : public LootingFixture {
 protected:
  LootAccountTest() : coin(MakeKind("coin")), gem(MakeKind("gem")) {}

  LootableDefinition* coin;
  LootableDefinition* gem;
};

TEST_F(LootAccountTest, FirstUseOfAKindReadsItsStoredBalance) {
  // The key is the id "__inventory_" plus the guid "coin". It is set before the first access,
  // because the balance is cached from then on.
  PlayerPrefs::SetInt("__inventory_coin", 35);
  ServiceInventory* inventory = MakeInventory();

  EXPECT_EQ(inventory->GetAmount(coin), 35);
  EXPECT_EQ(inventory->GetAmount(gem), 0);
  EXPECT_EQ(&inventory->GetBalance(coin), &inventory->GetBalance(coin)) << "one cached observable per kind";
}

TEST_F(LootAccountTest, ReceiveWritesTheNewBalanceAtOnceAndNotifies) {
  PlayerPrefs::SetInt("__inventory_coin", 5);
  ServiceInventory* inventory = MakeInventory();
  std::vector<int> heard;
  // A new listener is called straight away with the current value, so it hears 5 first and 15 (5 +
  // 10) after the receipt.
  inventory->GetBalance(coin).AddListener([&](const int& value) { heard.push_back(value); });

  inventory->Receive(coin, 10);

  EXPECT_EQ(PlayerPrefs::GetInt("__inventory_coin", -1), 15);
  EXPECT_EQ(heard, (std::vector<int>{5, 15}));
}

TEST_F(LootAccountTest, TryPayTakesEveryLineOrNone) {
  struct Case {
    int gemBalance;
    bool paid;
    int coinAfter;
    int gemAfter;
  };
  for (const Case& c : {Case{4, false, 12, 4}, Case{5, true, 2, 0}}) {
    // A separate id per case gives separate keys (acct_4_coin, acct_5_coin), so no stored coins
    // carry over.
    LootAccount account("acct_" + std::to_string(c.gemBalance) + "_");
    account.Receive(coin, 12);
    account.Receive(gem, c.gemBalance);
    // With 4 gems the gem line fails and the 12 coins stay untouched. With 5 gems both lines are
    // taken: 12 - 10 = 2 and 5 - 5 = 0.
    const std::vector<LootEntry> price{{coin, 10}, {gem, 5}};

    EXPECT_EQ(account.CanPay(price), c.paid) << "gem " << c.gemBalance;
    EXPECT_EQ(account.TryPay(price), c.paid) << "gem " << c.gemBalance;
    EXPECT_EQ(account.GetBalance(coin).Value(), c.coinAfter) << "gem " << c.gemBalance;
    EXPECT_EQ(account.GetBalance(gem).Value(), c.gemAfter) << "gem " << c.gemBalance;
    EXPECT_EQ(PlayerPrefs::GetInt(account.id + "coin", -1), c.coinAfter);
  }
}

TEST_F(LootAccountTest, LinesOfOneKindAreTestedSeparatelyNotSummed) {
  LootAccount account("__inventory_");
  account.Receive(coin, 15);
  const std::vector<LootEntry> price{{coin, 10}, {coin, 10}};

  EXPECT_TRUE(account.CanPay(price));
  EXPECT_TRUE(account.TryPay(price));
  // Each line is compared with the full 15 and passes, then both are subtracted: 15 - 10 - 10 =
  // -5. Callers that must not overdraw have to merge lines of one kind first.
  EXPECT_EQ(account.GetBalance(coin).Value(), -5);
  EXPECT_TRUE(account.TryPay({})) << "an empty price is payable";
}

TEST_F(LootAccountTest, AccountsKeepSeparateKeysAndClearResetsWhatWasUsed) {
  ServiceInventory* inventory = MakeInventory();
  inventory->Receive(coin, 3);
  LootAccount pad("upgrade_node7");
  pad.Receive(coin, 8);
  pad.Receive(gem, 2);

  EXPECT_EQ(PlayerPrefs::GetInt("upgrade_node7coin", -1), 8);
  EXPECT_EQ(inventory->GetAmount(coin), 3);

  pad.Clear();
  EXPECT_EQ(PlayerPrefs::GetInt("upgrade_node7coin", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("upgrade_node7gem", -1), 0);
  EXPECT_EQ(inventory->GetAmount(coin), 3);
}

TEST_F(LootAccountTest, LineWithoutAKindIsRefused) {
  LootAccount account("__inventory_");
  EXPECT_THROW(account.Receive(LootEntry{nullptr, 3}), std::invalid_argument);
  // The null kind sits behind a payable line for 0 coins, so a valid first line does not hide it.
  EXPECT_THROW((void)account.CanPay(std::vector<LootEntry>{{coin, 0}, {nullptr, 1}}), std::invalid_argument);
}

TEST_F(LootAccountTest, InventoryHoldsItsLocatorSlotWhileItLives) {
  ServiceInventory* inventory = MakeInventory();
  EXPECT_EQ(Locator::Resolve<ServiceInventory>(), inventory);
  EXPECT_EQ(inventory->Account().id, "__inventory_");

  engine::Object::DestroyImmediate(inventory->gameObject());
  EXPECT_EQ(Locator::Resolve<ServiceInventory>(), nullptr);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Looting
