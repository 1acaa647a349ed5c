/*
 * Tests income sources that fill up by the wall clock, together with the window that lists them.
 * The fixture pins the clock at kNow and the tests move it by hand, so elapsed seconds are exact
 * and nothing waits. A card gets its source through Init, keeps its collect time in PlayerPrefs
 * under "CollectTime" plus the source key, and publishes amount, fill and labels when it is
 * refreshed. Collecting pays into the fixture's inventory and moves the stored time forward.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "Engine/Platform/WallClock.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "ZorrelCommons/Runtime/Looting/ServiceInventory.h"
#include "ZorrelCommons/Runtime/PassiveIncome/ModelPassiveIncome.h"
#include "ZorrelCommons/Runtime/PassiveIncome/ModelPassiveIncomeCard.h"
#include "../Looting/LootingFixture.h"

namespace ZorrelCommons::Runtime::PassiveIncome {
namespace {

using engine::PlayerPrefs;
using engine::WallClock;

constexpr int64_t kNow = 1'700'000'000;

class PassiveIncomeTest : public Looting::LootingFixture {
 protected:
  // The clock is pinned and the card type registered here, before a test body can create a card
  // that depends on either.
  PassiveIncomeTest() : coin(MakeKind("coin")), inventory(MakeInventory()) {
    world.Service<engine::TypeRegistry>().Component<ModelPassiveIncomeCard>("ModelPassiveIncomeCard");
    WallClock::SetFixed(kNow);
  }

  // The key also serves as the title. With minGet left at 0 there is no lower bound on the offer,
  // and the state defaults to Completed, the one the window refreshes every frame.
  PassiveIncomeData Source(const std::string& key, int perSecond, int capacity, int minGet = 0,
                           PassiveIncomeEntryState state = PassiveIncomeEntryState::Completed) {
    PassiveIncomeData data;
    data.saveKey = key;
    data.title = key;
    data.currencyDefinition = coin;
    data.incomePerSecond = perSecond;
    data.capacity = capacity;
    data.minGet = minGet;
    data.state = state;
    return data;
  }

  // Counting starts here, not at the first Refresh: a test that makes the card, advances 40
  // seconds and then refreshes sees 40. Any stored collect time must therefore be set before this
  // call.
  ModelPassiveIncomeCard* Card(const PassiveIncomeData& data) {
    auto* card = engine::GameObject::Create("Card")->AddComponent<ModelPassiveIncomeCard>();
    card->Init(data);
    return card;
  }

  Looting::LootableDefinition* coin;
  Looting::ServiceInventory* inventory;
};

TEST_F(PassiveIncomeTest, ANewSourceStartsEmptyAndStoresTheTimeItWasFirstSeen) {
  ModelPassiveIncomeCard* card = Card(Source("mine", 2, 100));
  card->Refresh();
  EXPECT_EQ(card->LabelAccumulations().Value(), "0");
  EXPECT_EQ(PlayerPrefs::GetInt("CollectTimemine", 0), static_cast<int>(kNow));
}

// Each row stores a collect time in the past and expects rate times elapsed, held between 0 and
// the capacity. Percentages round up: 33 of 90 is 36.7 and shows 37%, while 0.6f lies just above
// 0.6, so 60 of 100 shows 61%.
TEST_F(PassiveIncomeTest, AccumulatesByTheClockUpToTheCapacity) {
  struct Case {
    int perSecond, capacity;
    int64_t elapsed;
    const char* amount;
    float fill;
    const char* label;
  };
  const Case cases[] = {
      {2, 100, 30, "60", 0.6f, "61%"},  // single-precision rounding shows
      {1, 100, 50, "50", 0.5f, "50%"},
      {1, 90, 33, "33", 33.0f / 90.0f, "37%"},
      {2, 100, 300, "100", 1.0f, "100%"},
      {2, 100, -500, "0", 0.0f, "0%"},              // the clock set back
      {INT_MAX, INT_MAX, 3'000'000'000, "2147483647", 1.0f, "100%"},  // would leave 32 bits
      {5, 0, 60, "0", 0.0f, "0%"},                  // no capacity: no NaN
  };
  for (const Case& c : cases) {
    const std::string key = "s" + std::to_string(c.perSecond) + "_" + std::to_string(c.elapsed);
    // The cast holds for the longest row too: 1,700,000,000 - 3,000,000,000 = -1,300,000,000 fits
    // 32 bits. A negative stored time must still count as a time.
    PlayerPrefs::SetInt("CollectTime" + key, static_cast<int>(kNow - c.elapsed));
    ModelPassiveIncomeCard* card = Card(Source(key, c.perSecond, c.capacity));
    card->Refresh();
    EXPECT_EQ(card->LabelAccumulations().Value(), c.amount) << key;
    EXPECT_FLOAT_EQ(card->FillProgress().Value(), c.fill) << key;
    EXPECT_EQ(card->LabelFillProgress().Value(), c.label) << key;
  }
}

TEST_F(PassiveIncomeTest, CollectPaysWhatAccumulatedEvenBelowTheOfferAndRestartsTheCount) {
  // A minGet of 50 against 40 accumulated turns CanCollect off, yet invoking the channel still
  // pays the 40. CanCollect is a hint for the view, not a guard inside the collect.
  ModelPassiveIncomeCard* card = Card(Source("farm", 1, 100, 50));
  WallClock::Advance(40);
  card->Refresh();
  EXPECT_FALSE(card->CanCollect().Value());

  card->ChannelCollect().Invoke();
  EXPECT_EQ(inventory->GetAmount(coin), 40);
  EXPECT_EQ(PlayerPrefs::GetInt("CollectTimefarm", 0), static_cast<int>(kNow + 40));
  EXPECT_EQ(card->LabelAccumulations().Value(), "0");

  // The stored time is now kNow + 40 and the clock reads kNow - 960, so elapsed is -1000. It must
  // count as zero, or the collect would take coins away.
  WallClock::Advance(-1000);
  card->ChannelCollect().Invoke();
  EXPECT_EQ(inventory->GetAmount(coin), 40) << "a clock set back pays nothing";
}

TEST_F(PassiveIncomeTest, WithoutAWalletNothingIsCollectedAndTheCountGoesOn) {
  // Destroyed at once, so that the collect finds no inventory. The stored time must then stay put:
  // 20 seconds at 1 a second are still there afterwards.
  engine::Object::DestroyImmediate(inventory->gameObject());
  ModelPassiveIncomeCard* card = Card(Source("farm", 1, 100));
  WallClock::Advance(20);
  engine::LogCapture log;
  card->ChannelCollect().Invoke();
  EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Error, "no ServiceInventory"));
  EXPECT_EQ(card->ComputeAccumulations(), 20);
}

TEST_F(PassiveIncomeTest, TheWindowMakesItsCardsAndRefreshesOnlyWhileOpen) {
  engine::GameObject* cardRoot = world.Service<engine::AssetDatabase>().CreateTemplate("card", "Card");
  auto* window = engine::GameObject::Create("Window")->AddComponent<ModelPassiveIncome>();
  window->cardTemplate = cardRoot->AddComponent<ModelPassiveIncomeCard>();
  window->group = engine::GameObject::Create("List")->transform();
  // The data must be in place before the first Tick, which is when the window makes one card per
  // entry, in this order.
  window->data = {Source("a", 1, 100), Source("b", 1, 100, 0, PassiveIncomeEntryState::Current)};
  world.Tick(0.016f);
  ASSERT_EQ(window->Cards().size(), 2u);
  ModelPassiveIncomeCard* completed = window->Cards()[0].Get();
  ModelPassiveIncomeCard* current = window->Cards()[1].Get();
  EXPECT_EQ(completed->transform()->parent(), window->group.Get());
  EXPECT_TRUE(current->Current().Value());

  WallClock::Advance(10);
  world.Tick(0.016f);
  EXPECT_EQ(completed->LabelAccumulations().Value(), "") << "hidden: nothing refreshes";

  // Showing refreshes both cards at once, without a Tick, and the 10 seconds spent hidden are
  // counted.
  window->ChannelShow().Invoke();
  EXPECT_TRUE(window->Visible().Value());
  EXPECT_EQ(completed->LabelAccumulations().Value(), "10");
  EXPECT_EQ(current->LabelAccumulations().Value(), "10");
  // The current card has also earned 15 by now, but its label stays at 10 because the per-frame
  // refresh passes it by.
  WallClock::Advance(5);
  world.Tick(0.016f);
  EXPECT_EQ(completed->LabelAccumulations().Value(), "15") << "completed cards refresh every frame";
  EXPECT_EQ(current->LabelAccumulations().Value(), "10");

  window->ChannelClose().Invoke();
  EXPECT_FALSE(window->Visible().Value());
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::PassiveIncome
