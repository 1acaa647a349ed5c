// Every kind of shop item bought and levelled up through the shop window's buy button, with its price
// and analytics text; the window's tabs and prices; the tower-level pad.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Scripts/TowerDefence/Triggers/Callbacks/UpgradeTowerCallback.h"
#include "tests/Scripts/UI/Upgrades/ShopFixture.h"

namespace Scripts::UI::Upgrades {
namespace {

using Progression::GameProgression;
using Testing::ShopTest;
using TowerDefence::Towers::Tower;

// One row of the table. Its functions take the base ShopTest because ShopItemTest needs this type
// complete as its parameter; each row casts the reference down, which holds because the test body
// passes its own fixture.
struct ItemCase {
  // Becomes the suffix of the generated test name, so it must be unique in the table and made of
  // characters GoogleTest allows in names.
  const char* kind;
  std::function<Upgrade*(ShopTest&)> make;
  int purchasePrice;  // 0: owned from the start
  // Price of the step from level 1 to level 2, the only step the table's test takes.
  int levelPrice;
  std::string purchaseText;
  std::string levelUpText;
  // Must read 1 before the level-up, even for an item not yet bought, and 2 after it.
  std::function<int(ShopTest&)> level;
};

class ShopItemTest : public ShopTest, public ::testing::WithParamInterface<ItemCase> {
 public:
  // Public for the table.
  using ShopTest::HeroItem;
  using ShopTest::MinionItem;
  using ShopTest::TowerItem;
  using ShopTest::hero;
  using ShopTest::placed;
  using ShopTest::Minions;
};

// Takes one item from a wallet one crystal short, through the purchase if it has one, to level 2.
// The worker gets 7 crystals and is refused, gets 1 more and is bought for 8, then gets 12 and is
// levelled up, ending at 0. The tower starts with 14 and goes straight to its level-up at 15.
TEST_P(ShopItemTest, AnUnpaidPressChangesNothingAndAPaidOneActsWithItsText) {
  const ItemCase& c = GetParam();
  Upgrade* item = c.make(*this);
  const int firstPrice = c.purchasePrice > 0 ? c.purchasePrice : c.levelPrice;
  Crystals().Add(firstPrice - 1);
  Open(item);
  EXPECT_EQ(crystalPrice->Value(), firstPrice);
  EXPECT_FALSE(buy->interactable());
  EXPECT_TRUE(Red(crystalPrice));
  // Called directly because the button is not interactable, so this checks that the window itself
  // refuses an unpaid upgrade and not just that the button is greyed out.
  shopWindow->PerformUpgrade();
  EXPECT_EQ(Crystals().Value(), firstPrice - 1);
  EXPECT_EQ(c.level(*this), 1);
  EXPECT_EQ(item->Purchased(), c.purchasePrice == 0);
  EXPECT_TRUE(Pushes().empty());

  // The window is not reopened or set up again: the change in the wallet alone has to enable the
  // button.
  Crystals().Add(1);
  ASSERT_TRUE(buy->interactable());
  std::vector<std::string> expected;
  if (c.purchasePrice > 0) {
    ASSERT_TRUE(buy->Press());
    EXPECT_TRUE(item->Purchased());
    // Buying does not count as a level; the item stays at 1 until the second press.
    EXPECT_EQ(c.level(*this), 1);
    expected.push_back("Push " + c.purchaseText + " (log)");
    EXPECT_EQ(Pushes(), expected);
    EXPECT_EQ(crystalPrice->Value(), c.levelPrice) << "now the next level's price";
    // The purchase used up the whole wallet, so adding exactly the level price makes the final
    // balance of 0 prove that both prices were charged in full and once.
    Crystals().Add(c.levelPrice);
  }
  ASSERT_TRUE(buy->Press());
  EXPECT_EQ(Crystals().Value(), 0);
  EXPECT_EQ(c.level(*this), 2);
  // The list keeps growing, so a bought item must end with two pushes in order and an item owned
  // from the start with just one.
  expected.push_back("Push " + c.levelUpText + " (log)");
  EXPECT_EQ(Pushes(), expected);
}

// In these rows the number in the level-up text is one below the level read afterwards: "Level 1"
// is reported when the level function returns 2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShopItemTest,
    ::testing::Values(
        ItemCase{"Tower", [](ShopTest& t) { return static_cast<ShopItemTest&>(t).TowerItem(); }, 0, 15, "",
                 "Tower Upgraded: Level 1",
                 [](ShopTest& t) {
                   // Every placed archer follows; the cannon stays.
                   auto& s = static_cast<ShopItemTest&>(t);
                   // These expectations run whenever the level is read, so the two archers are
                   // compared before the level-up as well as after it.
                   EXPECT_EQ(s.placed[0]->CurrentLevel(), s.placed[1]->CurrentLevel());
                   EXPECT_EQ(s.placed[2]->CurrentLevel(), 1);
                   return s.placed[0]->CurrentLevel();
                 }},
        ItemCase{"Worker", [](ShopTest& t) { return static_cast<ShopItemTest&>(t).MinionItem(); }, 8, 12,
                 "Minion Purchased: Wood Minion", "Minion Upgraded: Wood Minion Level 1",
                 [](ShopTest& t) {
                   Minions::Minion* minion = nullptr;
                   // Before the purchase no wood minion is found and the fallback of 1 satisfies
                   // the early checks. The last check wants 2, which only a minion that was found
                   // can give.
                   return static_cast<ShopItemTest&>(t).Minions().TryGetMinion(Money::ResourceType::Wood, minion)
                              ? minion->CurrentLevelId()
                              : 1;
                 }},
        ItemCase{"HeroStack",
                 [](ShopTest& t) { return static_cast<ShopItemTest&>(t).HeroItem<PlayerInventoryUpgrade>("stack item"); },
                 0, 6, "", "Player Stack Upgraded: Level 1",
                 [](ShopTest& t) { return static_cast<ShopItemTest&>(t).hero->PlayerData().CurrentInventoryLevel(); }},
        ItemCase{"HeroSpeed",
                 [](ShopTest& t) { return static_cast<ShopItemTest&>(t).HeroItem<PlayerSpeedShopUpgrade>("speed item"); },
                 0, 6, "", "Player Speed Upgraded: Level 1",
                 [](ShopTest& t) { return static_cast<ShopItemTest&>(t).hero->PlayerData().CurrentSpeedLevel(); }}),
    [](const ::testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.kind); });

class ShopWindowTest : public ShopTest {};

// Sets the same window up twice, first with one preset and then with two, and follows the
// selection through the tab buttons. The tab pointers are taken once, before either setup, so the
// test also relies on the window reusing the same button objects.
TEST_F(ShopWindowTest, TwoPresetsShowTwoTabsTheFirstSelectedAndAnotherTabSelectsItsFirstItem) {
  auto& assets = world.Service<engine::AssetDatabase>();
  auto* hero = assets.Add("hero tab", std::make_unique<UpgradesPreset>()).Get();
  auto* towers = assets.Add("tower tab", std::make_unique<UpgradesPreset>()).Get();
  Upgrade* stack = HeroItem<PlayerInventoryUpgrade>("stack item");
  Upgrade* speed = HeroItem<PlayerSpeedShopUpgrade>("speed item");
  Upgrade* tower = TowerItem();
  ASSERT_TRUE(engine::SetField(*hero, "_title", "Hero").Ok());
  ASSERT_TRUE(engine::SetFieldRefs(*hero, "_upgrades", {stack, speed}).Ok());
  ASSERT_TRUE(engine::SetField(*towers, "_title", "Towers").Ok());
  ASSERT_TRUE(engine::SetFieldRefs(*towers, "_upgrades", {tower}).Ok());
  const std::vector<UiUpgradeTabButton*> tabs = shopWindow->TabButtons();

  shopWindow->Setup({engine::Ref<UpgradesPreset>(hero)}, nullptr);
  EXPECT_FALSE(tabs[0]->gameObject()->activeSelf()) << "one preset: its title, no tabs";
  EXPECT_FALSE(tabs[1]->gameObject()->activeSelf());

  shopWindow->Setup({engine::Ref<UpgradesPreset>(hero), engine::Ref<UpgradesPreset>(towers)}, nullptr);
  // The item is chosen before the window opens, and the first tab must come up selected because
  // its preset holds that item.
  shopWindow->SetUpgrade(stack, true);
  shopWindow->Open();
  EXPECT_TRUE(tabs[0]->gameObject()->activeSelf());
  EXPECT_TRUE(tabs[1]->gameObject()->activeSelf());
  EXPECT_EQ(shopWindow->SelectedTabButton(), tabs[0]);
  // The press itself is accepted, since the tab stays interactable; it is the selection that must
  // not move.
  ASSERT_TRUE(tabs[0]->Button()->Press());
  EXPECT_EQ(shopWindow->CurrentUpgrade(), stack) << "the selected tab's click does nothing";
  ASSERT_TRUE(tabs[1]->Button()->Press());
  EXPECT_EQ(shopWindow->SelectedTabButton(), tabs[1]);
  // The tower is the only entry in the second preset, hence its first item, and the price label
  // must switch to its 15 crystals at the same time.
  EXPECT_EQ(shopWindow->CurrentUpgrade(), tower);
  EXPECT_EQ(crystalPrice->Value(), 15);
}

// Uses a price in two resources to show that the button needs both, while each label turns red for
// its own shortage only.
TEST_F(ShopWindowTest, ThePriceFollowsCrystalsAndStockWhileOpen) {
  Upgrade* stack = HeroItem<PlayerInventoryUpgrade>("stack item");
  hero->PlayerData().UpInventoryLevel();  // level 2: the last step costs 5 crystals and 10 wood
  Crystals().Add(5);
  // Both amounts match the price exactly, so this also pins the boundary: having just enough
  // counts as affordable.
  warehouse->Resource()->SetCurrentValue(10);
  Open(stack);
  EXPECT_EQ(woodPrice->Value(), 10);
  EXPECT_TRUE(buy->interactable());
  EXPECT_FALSE(Red(woodPrice));

  warehouse->Resource()->SetCurrentValue(9);  // a theft while the window is open
  EXPECT_FALSE(buy->interactable());
  EXPECT_TRUE(Red(woodPrice));
  EXPECT_FALSE(Red(crystalPrice));
  warehouse->Resource()->SetCurrentValue(10);
  EXPECT_TRUE(buy->interactable());
  // Leaves 4 of the 5 crystals needed while the wood is back at 10, the mirror image of the theft
  // above.
  Crystals().TrySpend(1);
  EXPECT_FALSE(buy->interactable());
  EXPECT_TRUE(Red(crystalPrice));
  EXPECT_FALSE(Red(woodPrice));
}

// Drives the pad by calling its completion directly, so no crystals are involved. The stored level
// and the towers already standing are checked separately, because the pad has to raise both.
TEST_F(ShopTest, TheTowerLevelPadRaisesEveryPlacedTowerOfItsVariantOrOnlyTheStoredLevel) {
  auto* pad = engine::GameObject::Create("Archer Level Pad")->AddComponent<TowerDefence::Triggers::UpgradeTowerCallback>();
  pad->Assign(archer);
  // The pad is put together by hand here, so it is given the resolver explicitly before it is
  // first used.
  pad->SetObjectResolver(container.get());
  ASSERT_TRUE(pad->CanComplete());
  pad->OnPurchasingCompleted();
  EXPECT_EQ(GameProgression::GetLevel(*archer->SaveKey()), 2);
  EXPECT_EQ(placed[0]->CurrentLevel(), 2);
  EXPECT_EQ(placed[1]->CurrentLevel(), 2);
  EXPECT_EQ(placed[2]->CurrentLevel(), 1) << "another variant";
  EXPECT_FALSE(pad->CanComplete()) << "the last level takes nothing";

  // A variant with no tower placed still has its stored level raised.
  Tower* unplaced = MakeTowerTemplate("Mortar", AddSaveKey("Mortar_Tower"));
  // The same pad is pointed at another tower. It had nothing left to raise for the archer, yet the
  // mortar has its own save key and still goes from 1 to 2.
  pad->Assign(unplaced);
  pad->OnPurchasingCompleted();
  EXPECT_EQ(GameProgression::GetLevel(*unplaced->SaveKey()), 2);
}

}  // namespace
}  // namespace Scripts::UI::Upgrades
