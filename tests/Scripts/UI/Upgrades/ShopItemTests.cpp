// Every kind of shop item bought and levelled up through the shop window's buy button, with its price
// and analytics text; the window's tabs; the tower-level pad.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/Instantiate.h"
#include "Engine/Rendering/Animator.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Units/Tools/Tool.h"
#include "Scripts/Idler/IdlerInventoryConfig.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/TowerDefence/Towers/TowerConfig.h"
#include "Scripts/TowerDefence/Towers/TowerView.h"
#include "Scripts/TowerDefence/Triggers/Callbacks/UpgradeTowerCallback.h"
#include "Scripts/UI/UiResourceCostDisplay.h"
#include "Scripts/UI/Upgrades/MinionUpgrade.h"
#include "Scripts/UI/Upgrades/PlayerLevelUpgrade.h"
#include "Scripts/UI/Upgrades/TowerUpgrade.h"
#include "Scripts/UI/Upgrades/UiUpgradeButton.h"
#include "Scripts/UI/Upgrades/UiUpgradeTabButton.h"
#include "Scripts/UI/Upgrades/UiUpgradeWindow.h"
#include "Scripts/UI/Upgrades/UpgradesPreset.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "tests/Scripts/Minions/MinionFixture.h"

namespace Scripts::UI::Upgrades {
namespace {

using Progression::GameProgression;
using TowerDefence::Towers::Tower;

// The minions' level scene with the shop window (two item buttons, two tabs, three bars, a crystal and
// a wood price label), a hero of three speed and three stack levels, and an archer tower variant of
// two levels with two placed towers of it and one of another variant.
class ShopTest : public Minions::Testing::MinionTest {
 protected:
  void SetUp() override {
    MakeWindowParts();
    MakeHeroLevels();
    archer = MakeTowerTemplate("Archer", AddSaveKey("Archer_Tower"));
    Tower* cannon = MakeTowerTemplate("Cannon", AddSaveKey("Cannon_Tower"));
    MakeWarehouse(50, false);
    placed = {Place(archer), Place(archer), Place(cannon)};
    std::vector<engine::Object*> all{warehouse};
    for (Tower* tower : placed) all.push_back(tower);
    ASSERT_TRUE(engine::SetFieldRefs(*buildings, "_buildings", all).Ok());
    Build();
    // Built in the scope, so that its stock is the hero's wood.
    warehouse->Construct(*container);
    ASSERT_TRUE(warehouse->TryUnlockBuilding(true, true));
    for (Tower* tower : placed) {
      container->Inject(*tower);
      tower->gameObject()->SetActive(true);
      tower->Initialize();
    }
  }

  void MakeWindowParts() {
    engine::Transform* window = shopWindow->transform();
    buy = engine::CreateUIObject("Buy", window)->AddComponent<engine::Button>();
    crystalPrice = MakePrice(window, Money::ResourceType::Crystals);
    woodPrice = MakePrice(window, Money::ResourceType::Wood);
    std::vector<engine::Object*> bars, items, tabs;
    for (int i = 0; i < 3; ++i) bars.push_back(engine::CreateUIObject("Bar", window)->AddComponent<UiUpgradeInfoDisplay>());
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* item = engine::CreateUIObject("Item", window);
      auto* itemButton = item->AddComponent<UiUpgradeButton>();
      EXPECT_TRUE(engine::SetFieldRef(*itemButton, "_button", item->AddComponent<engine::Button>()).Ok());
      EXPECT_TRUE(engine::SetFieldRef(*itemButton, "_background", item->AddComponent<engine::Image>()).Ok());
      items.push_back(itemButton);
      engine::GameObject* tab = engine::CreateUIObject("Tab", window);
      auto* tabButton = tab->AddComponent<UiUpgradeTabButton>();
      EXPECT_TRUE(engine::SetFieldRef(*tabButton, "_button", tab->AddComponent<engine::Button>()).Ok());
      EXPECT_TRUE(engine::SetFieldRef(*tabButton, "_buttonImage", tab->AddComponent<engine::Image>()).Ok());
      tabs.push_back(tabButton);
    }
    EXPECT_TRUE(engine::SetFieldRef(*shopWindow, "_upgradeButton", buy).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*shopWindow, "_resourceDisplays", {crystalPrice, woodPrice}).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*shopWindow, "_upgradeInfoDisplays", bars).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*shopWindow, "_uiUpgradeButtons", items).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*shopWindow, "_tabButtons", tabs).Ok());
  }
  static UiResourceCostDisplay* MakePrice(engine::Transform* window, Money::ResourceType type) {
    engine::GameObject* object = engine::CreateUIObject("Price", window);
    auto* price = object->AddComponent<UiResourceCostDisplay>();
    EXPECT_TRUE(engine::SetField(*price, "_resourceType", std::to_string(static_cast<int>(type))).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*price, "_valueDisplay", object->AddComponent<engine::TextLabel>()).Ok());
    return price;
  }

  void MakeHeroLevels() {
    auto& assets = world.Service<engine::AssetDatabase>();
    auto* config = assets.Add("hero config", std::make_unique<Units::Base::Configs::PlayerConfig>()).Get();
    EXPECT_TRUE(engine::SetFieldRef(*config, "_saveKey", AddSaveKey("Hero")).Ok());
    EXPECT_TRUE(engine::SetField(*config, "_speedLevels",
                                 R"([{"_maxValue":4,"_defaultValue":4},{"_maxValue":5,"_defaultValue":5},)"
                                 R"({"_maxValue":6,"_defaultValue":6}])")
                    .Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*config, "_idlerInventoryLevels",
                                     {Stack("hero stack 1", 4), Stack("hero stack 2", 6), Stack("hero stack 3", 8)})
                    .Ok());
    // The fixture's hero woke without a config: his levels take this one.
    hero->PlayerData().SetPlayer(hero, config);
  }

  // Two levels; the second costs 15 crystals.
  Tower* MakeTowerTemplate(const std::string& name, Progression::SaveKey* key) {
    auto& assets = world.Service<engine::AssetDatabase>();
    engine::Scene* templates = world.CreateHiddenScene(name + " Templates");
    std::vector<engine::Object*> levels;
    for (int level = 1; level <= 2; ++level) {
      auto* config = assets.Add(name + std::to_string(level), std::make_unique<TowerDefence::Towers::TowerConfig>()).Get();
      auto* view = engine::GameObject::CreateInScene(name + " View", templates)->AddComponent<TowerDefence::Towers::TowerView>();
      EXPECT_TRUE(engine::SetFieldRef(*config, "_towerViewTemplate", view).Ok());
      EXPECT_TRUE(engine::SetFieldRef(*config, "_muzzleEffect",
                                      engine::GameObject::CreateInScene("Muzzle", templates)->AddComponent<engine::ParticleSystem>())
                      .Ok());
      EXPECT_TRUE(engine::SetField(*config, "_radiusSettings", R"({"_maxValue":10,"_defaultValue":10})").Ok());
      EXPECT_TRUE(engine::SetField(*config, "_damageSettings",
                                   "{\"_maxValue\":" + std::to_string(5 * level) + ",\"_defaultValue\":" +
                                       std::to_string(5 * level) + "}")
                      .Ok());
      EXPECT_TRUE(engine::SetField(*config, "_purchaseData", R"({"_costData":[{"_resourceType":0,"_amount":15}]})").Ok());
      levels.push_back(config);
    }
    engine::GameObject* object = engine::GameObject::CreateInScene(name + " Tower", templates);
    auto* tower = object->AddComponent<Tower>();
    EXPECT_TRUE(engine::SetFieldRef(*tower, "_saveKey", key).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*tower, "_towerLevels", levels).Ok());
    return tower;
  }
  Tower* Place(Tower* variant) {
    Tower* tower = engine::Instantiate(variant);
    tower->gameObject()->SetActive(false);
    return tower;
  }

  template <class T>
  T* Item(const std::string& id, const std::string& costs = "") {
    T* item = world.Service<engine::AssetDatabase>().Add(id, std::make_unique<T>()).Get();
    if (!costs.empty()) {
      EXPECT_TRUE(engine::SetField(*item, "_upgradeCosts", costs).Ok());
    }
    return item;
  }
  TowerUpgrade* TowerItem() {
    auto* item = Item<TowerUpgrade>("archer item");
    EXPECT_TRUE(engine::SetFieldRef(*item, "_towerVariant", archer).Ok());
    GameProgression::SetUnlocked(*archer->SaveKey());
    return item;
  }
  MinionUpgrade* MinionItem() {
    auto* item = Item<MinionUpgrade>("minion item", R"([{"_costData":[{"_resourceType":0,"_amount":12}]}])");
    EXPECT_TRUE(engine::SetFieldRef(*item, "_minion", minionTemplate).Ok());
    EXPECT_TRUE(engine::SetField(*item, "_purchaseData", R"({"_costData":[{"_resourceType":0,"_amount":8}]})").Ok());
    GameProgression::SetUnlocked(*minionKey);
    return item;
  }
  template <class T>
  T* HeroItem(const std::string& id) {
    return Item<T>(id, R"([{"_costData":[{"_resourceType":0,"_amount":6}]},)"
                       R"({"_costData":[{"_resourceType":0,"_amount":5},{"_resourceType":1,"_amount":10}]}])");
  }

  void Open(Upgrade* item) {
    shopWindow->Setup("Shop", {engine::Ref<Upgrade>(item)}, nullptr);
    shopWindow->SetUpgrade(item, true);
    shopWindow->Open();
  }
  Money::Wallet& Crystals() { return hero->Resources().Crystals(); }
  std::vector<std::string> Pushes() const {
    std::vector<std::string> pushes;
    for (const std::string& e : analytics->events)
      if (e.rfind("Push", 0) == 0) pushes.push_back(e);
    return pushes;
  }
  static bool Red(const UiResourceCostDisplay* price) { return price->ValueDisplay()->color().g == 0; }

  Tower* archer = nullptr;
  std::vector<Tower*> placed;
  engine::Button* buy = nullptr;
  UiResourceCostDisplay* crystalPrice = nullptr;
  UiResourceCostDisplay* woodPrice = nullptr;
};

struct ItemCase {
  const char* kind;
  std::function<Upgrade*(ShopTest&)> make;
  int purchasePrice;  // 0: owned from the start
  int levelPrice;
  std::string purchaseText;
  std::string levelUpText;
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

TEST_P(ShopItemTest, AnUnpaidPressChangesNothingAndAPaidOneActsWithItsText) {
  const ItemCase& c = GetParam();
  Upgrade* item = c.make(*this);
  const int firstPrice = c.purchasePrice > 0 ? c.purchasePrice : c.levelPrice;
  Crystals().Add(firstPrice - 1);
  Open(item);
  EXPECT_EQ(crystalPrice->Value(), firstPrice);
  EXPECT_FALSE(buy->interactable());
  EXPECT_TRUE(Red(crystalPrice));
  shopWindow->PerformUpgrade();
  EXPECT_EQ(Crystals().Value(), firstPrice - 1);
  EXPECT_EQ(c.level(*this), 1);
  EXPECT_EQ(item->Purchased(), c.purchasePrice == 0);
  EXPECT_TRUE(Pushes().empty());

  Crystals().Add(1);
  ASSERT_TRUE(buy->interactable());
  std::vector<std::string> expected;
  if (c.purchasePrice > 0) {
    ASSERT_TRUE(buy->Press());
    EXPECT_TRUE(item->Purchased());
    EXPECT_EQ(c.level(*this), 1);
    expected.push_back("Push " + c.purchaseText + " (log)");
    EXPECT_EQ(Pushes(), expected);
    EXPECT_EQ(crystalPrice->Value(), c.levelPrice) << "now the next level's price";
    Crystals().Add(c.levelPrice);
  }
  ASSERT_TRUE(buy->Press());
  EXPECT_EQ(Crystals().Value(), 0);
  EXPECT_EQ(c.level(*this), 2);
  expected.push_back("Push " + c.levelUpText + " (log)");
  EXPECT_EQ(Pushes(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShopItemTest,
    ::testing::Values(
        ItemCase{"Tower", [](ShopTest& t) { return static_cast<ShopItemTest&>(t).TowerItem(); }, 0, 15, "",
                 "Tower Upgraded: Level 1",
                 [](ShopTest& t) {
                   // Every placed archer follows; the cannon stays.
                   auto& s = static_cast<ShopItemTest&>(t);
                   EXPECT_EQ(s.placed[0]->CurrentLevel(), s.placed[1]->CurrentLevel());
                   EXPECT_EQ(s.placed[2]->CurrentLevel(), 1);
                   return s.placed[0]->CurrentLevel();
                 }},
        ItemCase{"Worker", [](ShopTest& t) { return static_cast<ShopItemTest&>(t).MinionItem(); }, 8, 12,
                 "Minion Purchased: Wood Minion", "Minion Upgraded: Wood Minion Level 1",
                 [](ShopTest& t) {
                   Minions::Minion* minion = nullptr;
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
  shopWindow->SetUpgrade(stack, true);
  shopWindow->Open();
  EXPECT_TRUE(tabs[0]->gameObject()->activeSelf());
  EXPECT_TRUE(tabs[1]->gameObject()->activeSelf());
  EXPECT_EQ(shopWindow->SelectedTabButton(), tabs[0]);
  ASSERT_TRUE(tabs[0]->Button()->Press());
  EXPECT_EQ(shopWindow->CurrentUpgrade(), stack) << "the selected tab's click does nothing";
  ASSERT_TRUE(tabs[1]->Button()->Press());
  EXPECT_EQ(shopWindow->SelectedTabButton(), tabs[1]);
  EXPECT_EQ(shopWindow->CurrentUpgrade(), tower);
  EXPECT_EQ(crystalPrice->Value(), 15);
}

TEST_F(ShopWindowTest, ThePriceFollowsCrystalsAndStockWhileOpen) {
  Upgrade* stack = HeroItem<PlayerInventoryUpgrade>("stack item");
  hero->PlayerData().UpInventoryLevel();  // level 2: the last step costs 5 crystals and 10 wood
  Crystals().Add(5);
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
  Crystals().TrySpend(1);
  EXPECT_FALSE(buy->interactable());
  EXPECT_TRUE(Red(crystalPrice));
  EXPECT_FALSE(Red(woodPrice));
}

TEST_F(ShopTest, TheTowerLevelPadRaisesEveryPlacedTowerOfItsVariantOrOnlyTheStoredLevel) {
  auto* pad = engine::GameObject::Create("Archer Level Pad")->AddComponent<TowerDefence::Triggers::UpgradeTowerCallback>();
  pad->Assign(archer);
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
  pad->Assign(unplaced);
  pad->OnPurchasingCompleted();
  EXPECT_EQ(GameProgression::GetLevel(*unplaced->SaveKey()), 2);
}

}  // namespace
}  // namespace Scripts::UI::Upgrades
