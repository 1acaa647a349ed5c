/*
 * Builds a playable shop scene on top of the minion fixture, so that tests can buy upgrades and
 * watch the wallets, price labels and placed towers. Data is made first: window parts, hero
 * levels, tower templates and placed towers are wired through their serialized fields. Build then
 * creates the scope, after which the warehouse is constructed and unlocked and the towers are
 * injected, activated and initialized. Tests make an upgrade with one of the item helpers, pass it
 * to Open and press the buy button. The helpers keep their prices small and fixed so that expected
 * balances are easy to work out.
 */
#pragma once
// The minions' level scene with the shop window, the hero's levels and tower variants, for the shop's
// items, its window and the service buildings' zones.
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

namespace Scripts::UI::Upgrades::Testing {

using Progression::GameProgression;
using TowerDefence::Towers::Tower;

// The minions' level scene with the shop window (two item buttons, two tabs, three bars, a crystal and
// a wood price label), a hero of three speed and three stack levels, and an archer tower variant of
// two levels with two placed towers of it and one of another variant.
class ShopTest : public Minions::Testing::MinionTest {
 protected:
  // The order matters: serialized fields are filled before Build, and whatever needs the container
  // comes after it.
  void SetUp() override {
    MakeWindowParts();
    MakeHeroLevels();
    archer = MakeTowerTemplate("Archer", AddSaveKey("Archer_Tower"));
    Tower* cannon = MakeTowerTemplate("Cannon", AddSaveKey("Cannon_Tower"));
    MakeWarehouse(50, false);
    placed = {Place(archer), Place(archer), Place(cannon)};
    // The buildings list takes the warehouse and the three placed copies, not the templates, so
    // the archer and cannon templates never count as buildings of the level.
    std::vector<engine::Object*> all{warehouse};
    for (Tower* tower : placed) all.push_back(tower);
    ASSERT_TRUE(engine::SetFieldRefs(*buildings, "_buildings", all).Ok());
    Build();
    // Built in the scope, so that its stock is the hero's wood.
    warehouse->Construct(*container);
    ASSERT_TRUE(warehouse->TryUnlockBuilding(true, true));
    for (Tower* tower : placed) {
      // The towers were placed inactive, so each one gets its services before it is switched on,
      // and Initialize runs last on an active, injected tower.
      container->Inject(*tower);
      tower->gameObject()->SetActive(true);
      tower->Initialize();
    }
  }

  void MakeWindowParts() {
    engine::Transform* window = shopWindow->transform();
    buy = engine::CreateUIObject("Buy", window)->AddComponent<engine::Button>();
    title = engine::CreateUIObject("Title", window)->AddComponent<engine::TextLabel>();
    EXPECT_TRUE(engine::SetFieldRef(*shopWindow, "_title", title).Ok());
    crystalPrice = MakePrice(window, Money::ResourceType::Crystals);
    woodPrice = MakePrice(window, Money::ResourceType::Wood);
    std::vector<engine::Object*> bars, items, tabs;
    // The bars, items and tabs are kept as lists in creation order, which is the order the
    // window's fields receive them in.
    for (int i = 0; i < 3; ++i) bars.push_back(engine::CreateUIObject("Bar", window)->AddComponent<UiUpgradeInfoDisplay>());
    for (int i = 0; i < 2; ++i) {
      // The button and image sit on the same object as the component that refers to them, for
      // items and tabs alike, so each pair is found through its own references and not by name.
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
    // Exactly one label per resource type; crystalPrice and woodPrice stay reachable for checks on
    // their text and colour.
    EXPECT_TRUE(engine::SetFieldRefs(*shopWindow, "_resourceDisplays", {crystalPrice, woodPrice}).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*shopWindow, "_upgradeInfoDisplays", bars).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*shopWindow, "_uiUpgradeButtons", items).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*shopWindow, "_tabButtons", tabs).Ok());
  }
  static UiResourceCostDisplay* MakePrice(engine::Transform* window, Money::ResourceType type) {
    engine::GameObject* object = engine::CreateUIObject("Price", window);
    auto* price = object->AddComponent<UiResourceCostDisplay>();
    // The field is read from text, so the enum goes in as its number.
    EXPECT_TRUE(engine::SetField(*price, "_resourceType", std::to_string(static_cast<int>(type))).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*price, "_valueDisplay", object->AddComponent<engine::TextLabel>()).Ok());
    return price;
  }

  void MakeHeroLevels() {
    auto& assets = world.Service<engine::AssetDatabase>();
    auto* config = assets.Add("hero config", std::make_unique<Units::Base::Configs::PlayerConfig>()).Get();
    EXPECT_TRUE(engine::SetFieldRef(*config, "_saveKey", AddSaveKey("Hero")).Ok());
    // Three levels mean two steps up: speed goes 4, 5, 6, which fits the two costs that HeroItem
    // gives.
    EXPECT_TRUE(engine::SetField(*config, "_speedLevels",
                                 R"([{"_maxValue":4,"_defaultValue":4},{"_maxValue":5,"_defaultValue":5},)"
                                 R"({"_maxValue":6,"_defaultValue":6}])")
                    .Ok());
    // The stack sizes 4, 6 and 8 match the speed levels in number, so either kind of hero item
    // runs out of steps after two purchases.
    EXPECT_TRUE(engine::SetFieldRefs(*config, "_idlerInventoryLevels",
                                     {Stack("hero stack 1", 4), Stack("hero stack 2", 6), Stack("hero stack 3", 8)})
                    .Ok());
    // The fixture's hero woke without a config: his levels take this one.
    hero->PlayerData().SetPlayer(hero, config);
  }

  // Two levels; the second costs 15 crystals.
  Tower* MakeTowerTemplate(const std::string& name, Progression::SaveKey* key) {
    auto& assets = world.Service<engine::AssetDatabase>();
    // Each template gets a hidden scene of its own, apart from the towers that Place puts into the
    // level.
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
      // Damage grows with the level, 5 and then 10, while the radius stays at 10, so damage is the
      // value that tells the levels apart.
      EXPECT_TRUE(engine::SetField(*config, "_damageSettings",
                                   "{\"_maxValue\":" + std::to_string(5 * level) + ",\"_defaultValue\":" +
                                       std::to_string(5 * level) + "}")
                      .Ok());
      // Both levels carry the same price in crystals, which are resource type 0.
      EXPECT_TRUE(engine::SetField(*config, "_purchaseData", R"({"_costData":[{"_resourceType":0,"_amount":15}]})").Ok());
      levels.push_back(config);
    }
    engine::GameObject* object = engine::GameObject::CreateInScene(name + " Tower", templates);
    auto* tower = object->AddComponent<Tower>();
    // Key and levels are set on the template before it is copied, so towers placed from one
    // variant share the same progress.
    EXPECT_TRUE(engine::SetFieldRef(*tower, "_saveKey", key).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*tower, "_towerLevels", levels).Ok());
    return tower;
  }
  Tower* Place(Tower* variant) {
    // Copies the template and switches the copy off at once; SetUp activates it after injection.
    Tower* tower = engine::Instantiate(variant);
    tower->gameObject()->SetActive(false);
    return tower;
  }

  // Registers a new asset under the id and returns a pointer that the asset database owns, so
  // callers must not delete it. Costs are a JSON list with one entry per upgrade step.
  template <class T>
  T* Item(const std::string& id, const std::string& costs = "") {
    T* item = world.Service<engine::AssetDatabase>().Add(id, std::make_unique<T>()).Get();
    // Without costs the field keeps its default, as for TowerItem, whose prices sit on the tower
    // configs instead.
    if (!costs.empty()) {
      EXPECT_TRUE(engine::SetField(*item, "_upgradeCosts", costs).Ok());
    }
    return item;
  }
  TowerUpgrade* TowerItem() {
    auto* item = Item<TowerUpgrade>("archer item");
    EXPECT_TRUE(engine::SetFieldRef(*item, "_towerVariant", archer).Ok());
    // Unlocks the variant by the template's key, so the item refers to a tower the player already
    // has.
    GameProgression::SetUnlocked(*archer->SaveKey());
    return item;
  }
  MinionUpgrade* MinionItem() {
    // Two different prices keep the two purchases apart: 12 crystals in the upgrade costs and 8 in
    // the purchase data, so a balance shows which one was charged.
    auto* item = Item<MinionUpgrade>("minion item", R"([{"_costData":[{"_resourceType":0,"_amount":12}]}])");
    EXPECT_TRUE(engine::SetFieldRef(*item, "_minion", minionTemplate).Ok());
    EXPECT_TRUE(engine::SetField(*item, "_purchaseData", R"({"_costData":[{"_resourceType":0,"_amount":8}]})").Ok());
    GameProgression::SetUnlocked(*minionKey);
    return item;
  }
  // The first step costs 6 crystals, the second 5 crystals and 10 wood. Buying both takes 11
  // crystals and 10 wood, and the second step is the one that needs both price labels.
  template <class T>
  T* HeroItem(const std::string& id) {
    return Item<T>(id, R"([{"_costData":[{"_resourceType":0,"_amount":6}]},)"
                       R"({"_costData":[{"_resourceType":0,"_amount":5},{"_resourceType":1,"_amount":10}]}])");
  }

  // The item is the only one in the list and is selected before the window opens, so a test can
  // press buy straight away.
  void Open(Upgrade* item) {
    shopWindow->Setup("Shop", {engine::Ref<Upgrade>(item)}, nullptr);
    shopWindow->SetUpgrade(item, true);
    shopWindow->Open();
  }
  Money::Wallet& Crystals() { return hero->Resources().Crystals(); }
  std::vector<std::string> Pushes() const {
    std::vector<std::string> pushes;
    // rfind with position 0 looks for a match at the very start only, so an event that merely
    // contains Push later on is left out. The order of the events is kept.
    for (const std::string& e : analytics->events)
      if (e.rfind("Push", 0) == 0) pushes.push_back(e);
    return pushes;
  }
  // Reads the label's green channel: red has none, while a white label has full green, so zero
  // means the price is marked as too high.
  static bool Red(const UiResourceCostDisplay* price) { return price->ValueDisplay()->color().g == 0; }

  // The template the archer item refers to, not one of the towers standing in the level.
  Tower* archer = nullptr;
  // Filled by SetUp: the first two are archers, the third is the cannon, which lets a test check
  // that an archer upgrade leaves other variants alone.
  std::vector<Tower*> placed;
  engine::Button* buy = nullptr;
  engine::TextLabel* title = nullptr;
  UiResourceCostDisplay* crystalPrice = nullptr;
  UiResourceCostDisplay* woodPrice = nullptr;
};

}  // namespace Scripts::UI::Upgrades::Testing
