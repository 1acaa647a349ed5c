// The two tower-defence quests: the first wave of the tutorial and winning a level, with their
// fallbacks when the warehouses are empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/DI/Container.h"
#include "Engine/Physics/CharacterController.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Quests/BreakSourcesQuest.h"
#include "Scripts/Quests/CollectResourcesQuest.h"
#include "Scripts/Quests/CompleteLevelQuest.h"
#include "Scripts/Quests/PassFirstEnemyWaveQuest.h"
#include "Scripts/Quests/PurchaseBuildingQuest.h"
#include "Scripts/Quests/PurchaseUpgradeQuest.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "tests/Scripts/Quests/QuestKindsFixture.h"

namespace Scripts::Quests::Testing {
namespace {

// The level quest is the third of four, so Chain gives it position 3 and the key "Quest_2", and
// the step after it is stored under "Quest_3". The expected analytics text "Quest 3 Completed:
// Level Quest" depends on that position and on the object's name.
class LevelQuestsTest : public QuestKindsTest {
 protected:
  // Chain: a fallback step, a step in between, the level quest, the step after it.
  // construct gives the quest its collaborators before the chain is initialised, as injection does.
  template <class Q, class F>
  Q* MakeChainAround(const char* fallbackField, F construct) {
    // Creation order is chain order: Chain numbers the quests as the container lists them and
    // links each to the next, so moving one of these lines changes the followers and the expected
    // position.
    fallback = AddQuest<StepQuest>("Collect Wood");
    between = AddQuest<StepQuest>("Build Tower");
    Q* quest = AddQuest<Q>("Level Quest");
    after = AddQuest<StepQuest>("After");
    EXPECT_TRUE(engine::SetFieldRef(*quest, fallbackField, fallback).Ok());
    construct(*quest);
    Chain();
    // The two earlier steps are stored as completed, so that a step back shows up in
    // ExpectSentBackTo as these flags being cleared again.
    QuestProgression::SetQuestCompleteStatus(*fallback, true, nullptr);
    QuestProgression::SetQuestCompleteStatus(*between, true, nullptr);
    return quest;
  }

  PassFirstEnemyWaveQuest* MakeFirstWaveQuest() {
    auto* quest = MakeChainAround<PassFirstEnemyWaveQuest>("_questOnNoResources", [this](PassFirstEnemyWaveQuest& q) {
      q.Construct(*hero, *banner, *game, *resourceContainers, *questsContainer, *zone, *cameraService, *markers,
                  *sources);
    });
    EXPECT_TRUE(engine::SetFieldRef(*quest, "_levelConfig", levels[2]).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*quest, "_showEnemiesPoint", point).Ok());
    EXPECT_TRUE(engine::SetField(*quest, "_awaitingPlayerText", "Go to the zone").Ok());
    EXPECT_TRUE(engine::SetField(*quest, "_defenceBaseText", "Defend the base").Ok());
    return quest;
  }

  CompleteLevelQuest* MakeLevelQuest(int noResourcesBehaviour) {
    auto* quest = MakeChainAround<CompleteLevelQuest>("_questOnLevelLose", [this](CompleteLevelQuest& q) {
      q.Construct(*hero, *banner, *game, *resourceContainers, *questsContainer, *zone);
    });
    EXPECT_TRUE(engine::SetFieldRef(*quest, "_markerPoint", point).Ok());
    EXPECT_TRUE(engine::SetField(*quest, "_tutorialText", "Win a level").Ok());
    // Fields are set from text, hence the conversion. With 0, empty warehouses or a lost level
    // send the chain back; with 1, the quest stays current and waits for stock.
    EXPECT_TRUE(engine::SetField(*quest, "_noResourcesBehaviour", std::to_string(noResourcesBehaviour)).Ok());
    return quest;
  }

  // The chain was sent back: the fallback and everything up to the quest are reset, the fallback runs.
  void ExpectSentBackTo(const QuestBehaviour& quest) {
    // The counter lives in the step object and grows only when the step really runs, while Started
    // and Completed read stored progress. Both are checked because a lost level stores the step
    // back before the fallback runs.
    EXPECT_EQ(fallback->started, 1);
    EXPECT_TRUE(Started(*fallback));
    EXPECT_FALSE(Completed(*fallback));
    EXPECT_FALSE(Completed(*between));
    EXPECT_FALSE(Started(quest));
    EXPECT_TRUE(QuestProgression::IsQuestDisposed(*fallback));
  }

  // Null until MakeChainAround fills them, so a test has to build its quest before it touches a
  // step.
  StepQuest* fallback = nullptr;
  StepQuest* between = nullptr;
  StepQuest* after = nullptr;
};

// ---- the first wave

TEST_F(LevelQuestsTest, FirstWaveWithEmptyWarehousesSendsTheChainBackAndLeavesTheLevelAlone) {
  AddWarehouse(0);
  PassFirstEnemyWaveQuest* quest = MakeFirstWaveQuest();

  quest->StartQuest();

  ExpectSentBackTo(*quest);
  EXPECT_FALSE(quest->Prepared());
  EXPECT_FALSE(Defence().OverrideLevel());
  EXPECT_FALSE(marker->IsEnabled());
}

TEST_F(LevelQuestsTest, FirstWavePointsAtTheZoneAndPlaysTheTutorialLevel) {
  AddWarehouse(10);
  PassFirstEnemyWaveQuest* quest = MakeFirstWaveQuest();

  quest->StartQuest();
  // A second start must leave the same state as one: the level overridden, the arrow on the zone
  // and the text on the banner.
  quest->StartQuest();

  EXPECT_TRUE(quest->Prepared());
  EXPECT_TRUE(Defence().OverrideLevel());
  EXPECT_EQ(Defence().OverridenLevel(), levels[2]);
  EXPECT_EQ(marker->Target(), zone->transform());
  EXPECT_TRUE(ArrowShown());
  EXPECT_EQ(BannerText(), "Go to the zone");
}

TEST_F(LevelQuestsTest, FirstWaveShowsTheEnemiesWhenTheZoneFills) {
  AddWarehouse(10);
  PassFirstEnemyWaveQuest* quest = MakeFirstWaveQuest();
  quest->StartQuest();

  // Filling the zone starts the camera show at once, without a tick. The defence text waits until
  // the show is over.
  zone->TriggerFilled.Invoke();
  EXPECT_FALSE(markersRoot->gameObject()->activeSelf());
  EXPECT_EQ(marker->Target(), nullptr);
  EXPECT_EQ(BannerText(), "<hidden>");
  EXPECT_EQ(cameraService->GetBlendTime(), 1.0f);
  EXPECT_TRUE(cameraService->InDemonstration());

  // Eight ticks cover two seconds, so a tick is 0.25 s. The demonstration is over at 2 s, but the
  // text comes only after the one-second blend, at 3 s or tick 12.
  Tick(8);  // 1 s to get there, 1 s shown
  EXPECT_FALSE(cameraService->InDemonstration());
  EXPECT_EQ(BannerText(), "<hidden>");
  Tick(4);  // and the blend back
  EXPECT_EQ(BannerText(), "Defend the base");
  EXPECT_TRUE(markersRoot->gameObject()->activeSelf());
  EXPECT_EQ(cameraService->GetBlendTime(), 1.0f) << "left as the show set it";
}

TEST_F(LevelQuestsTest, FirstWaveShowStopsSilentlyWhenTheQuestGoes) {
  AddWarehouse(10);
  PassFirstEnemyWaveQuest* quest = MakeFirstWaveQuest();
  quest->StartQuest();
  zone->TriggerFilled.Invoke();
  // Two ticks are 0.5 s, so the quest is destroyed while the camera is still on its way.
  Tick(2);

  engine::Object::DestroyImmediate(quest->gameObject());
  // 16 ticks are 4 s, past the 3 s of a full show, so a routine that outlived its quest would have
  // put up the defence text by now. The markers stay off because the step that turns them back on
  // is not reached, yet the demonstration is ended.
  Tick(16);

  EXPECT_EQ(BannerText(), "<hidden>");
  EXPECT_FALSE(markersRoot->gameObject()->activeSelf());
  EXPECT_FALSE(cameraService->InDemonstration());
}

TEST_F(LevelQuestsTest, FirstWaveCountsAsPassedWonOrLost) {
  for (engine::Event<>* over : {&Defence().LevelWin, &Defence().LevelLose}) {
    const bool won = over == &Defence().LevelWin;
    SCOPED_TRACE(won ? "won" : "lost");
    // Both passes store under the same "Quest_0" to "Quest_3" keys, so the second must not find
    // the level quest already completed by the first.
    engine::PrefsScope store;
    analytics->events.clear();
    for (QuestBehaviour* old : questsContainer->Quests()) engine::Object::DestroyImmediate(old->gameObject());
    // The chain is rebuilt under a new container so that the quest is third again, as the expected
    // "Quest 3" text requires on the second pass too.
    engine::Object::DestroyImmediate(questsContainer);
    questsContainer = questsRoot->AddComponent<Core::QuestSystem::QuestsContainer>();
    AddWarehouse(10);
    PassFirstEnemyWaveQuest* quest = MakeFirstWaveQuest();
    quest->StartQuest();
    ASSERT_TRUE(quest->Prepared());

    over->Invoke();
    // Stored at once, so quitting in the result window resumes with the next quest.
    EXPECT_TRUE(Completed(*quest));
    EXPECT_TRUE(Started(*after));
    EXPECT_EQ(after->started, 0) << "stored only, no start yet";
    EXPECT_EQ(BannerText(), "<hidden>");

    (won ? Defence().LevelWinWindowClosed : Defence().LevelLoseWindowClosed).Invoke();
    EXPECT_EQ(after->started, 1);
    EXPECT_FALSE(Defence().OverrideLevel());
    EXPECT_FALSE(quest->Prepared());
    EXPECT_EQ(Pushed(), std::vector<std::string>{"Quest 3 Completed: Level Quest"}) << "reported once";
  }
}

// ---- winning a level

TEST_F(LevelQuestsTest, AwaitingStockShowsNothingUntilAWarehouseFillsAndStepsBackWhenItEmpties) {
  TestWarehouse* warehouse = AddWarehouse(0);
  CompleteLevelQuest* quest = MakeLevelQuest(1);

  quest->StartQuest();
  EXPECT_FALSE(quest->Prepared());
  EXPECT_FALSE(marker->IsEnabled());
  EXPECT_EQ(BannerText(), "<hidden>");
  EXPECT_FALSE(zone->IsActive());
  EXPECT_EQ(fallback->started, 0) << "it waits instead of going back";

  // Going from 0 to 5 prepares the quest from the stock change alone, with no second StartQuest;
  // going back to 0 undoes it.
  warehouse->Resource()->SetCurrentValue(5);
  EXPECT_TRUE(quest->Prepared());
  EXPECT_TRUE(ArrowShown());
  EXPECT_EQ(marker->Target(), point);
  EXPECT_EQ(BannerText(), "Win a level");
  EXPECT_TRUE(zone->IsActive());

  warehouse->Resource()->SetCurrentValue(0);
  EXPECT_FALSE(quest->Prepared());
  EXPECT_FALSE(marker->IsEnabled());
  EXPECT_EQ(BannerText(), "<hidden>");

  warehouse->Resource()->SetCurrentValue(2);
  EXPECT_TRUE(quest->Prepared()) << "the stock is still watched";
}

TEST_F(LevelQuestsTest, WinningStoresTheStepAtOnceAndCompletesWhenTheWindowCloses) {
  AddWarehouse(10);
  CompleteLevelQuest* quest = MakeLevelQuest(0);
  quest->StartQuest();
  ASSERT_TRUE(quest->Prepared());
  EXPECT_TRUE(zone->IsActive());

  zone->TriggerFilled.Invoke();
  EXPECT_EQ(BannerText(), "<hidden>") << "no text for the wave";
  EXPECT_EQ(marker->Target(), nullptr);

  // The win only writes progress: the quest is completed and its follower marked started, with the
  // follower's counter still 0. The follower runs on the window event below.
  Defence().LevelWin.Invoke();
  EXPECT_TRUE(Completed(*quest));
  EXPECT_TRUE(Started(*after));
  EXPECT_EQ(after->started, 0);
  Defence().LevelWinWindowClosed.Invoke();
  EXPECT_EQ(after->started, 1);
  EXPECT_FALSE(quest->Prepared());
  EXPECT_EQ(Pushed(), std::vector<std::string>{"Quest 3 Completed: Level Quest"});
}

TEST_F(LevelQuestsTest, LosingWithChangeQuestSendsTheChainBackWhenTheWindowCloses) {
  AddWarehouse(10);
  CompleteLevelQuest* quest = MakeLevelQuest(0);
  EXPECT_TRUE(engine::SetField(*quest, "_textOnWaveStarted", "Hold on").Ok());
  quest->StartQuest();
  zone->TriggerFilled.Invoke();
  EXPECT_EQ(BannerText(), "Hold on");

  // The loss stores the fallback as started while its counter stays 0; closing the window then
  // runs it, which brings the counter to the 1 that ExpectSentBackTo wants.
  Defence().LevelLose.Invoke();
  EXPECT_EQ(BannerText(), "<hidden>");
  EXPECT_TRUE(Started(*fallback)) << "stored at the loss";
  EXPECT_EQ(fallback->started, 0);

  Defence().LevelLoseWindowClosed.Invoke();
  ExpectSentBackTo(*quest);
  EXPECT_FALSE(quest->Prepared());
  EXPECT_FALSE(Completed(*quest));
  Defence().LevelWin.Invoke();
  EXPECT_FALSE(Completed(*quest)) << "no longer listening";
}

TEST_F(LevelQuestsTest, StartingWithEmptyWarehousesAndChangeQuestGoesBackAtOnce) {
  AddWarehouse(0);
  CompleteLevelQuest* quest = MakeLevelQuest(0);

  // No tick follows: the look at the stock and the step back both happen inside StartQuest, and
  // the zone stays off.
  quest->StartQuest();

  ExpectSentBackTo(*quest);
  EXPECT_FALSE(quest->Prepared());
  EXPECT_FALSE(zone->IsActive());
}

}  // namespace
}  // namespace Scripts::Quests::Testing

namespace Scripts::Quests::Testing {
namespace {

// The real path: the container injects each kind from the scope, and a run that stopped during the
// first wave resumes there.
TEST_F(QuestKindsTest, TheContainerInjectsEveryKindAndResumesTheStartedQuest) {
  AddWarehouse(10);
  // Creation order decides the keys: the first wave is fifth, so its progress lies under "Quest_4"
  // and its QuestIndex is 5.
  AddQuest<CollectResourcesQuest>("Collect");
  AddQuest<BreakSourcesQuest>("Break");
  AddQuest<PurchaseBuildingQuest>("Build");
  AddQuest<PurchaseUpgradeQuest>("Buy");
  auto* firstWave = AddQuest<PassFirstEnemyWaveQuest>("First Wave");
  auto* level = AddQuest<CompleteLevelQuest>("Level");
  for (const char* key : {"Quest_0", "Quest_1", "Quest_2", "Quest_3"}) QuestProgression::SetQuestCompleteStatus(key, true);
  engine::PlayerPrefs::SetInt("Quest_4_Started", 1);

  engine::ContainerBuilder builder("Quest Scope");
  builder.RegisterInstance(hero);
  builder.RegisterInstance(banner);
  // The fixture holds game as a plain pointer, so the shared pointer gets a deleter that does
  // nothing; the default one would delete the object when the last copy goes.
  builder.RegisterInstance(std::shared_ptr<Levels::Game>(game, [](Levels::Game*) {}));
  builder.RegisterInstance(resourceContainers);
  builder.RegisterInstance(questsContainer);
  builder.RegisterInstance(zone);
  builder.RegisterInstance(sources);
  builder.RegisterInstance(cameraService);
  builder.RegisterInstance(markers);
  builder.RegisterInstance(std::static_pointer_cast<Core::Services::AnalyticsService::Interfaces::IAnalyticsService>(analytics));
  std::shared_ptr<engine::Container> scope = builder.Build();
  // Chain is not called here: injecting the quest container and letting one tick pass is what
  // numbers the quests and resumes the started one.
  scope->Inject(*questsContainer);
  Tick();

  EXPECT_EQ(firstWave->QuestIndex(), 5);
  EXPECT_TRUE(firstWave->Prepared());
  EXPECT_EQ(marker->Target(), zone->transform());
  EXPECT_TRUE(Defence().OverrideLevel());
  EXPECT_FALSE(level->Prepared());

  Defence().LevelWin.Invoke();
  Defence().LevelWinWindowClosed.Invoke();
  EXPECT_TRUE(level->Prepared()) << "the next quest starts";
  EXPECT_EQ(marker->Target(), nullptr) << "the level quest has no marker point here";
}

}  // namespace
}  // namespace Scripts::Quests::Testing
