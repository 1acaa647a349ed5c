// The storage upgrade of a warehouse and a mine: the floating button shown by the building, the
// popup's card, its price following the wallets, and a level-up that is paid before it acts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/Instantiate.h"
#include "Engine/Platform/VibratorBridge.h"
#include "Scripts/Buildings/Mines/Mine.h"
#include "Scripts/Buildings/Mines/MineView.h"
#include "Scripts/Buildings/UI/UiResourceContainerUpgradeInfoDisplay.h"
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerButton.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Buildings/Warehouses/WarehouseView.h"
#include "Scripts/UI/UiPlayerResources.h"
#include "Scripts/UI/Upgrades/UpgradesCanvas.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "tests/Scripts/Levels/LevelFlowFixture.h"

namespace Scripts::Buildings::UI {
namespace {

using Core::Services::InputService::Interfaces::InputBlocker;
using Progression::GameProgression;

// A game scope with the popup (one card: level, description, button, a crystal and a wood price
// label), the upgrades canvas and a button template; stores built from the shipped views.
class StorageUpgradeTest : public Levels::Testing::LevelFlowTest {
 protected:
  void SetUp() override {
    // The stores' view and item templates are named by id in the JSON below and come from the
    // shipped content, so the root is set before a store is made.
    world.Service<engine::AssetDatabase>().SetRoot(ZORREL_CONTENT_DIR);
    // Gives the upgrade a haptic setting, so that a paid level-up leaves a call that Vibrations
    // can count.
    SetSetting("_hapticSettings", R"({"_onUpgrade":2})");
    engine::GameObject* popupObject = storagePopup->gameObject();
    auto* cardObject = engine::CreateUIObject("Card", popupObject->transform());
    card = cardObject->AddComponent<UiResourceContainerUpgradeInfoDisplay>();
    level = engine::CreateUIObject("Level", cardObject->transform())->AddComponent<engine::TextLabel>();
    description = engine::CreateUIObject("Description", cardObject->transform())->AddComponent<engine::TextLabel>();
    upgrade = engine::CreateUIObject("Upgrade", cardObject->transform())->AddComponent<engine::Button>();
    crystalPrice = MakePrice(cardObject, Money::ResourceType::Crystals);
    woodPrice = MakePrice(cardObject, Money::ResourceType::Wood);
    ASSERT_TRUE(engine::SetFieldRef(*card, "_upgradeLevel", level).Ok());
    ASSERT_TRUE(engine::SetFieldRef(*card, "_upgradeDescription", description).Ok());
    ASSERT_TRUE(engine::SetFieldRef(*card, "_upgradeButton", upgrade).Ok());
    // The card gets one label per currency, and a label whose currency is not in the current price
    // is hidden. The first warehouse upgrade therefore shows crystals alone, and the second shows
    // both.
    ASSERT_TRUE(engine::SetFieldRefs(*card, "_costDisplays", {crystalPrice, woodPrice}).Ok());
    closeButton = engine::CreateUIObject("Close", popupObject->transform())->AddComponent<engine::Button>();
    ASSERT_TRUE(engine::SetFieldRef(*storagePopup, "_closeButton", closeButton).Ok());
    ASSERT_TRUE(engine::SetFieldRefs(*storagePopup, "_upgradeInfoDisplays", {card}).Ok());

    canvas = engine::CreateUIObject("Upgrades Canvas")->AddComponent<Scripts::UI::Upgrades::UpgradesCanvas>();
    // The template lives in a hidden scene, apart from the buttons that the stores show on the
    // canvas.
    engine::GameObject* templateObject =
        engine::GameObject::CreateInScene("Button Template", world.CreateHiddenScene("Button Templates"));
    auto* templateButton = templateObject->AddComponent<engine::Button>();
    buttonTemplate = templateObject->AddComponent<UiUpgradeResourceContainerButton>();
    // [next] stands twice in the text so that the tests notice if just its first occurrence is
    // replaced: "20 to 40, then 40".
    ASSERT_TRUE(engine::SetField(*buttonTemplate, "_upgradeDescription", "[current] to [next], then [next]").Ok());
    ASSERT_TRUE(engine::SetFieldRef(*buttonTemplate, "_button", templateButton).Ok());
    // The scope is built last, because RegisterMore hands it the canvas, which has to exist by
    // then.
    Build();
  }
  void RegisterMore(engine::ContainerBuilder& builder) override {
    builder.RegisterInstance(canvas);
    builder.RegisterInstance(std::make_shared<Scripts::UI::UiPlayerResources>(nullptr, nullptr, nullptr, nullptr));
  }

  static Scripts::UI::UiResourceCostDisplay* MakePrice(engine::GameObject* card, Money::ResourceType type) {
    engine::GameObject* object = engine::CreateUIObject("Price", card->transform());
    auto* price = object->AddComponent<Scripts::UI::UiResourceCostDisplay>();
    auto* text = object->AddComponent<engine::TextLabel>();
    // Enum fields are set through their number written as text, the same form the JSON prices use
    // for _resourceType.
    EXPECT_TRUE(engine::SetField(*price, "_resourceType", std::to_string(static_cast<int>(type))).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*price, "_valueDisplay", text).Ok());
    return price;
  }

  // Levels of these capacities; level i + 1 costs the prices of row i.
  template <class Config>
  std::vector<engine::Object*> Levels(const std::string& id, const std::vector<int>& capacities,
                                      const std::vector<std::string>& costs,
                                      const std::vector<std::pair<const char*, std::string>>& more) {
    // The loop runs over the capacities and reads costs at the same index, so costs needs at least
    // as many rows. For the wood warehouse, index 1 gives level 2 a capacity of 40 and a price of
    // 25 crystals.
    std::vector<engine::Object*> levels;
    for (size_t i = 0; i < capacities.size(); ++i) {
      // The index is appended to the id, giving "wood.0", "wood.1" and so on, so the configs of
      // one store do not share a name.
      auto* config = world.Service<engine::AssetDatabase>().Add(id + std::to_string(i), std::make_unique<Config>()).Get();
      EXPECT_TRUE(engine::SetField(*config, "_resourceSettings",
                                   "{\"_maxValue\":" + std::to_string(capacities[i]) + ",\"_defaultValue\":0}")
                      .Ok());
      // A row may hold several prices separated by commas, since it is pasted between the brackets
      // of the list. The empty row of the first level becomes an empty list, as that level is not
      // bought here.
      EXPECT_TRUE(engine::SetField(*config, "_upgradeCost", "{\"_costData\":[" + costs[i] + "]}").Ok());
      // These extra fields are the same for each level, such as the view template.
      for (const auto& [field, json] : more) EXPECT_TRUE(engine::SetField(*config, field, json).Ok()) << field;
      levels.push_back(config);
    }
    return levels;
  }

  // Built as the building's pad would build it, inside the scope.
  template <class Store>
  Store* Make(const char* name, const char* key, int resourceType, const char* levelsField,
              const std::vector<engine::Object*>& levels) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // Inactive while the fields are filled in, so that the store does not become active without
    // its key, levels or button template.
    object->SetActive(false);
    auto* store = object->AddComponent<Store>();
    EXPECT_TRUE(engine::SetField(*store, "_resourceType", std::to_string(resourceType)).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*store, "_saveKey", AddSaveKey(key)).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*store, levelsField, levels).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*store, "_upgradeButtonTemplate", buttonTemplate).Ok());
    object->SetActive(true);
    // Construct comes before the unlock, so that the store has the scope's services when it is
    // built and its upgrade button is made.
    store->Construct(*container);
    EXPECT_TRUE(store->TryUnlockBuilding(true, true));
    Tick();
    return store;
  }
  Warehouses::Warehouse* MakeWarehouse() {
    // Type 1 is wood, the store's own resource, and type 0 in the prices is crystals, as the two
    // price labels in the tests show. The last level costs both, so paying for it takes wood out
    // of the warehouse that is being raised.
    return Make<Warehouses::Warehouse>(
        "Wood Warehouse", "Wood_Warehouse", 1, "_warehouseLevels",
        Levels<Warehouses::WarehouseConfig>("wood.", {20, 40, 60},
                                            {"", R"({"_resourceType":0,"_amount":25})",
                                             R"({"_resourceType":0,"_amount":30},{"_resourceType":1,"_amount":10})"},
                                            {{"_viewTemplate", R"({"template":"template.view.warehouse.wood"})"}}));
  }
  Mines::Mine* MakeMine() {
    // Two levels, so a single upgrade reaches the top; its price is 30 crystals and none of the
    // mine's own resource.
    return Make<Mines::Mine>("Gold Mine", "Gold_Mine", 2, "_mineLevels",
                             Levels<Mines::MineConfig>("gold.", {10, 30}, {"", R"({"_resourceType":0,"_amount":30})"},
                                                       {{"_cooldown", "1"},
                                                        {"_viewTemplate", R"({"template":"template.view.mine.gold"})"},
                                                        {"_miningItem", R"({"template":"template.item.gold"})"}}));
  }

  std::vector<std::string> Pushes() const {
    std::vector<std::string> pushes;
    // Searching backwards from position 0 can match just at the start, so this is a test for the
    // prefix "Push" and leaves out events that have the word further on.
    for (const std::string& e : analytics->events)
      if (e.rfind("Push", 0) == 0) pushes.push_back(e);
    return pushes;
  }
  // Red means a green channel of exactly 0, so the check relies on the normal text colour having
  // some green in it.
  static bool Red(const Scripts::UI::UiResourceCostDisplay* price) { return price->ValueDisplay()->color().g == 0; }
  // Looks at the object's own active flag, not at whether its parents are active too.
  static bool Shown(const engine::Component* c) { return c->gameObject()->activeSelf(); }
  // Counts the calls so far; the tests compare the counts before and after an action, so earlier
  // vibrations do not matter.
  size_t Vibrations() const { return engine::VibratorBridge::Current().CallTexts().size(); }
  void WalkHeroTo(const engine::Vector3& position) {
    hero->transform()->SetPosition(position);
    // The button looks at the distance as time passes, not at the move itself, so the world has to
    // run on before a check.
    Tick(2);
  }

  Scripts::UI::Upgrades::UpgradesCanvas* canvas = nullptr;
  UiUpgradeResourceContainerButton* buttonTemplate = nullptr;
  UiResourceContainerUpgradeInfoDisplay* card = nullptr;
  engine::TextLabel* level = nullptr;
  engine::TextLabel* description = nullptr;
  engine::Button* upgrade = nullptr;
  engine::Button* closeButton = nullptr;
  Scripts::UI::UiResourceCostDisplay* crystalPrice = nullptr;
  Scripts::UI::UiResourceCostDisplay* woodPrice = nullptr;
};

TEST_F(StorageUpgradeTest, AWarehouseIsRaisedLevelByLevelPaidFirstAndReportedByTheLevelReached) {
  Warehouses::Warehouse* warehouse = MakeWarehouse();
  UiUpgradeResourceContainerButton* button = warehouse->UpgradeButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->transform()->parent(), canvas->transform());
  EXPECT_FALSE(Shown(button)) << "starts hidden";
  // Five short of the 25 for level 2, so the card opens with an upgrade that cannot be paid yet.
  hero->Resources().Crystals().Add(20);

  WalkHeroTo(warehouse->transform()->position() + engine::Vector3{3, 0, 0});
  ASSERT_TRUE(Shown(button)) << "within 4 m";
  ASSERT_TRUE(button->Button()->Press());
  EXPECT_TRUE(storagePopup->IsOpened());
  EXPECT_TRUE(input->IsBlocked(InputBlocker::StoragePopup));
  EXPECT_FALSE(button->IsButtonEnabled());
  EXPECT_EQ(level->text(), "Lvl. 1");
  EXPECT_EQ(description->text(), "20 to 40, then 40");
  EXPECT_EQ(crystalPrice->Value(), 25);
  EXPECT_TRUE(Shown(crystalPrice));
  EXPECT_FALSE(Shown(woodPrice)) << "not part of this price";
  EXPECT_FALSE(upgrade->interactable());
  EXPECT_TRUE(Red(crystalPrice));

  // A press that cannot be paid changes nothing and reports nothing.
  const size_t vibrations = Vibrations();
  // The button is off at this point, so the handler is called directly: it has to check the price
  // itself and not rely on the button.
  card->OnUpgradePerform();
  EXPECT_EQ(warehouse->GetCurrentLevel(), 1);
  EXPECT_EQ(hero->Resources().Crystals().Value(), 20);
  EXPECT_TRUE(Pushes().empty());
  EXPECT_EQ(Vibrations(), vibrations);

  hero->Resources().Crystals().Add(5);  // every crystal change re-checks the card
  EXPECT_TRUE(upgrade->interactable());
  EXPECT_FALSE(Red(crystalPrice));
  ASSERT_TRUE(upgrade->Press());
  EXPECT_EQ(warehouse->GetCurrentLevel(), 2);
  // The level is already stored here, though the test has not asked for a save.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Wood_Warehouse_Level"), 2);
  EXPECT_EQ(warehouse->Resource()->MaxValue(), 40);
  // 20 + 5 - 25 = 0, so the price was taken once.
  EXPECT_EQ(hero->Resources().Crystals().Value(), 0);
  EXPECT_EQ(Pushes(), std::vector<std::string>{"Push Wood Warehouse Level 2 (log)"});
  EXPECT_GT(Vibrations(), vibrations) << "the upgrade pulse";
  // The card now offers the last level: 30 crystals and 10 wood.
  EXPECT_EQ(level->text(), "Lvl. 2");
  EXPECT_EQ(description->text(), "40 to 60, then 60");
  EXPECT_EQ(woodPrice->Value(), 10);
  EXPECT_TRUE(Shown(woodPrice));

  hero->Resources().Crystals().Add(30);
  // Exactly the wood price of 10: being able to pay means having at least the price, not more than
  // it.
  warehouse->Resource()->SetCurrentValue(10);
  EXPECT_TRUE(upgrade->interactable());
  warehouse->Resource()->SetCurrentValue(9);  // a theft: the stock change turns it off at once
  EXPECT_FALSE(upgrade->interactable());
  EXPECT_TRUE(Red(woodPrice));
  // Each label is coloured by its own currency, so the 30 crystals stay unmarked while the wood
  // falls short.
  EXPECT_FALSE(Red(crystalPrice));
  warehouse->Resource()->SetCurrentValue(12);
  ASSERT_TRUE(upgrade->Press());
  EXPECT_EQ(warehouse->GetCurrentLevel(), 3);
  // 12 - 10 = 2. The stored stock must match this as well, or a reload would give the paid wood
  // back along with the new level.
  EXPECT_EQ(warehouse->Resource()->CurrentValue(), 2) << "the wood is paid from its own stock";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Wood_Warehouse_Received"), 2) << "stored with the level";
  EXPECT_EQ(Pushes().back(), "Push Wood Warehouse Level 3 (log)");

  // At the top: open, without description or price, and closing does not bring the button back.
  EXPECT_TRUE(storagePopup->IsOpened());
  EXPECT_EQ(level->text(), "Max Lvl.");
  EXPECT_EQ(description->text(), "");
  EXPECT_FALSE(Shown(crystalPrice));
  EXPECT_FALSE(Shown(woodPrice));
  EXPECT_FALSE(upgrade->interactable());
  ASSERT_TRUE(closeButton->Press());
  EXPECT_FALSE(input->IsBlocked(InputBlocker::StoragePopup));
  // The hero still stands 3 m away, where the button showed before, so it is the last level and
  // not the distance that keeps it hidden.
  Tick(4);
  EXPECT_FALSE(Shown(button));
  EXPECT_TRUE(button->IsMaxLevel());
}

TEST_F(StorageUpgradeTest, AMineIsRaisedThroughTheSameCardAndItsRecordKeepsTheLevel) {
  Mines::Mine* mine = MakeMine();
  ASSERT_NE(mine->UpgradeButton(), nullptr);
  hero->Resources().Crystals().Add(30);
  // Opens the popup through the button's method, so the hero does not have to walk to the mine
  // first.
  mine->UpgradeButton()->OpenWindow();
  EXPECT_EQ(description->text(), "10 to 30, then 30");
  ASSERT_TRUE(upgrade->Press());
  EXPECT_EQ(mine->GetCurrentLevel(), 2);
  EXPECT_EQ(mine->Resource()->MaxValue(), 30);
  // A mine keeps its level inside one JSON record, unlike the warehouse with its separate
  // whole-number entry, so the test looks for the field in the text.
  EXPECT_NE(engine::PlayerPrefs::GetString("Gold_Mine_Save_Data").find("\"Level\":2"), std::string::npos);
  EXPECT_EQ(hero->Resources().Crystals().Value(), 0);
  EXPECT_EQ(Pushes(), std::vector<std::string>{"Push Gold Mine Level 2 (log)"});
  EXPECT_EQ(level->text(), "Max Lvl.");
}

TEST_F(StorageUpgradeTest, TheButtonShowsByDistanceOnlyInIdleWithEnoughLevelsWonAndNotOverTheOpenPopup) {
  Warehouses::Warehouse* warehouse = MakeWarehouse();
  UiUpgradeResourceContainerButton* button = warehouse->UpgradeButton();
  // 3.9 and 4.1 lie just on either side of the 4 m limit. The near point is kept for the rest of
  // the test, so each later change of the button has another cause than distance.
  const engine::Vector3 near = warehouse->transform()->position() + engine::Vector3{0, 0, 3.9f};
  WalkHeroTo(warehouse->transform()->position() + engine::Vector3{0, 0, 4.1f});
  EXPECT_FALSE(Shown(button));
  WalkHeroTo(near);
  EXPECT_TRUE(Shown(button));

  button->OpenWindow();
  Tick(4);
  EXPECT_FALSE(Shown(button)) << "the open popup keeps it hidden whatever the distance";
  // Closing shows the button again without a tick, in contrast to the top-level case, where it
  // stays away.
  storagePopup->Close();
  EXPECT_TRUE(button->IsButtonEnabled()) << "back when the popup closes";

  EnterTowerDefence();
  EXPECT_FALSE(button->IsButtonEnabled()) << "leaving idle hides it at once";
  Tick(4);
  EXPECT_FALSE(button->IsButtonEnabled());
  // Returning to idle does not show the button by itself in this test's terms: it is given two
  // ticks, with the hero still near.
  game->StateMachine().SetState<Levels::States::IdleState>();
  Tick(2);
  EXPECT_TRUE(button->IsButtonEnabled());

  // A store that wants a won level first leaves its hidden button hidden before it.
  EnterTowerDefence();
  // The requirement is raised while the button is hidden, and no level has been won, so 0 passed
  // levels fall short of 1 when idle comes back.
  ASSERT_TRUE(engine::SetField(*warehouse, "_passedLevelsToEnableButton", "1").Ok());
  game->StateMachine().SetState<Levels::States::IdleState>();
  Tick(4);
  EXPECT_FALSE(button->IsButtonEnabled());
}

TEST_F(StorageUpgradeTest, ASiegeClosesTheOpenPopupWithoutBringingTheButtonBack) {
  Warehouses::Warehouse* warehouse = MakeWarehouse();
  warehouse->Resource()->SetCurrentValue(5);
  UiUpgradeResourceContainerButton* button = warehouse->UpgradeButton();
  // Two metres is well inside the range, so the hidden button at the end is due to the siege and
  // not to the distance.
  WalkHeroTo(warehouse->transform()->position() + engine::Vector3{0, 0, 2});
  button->OpenWindow();
  game->StateMachine().SetState<Levels::States::SiegeState>();
  // Checked before any tick: the change of state itself closes the popup.
  EXPECT_FALSE(storagePopup->IsOpened());
  Tick(4);
  EXPECT_FALSE(Shown(button));
}

}  // namespace
}  // namespace Scripts::Buildings::UI
