// The quests that point the arrow at a spot and show a text: breaking sources, collecting items,
// buying a building or a shop item, and stepping aside during a level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Progression/GameProgression.h"
#include "Engine/Physics/CharacterController.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Quests/BreakSourcesQuest.h"
#include "Scripts/Quests/CollectResourcesQuest.h"
#include "Scripts/Quests/PurchaseBuildingQuest.h"
#include "Scripts/Quests/PurchaseUpgradeQuest.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "tests/Scripts/Quests/QuestKindsFixture.h"
#include "Scripts/UI/Upgrades/PlayerLevelUpgrade.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Quests::Testing {
namespace {

using Money::ResourceType;

using TestUpgrade = UI::Upgrades::PlayerInventoryUpgrade;

class MarkerQuestsTest : public QuestKindsTest {
 protected:
  // The text field's name is a parameter because the quest kinds differ: breaking sources uses
  // "_tutorialMessage", the others here "_tutorialText". The returned quest is not initialised
  // yet; a test calls Initialize or Chain before starting it.
  template <class Q>
  Q* AddMarked(const std::string& name, const std::string& textField, const std::string& text) {
    Q* quest = AddQuest<Q>(name);
    EXPECT_TRUE(engine::SetFieldRef(*quest, "_markerPoint", point).Ok());
    EXPECT_TRUE(engine::SetField(*quest, textField, text).Ok());
    return quest;
  }
};

// ---- collecting

struct CollectCase {
  const char* name;
  // 0 completes at the goal or above it, 1 only at exactly the goal.
  int check;  // EqualityCheck
  // Wood on the stack before the quest starts. carriedAfter is the total at the end and cannot be
  // lower, as the test only adds items.
  int carriedBefore;
  int carriedAfter;
  bool completed;
};

TEST_F(MarkerQuestsTest, CollectingInTheStackMeetsTheGoalAsItsComparisonSays) {
  // The goal of 10 is the quest's own value, not set by the test. 11 carried at the start leaves
  // the exact comparison open, while 12 meets the other one with nothing added.
  const CollectCase cases[] = {
      {"exactly 10, reached", 1, 0, 10, true},
      {"exactly 10, passed by one", 1, 11, 11, false},
      {"at least 10, reached", 0, 0, 10, true},
      {"at least 10, more already carried at the start", 0, 12, 12, true},
      {"at least 10, one short", 0, 0, 9, false},
  };
  for (const CollectCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case initialises its quest under "Quest_0", so a completion stored by one case must
    // not be read by the next.
    engine::PrefsScope store;
    // The cases share the hero and his stack, so leftovers would count towards the next goal and
    // use up its 20 places.
    Idler::IdlerItem* item = nullptr;
    while (hero->Inventory().TryTakeAnyItem(item)) engine::Object::DestroyImmediate(item->gameObject());
    auto* quest = AddMarked<CollectResourcesQuest>(c.name, "_tutorialText", "Collect wood");
    EXPECT_TRUE(engine::SetField(*quest, "_equalityCheck", std::to_string(c.check)).Ok());
    EXPECT_TRUE(engine::SetField(*quest, "_resourceType", "1").Ok());
    // Initialised by hand as a lone quest at position 1 with no follower, so Chain is not needed.
    quest->Initialize(1, "Quest_0", nullptr, analytics.get());

    Carry(std::vector<ResourceType>(static_cast<size_t>(c.carriedBefore), ResourceType::Wood));
    // The last case depends on this: 9 wood and 1 gold make 10 items, and counting them alike
    // would complete the quest.
    Carry({ResourceType::Gold});  // other resources do not count
    quest->StartQuest();
    // From 0 to 10 adds ten after the start and so tests the change events; 11 to 11 and 12 to 12
    // add nothing and test the count taken at the start.
    const int more = c.carriedAfter - c.carriedBefore;
    if (more > 0) Carry(std::vector<ResourceType>(static_cast<size_t>(more), ResourceType::Wood));

    EXPECT_EQ(Completed(*quest), c.completed);
    EXPECT_EQ(ArrowShown(), !c.completed);
    EXPECT_EQ(BannerText(), c.completed ? "<hidden>" : "Collect wood");
    engine::Object::DestroyImmediate(quest->gameObject());
  }
}

TEST_F(MarkerQuestsTest, CollectingInAWarehouseFollowsItsStock) {
  TestWarehouse* warehouse = AddWarehouse(3);
  auto* quest = AddMarked<CollectResourcesQuest>("Stock Wood", "_tutorialText", "Store wood");
  // Switches the count from the hero's stack to the warehouse assigned next.
  EXPECT_TRUE(engine::SetField(*quest, "_sourceType", "1").Ok());
  EXPECT_TRUE(engine::SetFieldRef(*quest, "_warehouse", warehouse).Ok());
  EXPECT_TRUE(engine::SetField(*quest, "_count", "5").Ok());
  auto* next = AddQuest<StepQuest>("Next");
  Chain();

  // Found started (an earlier run), then launched: prepared twice, one completion all the same.
  QuestProgression::SetQuestStartedStatus(*quest, true);
  quest->LoadProgressions();
  quest->StartQuest();
  // The stock goes 3, 4, 5 against a goal of 5: one short changes nothing, and reaching 5
  // completes the quest within the change itself.
  warehouse->Resource()->SetCurrentValue(4);
  EXPECT_FALSE(Completed(*quest));
  warehouse->Resource()->SetCurrentValue(5);

  EXPECT_TRUE(Completed(*quest));
  EXPECT_EQ(next->started, 1);
  warehouse->Resource()->SetCurrentValue(6);
  EXPECT_EQ(next->started, 1) << "no listener is left after completion";
}

// ---- buying a building

TEST_F(MarkerQuestsTest, ABuildingBoughtInAnEarlierRunCompletesAtPreparationWithoutShowingAnything) {
  auto* zoneObject = engine::GameObject::Create("Warehouse Zone");
  auto* purchaseZone = zoneObject->AddComponent<TowerDefence::Triggers::PurchaseTrigger>();
  // The purchase is stored under this key, so the zone needs it before SetPurchased reads it
  // below.
  EXPECT_TRUE(engine::SetFieldRef(*purchaseZone, "_purchaseKey", AddSaveKey("Building_Trigger_Warehouse")).Ok());
  auto* building = engine::GameObject::Create("Warehouse")->AddComponent<Levels::Testing::LoggingBuilding>();
  EXPECT_TRUE(engine::SetFieldRef(*building, "_purchaseTrigger", purchaseZone).Ok());
  // Stored before the quest exists and without firing Purchased, so the quest can learn of it only
  // by reading the saved progress.
  Progression::GameProgression::SetPurchased(*purchaseZone->SaveKey());

  auto* quest = AddMarked<PurchaseBuildingQuest>("Build Warehouse", "_tutorialText", "Build it");
  EXPECT_TRUE(engine::SetFieldRef(*quest, "_building", building).Ok());
  auto* next = AddQuest<StepQuest>("Next");
  Chain();
  quest->StartQuest();

  EXPECT_TRUE(Completed(*quest));
  EXPECT_EQ(next->started, 1);
  EXPECT_FALSE(marker->IsEnabled());
  EXPECT_EQ(BannerText(), "<hidden>");
  EXPECT_EQ(Pushed(), std::vector<std::string>{"Quest 1 Completed: Build Warehouse"});
}

TEST_F(MarkerQuestsTest, ABuildingIsBoughtWhenItsZoneReportsThePurchase) {
  auto* purchaseZone = engine::GameObject::Create("Warehouse Zone")->AddComponent<TowerDefence::Triggers::PurchaseTrigger>();
  auto* building = engine::GameObject::Create("Warehouse")->AddComponent<Levels::Testing::LoggingBuilding>();
  EXPECT_TRUE(engine::SetFieldRef(*building, "_purchaseTrigger", purchaseZone).Ok());
  auto* quest = AddMarked<PurchaseBuildingQuest>("Build Warehouse", "_tutorialText", "Build it");
  EXPECT_TRUE(engine::SetFieldRef(*quest, "_building", building).Ok());
  auto* next = AddQuest<StepQuest>("Next");
  Chain();

  quest->LoadProgressions();
  quest->StartQuest();
  quest->StartQuest();
  EXPECT_FALSE(Completed(*quest));
  EXPECT_TRUE(ArrowShown());
  EXPECT_EQ(marker->Target(), point);
  EXPECT_EQ(BannerText(), "Build it");

  // No purchase was stored for this zone, so the event alone has to complete the quest.
  purchaseZone->Purchased.Invoke();
  EXPECT_TRUE(Completed(*quest));
  EXPECT_EQ(next->started, 1) << "prepared three times, completed once";
  EXPECT_FALSE(marker->IsEnabled());
  EXPECT_EQ(marker->Target(), nullptr);
  EXPECT_EQ(BannerText(), "<hidden>");
  purchaseZone->Purchased.Invoke();
  EXPECT_EQ(next->started, 1);
}

// ---- buying a shop item

TEST_F(MarkerQuestsTest, EitherAPurchaseOrALevelUpOfTheShopItemCompletes) {
  // One asset serves both passes, so a listener left behind by the first quest would still be on
  // it in the second.
  auto* upgrade = world.Service<engine::AssetDatabase>().Add("rifle", std::make_unique<TestUpgrade>()).Get();
  for (bool purchase : {true, false}) {
    SCOPED_TRACE(purchase ? "purchase" : "level-up");
    engine::PrefsScope store;
    auto* quest = AddMarked<PurchaseUpgradeQuest>("Buy Rifle", "_tutorialText", "Buy it");
    EXPECT_TRUE(engine::SetFieldRef(*quest, "_targetUpgrade", upgrade).Ok());
    int completions = 0;
    // Counts the event itself, because stored progress cannot tell one completion from two.
    quest->QuestCompleted.Subscribe([&] { ++completions; });
    quest->Initialize(1, "Quest_0", nullptr, analytics.get());
    quest->StartQuest();
    quest->StartQuest();

    (purchase ? upgrade->PurchasePerformed : upgrade->UpgradePerformed).Invoke();
    EXPECT_EQ(completions, 1);
    upgrade->PurchasePerformed.Invoke();
    upgrade->UpgradePerformed.Invoke();
    EXPECT_EQ(completions, 1) << "unsubscribed once completed";
    engine::Object::DestroyImmediate(quest->gameObject());
  }
  EXPECT_FALSE(upgrade->PurchasePerformed.HasListeners());
}

TEST_F(MarkerQuestsTest, ADestroyedShopQuestLeavesNoListenerOnTheShopItem) {
  auto* upgrade = world.Service<engine::AssetDatabase>().Add("rifle", std::make_unique<TestUpgrade>()).Get();
  auto* quest = AddMarked<PurchaseUpgradeQuest>("Buy Rifle", "_tutorialText", "Buy it");
  EXPECT_TRUE(engine::SetFieldRef(*quest, "_targetUpgrade", upgrade).Ok());
  quest->Initialize(1, "Quest_0", nullptr, analytics.get());
  quest->StartQuest();
  // Asserted first, because the checks below would also pass for a quest that had never
  // subscribed.
  ASSERT_TRUE(upgrade->UpgradePerformed.HasListeners());

  // The shop item outlives the quest, so a listener left on it would be called for a destroyed
  // object.
  engine::Object::DestroyImmediate(quest->gameObject());
  EXPECT_FALSE(upgrade->UpgradePerformed.HasListeners());
  EXPECT_FALSE(upgrade->PurchasePerformed.HasListeners());
}

// ---- breaking sources

TEST_F(MarkerQuestsTest, BreakingCompletesAtTheLastListedWearOutOfThisRunAndSourcesRegrowAfterwards) {
  std::vector<Sources::Source*> trees;
  for (int i = 0; i < 3; ++i)
    trees.push_back(engine::GameObject::Create("Tree " + std::to_string(i))->AddComponent<Sources::Source>());
  auto* quest = AddMarked<BreakSourcesQuest>("Cut Trees", "_tutorialMessage", "Cut the trees");
  EXPECT_TRUE(engine::SetFieldRefs(*quest, "_sourcesToDrain", {trees[0], trees[1], trees[2]}).Ok());
  auto* next = AddQuest<StepQuest>("Next");
  Chain();

  // Found started (an earlier run), then launched: prepared twice, each wear-out still counts once.
  QuestProgression::SetQuestStartedStatus(*quest, true);
  quest->LoadProgressions();
  quest->StartQuest();
  // The listed sources may not regrow while the quest runs; completion has to give that back,
  // which the last loop checks on all three.
  for (Sources::Source* tree : trees) EXPECT_FALSE(tree->CanRegenerate());
  EXPECT_EQ(BannerText(), "Cut the trees");

  trees[0]->WearOut.Invoke();
  trees[1]->WearOut.Invoke();
  EXPECT_FALSE(Completed(*quest));
  // Two wear-outs after two preparations give 2. Doubled listeners would have given 4, past the
  // three sources listed.
  EXPECT_EQ(quest->DrainCount(), 2);
  trees[2]->WearOut.Invoke();

  EXPECT_TRUE(Completed(*quest));
  EXPECT_EQ(next->started, 1);
  for (Sources::Source* tree : trees) EXPECT_TRUE(tree->CanRegenerate());
  EXPECT_FALSE(marker->IsEnabled());
}

// ---- during a level

TEST_F(MarkerQuestsTest, ArrowAndBannerStepAsideDuringALevelAndComeBackWhenItsWindowCloses) {
  auto* quest = AddMarked<CollectResourcesQuest>("Collect", "_tutorialText", "Collect wood");
  quest->Initialize(1, "Quest_0", nullptr, analytics.get());
  quest->StartQuest();
  quest->StartQuest();
  ASSERT_TRUE(ArrowShown());

  Defence().LevelStarted.Invoke();
  EXPECT_FALSE(marker->IsEnabled());
  EXPECT_EQ(BannerText(), "<hidden>");

  // Either closing event must bring the arrow and banner back. The LevelStarted at the end of each
  // pass hides them again, so the second event also begins from the hidden state and the loop ends
  // with a level running.
  for (engine::Event<>* closed : {&Defence().LevelWinWindowClosed, &Defence().LevelLoseWindowClosed}) {
    closed->Invoke();
    EXPECT_TRUE(ArrowShown());
    EXPECT_EQ(marker->Target(), point);
    EXPECT_EQ(BannerText(), "Collect wood");
    Defence().LevelStarted.Invoke();
  }

  // After completion the level no longer moves them.
  Carry(std::vector<ResourceType>(10, ResourceType::Wood));
  // The ten wood meet the goal in the middle of a level. This must hold first, because an open
  // quest would show its arrow again at the closing event below.
  ASSERT_TRUE(Completed(*quest));
  Defence().LevelWinWindowClosed.Invoke();
  EXPECT_FALSE(marker->IsEnabled());
  EXPECT_EQ(BannerText(), "<hidden>");
}

}  // namespace
}  // namespace Scripts::Quests::Testing
