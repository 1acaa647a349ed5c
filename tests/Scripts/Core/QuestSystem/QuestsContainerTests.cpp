// The quest chain: how stored flags are loaded and launched, how completion moves along the chain,
// what a reset does, and that a finished tutorial leaves the store alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/DI/Container.h"
#include "Engine/Prefs/MemoryPrefsStore.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Scripts/Core/QuestSystem/QuestBehaviour.h"
#include "Scripts/Core/QuestSystem/QuestLauncher.h"
#include "Scripts/Core/QuestSystem/QuestProgression.h"
#include "Scripts/Core/QuestSystem/QuestsContainer.h"
#include "Scripts/Core/Services/AnalyticsService/Interfaces/IAnalyticsService.h"
#include "Scripts/Progression/GameProgression.h"

namespace Scripts::Core::QuestSystem {
namespace {

using Services::AnalyticsService::Interfaces::IAnalyticsService;

// Keeps the text of pushed messages in order, which is all the quest tests compare; the flag
// beside the message and the level events are dropped.
class AnalyticsLog : public IAnalyticsService {
 public:
  void Push(std::string_view message, bool) override { pushed.emplace_back(message); }
  void LevelStarted(int) override {}
  void LevelCompleted() override {}
  void LevelFailed(std::string_view, std::optional<float>) override {}
  std::vector<std::string> pushed;
};

// Notes every hook it receives, by object name.
class RecordingQuest : public QuestBehaviour {
 public:
  void Construct(IAnalyticsService& analytics) { injected = &analytics; }
  // The resolver looks up the arguments of Construct and calls it, so injected stays null until
  // the container has passed injection on to this quest.
  void InjectDependencies(engine::IObjectResolver& resolver) override { resolver.InjectConstruct(*this); }

  std::vector<std::string>* log = nullptr;
  IAnalyticsService* injected = nullptr;

 protected:
  void OnInitialize() override { Note("Initialize"); }
  void OnQuestStarted() override { Note("Started"); }
  void OnQuestAlreadyStarted() override { Note("AlreadyStarted"); }
  void OnQuestCompleted() override { Note("Completed"); }
  void OnQuestAlreadyCompleted() override { Note("AlreadyCompleted"); }
  void OnAwaitingPlayerToStartQuest() override { Note("Awaiting"); }
  void OnDestroyOverride() override { Note("Destroyed"); }

 private:
  void Note(const std::string& hook) {
    // The log is optional: the launcher test creates a quest without one. An entry reads like "Q1
    // Started".
    if (log) log->push_back(name() + " " + hook);
  }
};

// Forwards to an in-memory store and notes every key that is read or written.
class KeyRecordingStore : public engine::PrefsStore {
 public:
  // The comma operator notes the key first and then yields the inner store's answer, so recording
  // never changes a result.
  int32_t GetInt(std::string_view key, int32_t d) const override { return Note(key), _inner.GetInt(key, d); }
  float GetFloat(std::string_view key, float d) const override { return Note(key), _inner.GetFloat(key, d); }
  std::string GetString(std::string_view key, std::string_view d) const override {
    return Note(key), _inner.GetString(key, d);
  }
  void SetInt(std::string_view key, int32_t v) override { Note(key), _inner.SetInt(key, v); }
  void SetFloat(std::string_view key, float v) override { Note(key), _inner.SetFloat(key, v); }
  void SetString(std::string_view key, std::string_view v) override { Note(key), _inner.SetString(key, v); }
  bool HasKey(std::string_view key) const override { return Note(key), _inner.HasKey(key); }
  void DeleteKey(std::string_view key) override { Note(key), _inner.DeleteKey(key); }
  // Names no key, so nothing is noted.
  void DeleteAll() override { _inner.DeleteAll(); }
  void Save() override {}

  // Mutable because the const getters record too; a mere read of a quest key has to show up.
  mutable std::vector<std::string> keys;

 private:
  void Note(std::string_view key) const { keys.emplace_back(key); }
  engine::MemoryPrefsStore _inner;
};

class QuestsContainerTest : public ::testing::Test {
 protected:
  // A container with `count` quests under it, named "Q1" .. "Qn", not yet injected.
  void MakeChain(int count) {
    // The container sits on the parent of the quests and is added after them. It collects them
    // when it is first injected, so a test can still change the children or the stored flags
    // before calling Start.
    engine::GameObject* root = engine::GameObject::Create("Tutorial");
    for (int i = 1; i <= count; ++i) {
      auto* quest = engine::GameObject::Create("Q" + std::to_string(i), root->transform())->AddComponent<RecordingQuest>();
      quest->log = &log;
      quests.push_back(quest);
    }
    container = root->AddComponent<QuestsContainer>();
  }

  // Injects the container as the game scope does, then runs the frame in which it starts.
  void Start() {
    engine::ContainerBuilder builder("Game Scope");
    // The cast registers the log under the interface type, which is what the quests' Construct
    // asks for.
    builder.RegisterInstance(std::static_pointer_cast<IAnalyticsService>(analytics));
    resolver = builder.Build();
    resolver->Inject(*container);
    world.Tick(0.25f);
  }

  static void Store(const std::string& key, int value) { engine::PlayerPrefs::SetInt(key, value); }
  // A key that was never written reads as -1, which the tests tell apart from a stored 0: -1 means
  // untouched, 0 means cleared.
  static int Stored(const std::string& key) { return engine::PlayerPrefs::GetInt(key, -1); }
  // Hooks after loading and launch, for a fresh look at what a later step does.
  void ClearLog() { log.clear(); }

  // Before the world: quests note their destruction when it goes.
  std::vector<std::string> log;
  std::shared_ptr<KeyRecordingStore> store = std::make_shared<KeyRecordingStore>();
  // Sends PlayerPrefs to the recording store while it lives. It is declared before the world so
  // that quests destroyed along with the world still find the same store.
  engine::PrefsScope prefs{store};
  engine::World world;
  std::shared_ptr<AnalyticsLog> analytics = std::make_shared<AnalyticsLog>();
  std::shared_ptr<engine::Container> resolver;
  QuestsContainer* container = nullptr;
  std::vector<RecordingQuest*> quests;
};

// Loading goes through the chain in passes: all quests are initialised, then each is told its
// stored state, and only then is the first one started. Numbering has two bases: Q1 has index 1
// but the key "Quest_0".
TEST_F(QuestsContainerTest, FreshStoreInitialisesEveryQuestThenStartsTheFirstOnly) {
  MakeChain(3);
  Start();

  EXPECT_EQ(log, (std::vector<std::string>{"Q1 Initialize", "Q2 Initialize", "Q3 Initialize", "Q1 Awaiting",
                                           "Q2 Awaiting", "Q3 Awaiting", "Q1 Started"}));
  EXPECT_EQ(Stored("Quest_0_Started"), 1);
  // Still -1: waiting quests write nothing to the store.
  EXPECT_EQ(Stored("Quest_1_Started"), -1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(quests[i]->QuestIndex(), i + 1);
    EXPECT_EQ(quests[i]->QuestKey(), "Quest_" + std::to_string(i));
    EXPECT_EQ(quests[i]->injected, analytics.get()) << "each quest gets its dependencies";
  }
  EXPECT_EQ(quests[0]->NextQuest(), quests[1]);
  EXPECT_TRUE(quests[1]->HasNextQuest());
  EXPECT_FALSE(quests[2]->HasNextQuest());
  EXPECT_EQ(quests[2]->NextQuest(), nullptr);
}

// Q1 is stored completed and Q2 started, so loading only tells them so. Neither gets the hooks for
// a fresh start, and Q3 waits for Q2.
TEST_F(QuestsContainerTest, ResumesFromStoredFlagsWithoutRestartingACompletedFirstQuest) {
  Store("Quest_0_Completed", 1);
  Store("Quest_1_Started", 1);
  MakeChain(3);
  Start();

  EXPECT_EQ(log, (std::vector<std::string>{"Q1 Initialize", "Q2 Initialize", "Q3 Initialize", "Q1 AlreadyCompleted",
                                           "Q2 AlreadyStarted", "Q3 Awaiting"}));
  // The launch of the first quest is skipped when it is completed, so its started flag is never
  // written.
  EXPECT_EQ(Stored("Quest_0_Started"), -1);
}

TEST_F(QuestsContainerTest, AQuestWhoseNextIsDoneIsStartedWhileLoading) {
  // The chain was sent back behind a completed step: loading picks it up at the gap.
  Store("Quest_0_Completed", 1);
  // Leaves Q2 as the gap between two completed quests. While Q2 is loaded its successor is seen to
  // be done, so it is started at once.
  Store("Quest_2_Completed", 1);
  MakeChain(4);
  Start();

  // "Q2 Started" comes before Q3 is loaded, which shows that the start belongs to Q2's own loading
  // step and not to a later pass. Q4 only waits, even though Q3 is done.
  EXPECT_EQ(log, (std::vector<std::string>{"Q1 Initialize", "Q2 Initialize", "Q3 Initialize", "Q4 Initialize",
                                           "Q1 AlreadyCompleted", "Q2 Awaiting", "Q2 Started", "Q3 AlreadyCompleted",
                                           "Q4 Awaiting"}));
  EXPECT_EQ(Stored("Quest_1_Started"), 1);
}

TEST_F(QuestsContainerTest, CompletingAQuestReportsItOnceAndStartsTheNext) {
  MakeChain(5);
  Start();
  // Moves the chain to its middle, so that the quest completed next has both a predecessor and a
  // successor; the logs are then emptied of these steps.
  quests[0]->CompleteQuest();
  quests[1]->CompleteQuest();
  ClearLog();
  analytics->pushed.clear();

  quests[2]->CompleteQuest();

  // The report uses the one-based index and the object name, while the flags below use zero-based
  // keys: Q3 is reported as 3 and stored under "Quest_2".
  EXPECT_EQ(analytics->pushed, std::vector<std::string>{"Quest 3 Completed: Q3"});
  EXPECT_EQ(log, (std::vector<std::string>{"Q3 Completed", "Q4 Started"}));
  EXPECT_EQ(Stored("Quest_2_Completed"), 1);
  EXPECT_EQ(Stored("Quest_3_Started"), 1);

  // A second completion of the same quest stores again but reports nothing.
  analytics->pushed.clear();
  quests[2]->CompleteQuest();
  EXPECT_TRUE(analytics->pushed.empty());
}

// At the reset Q1 and Q2 are completed and Q3 is started. The range runs from Q2 to Q3 with both
// ends included, leaving Q1 and Q4 untouched on either side.
TEST_F(QuestsContainerTest, AResetClearsTheRangeInclusiveAndMarksCompletedQuestsDisposedForGood) {
  MakeChain(4);
  Start();
  quests[0]->CompleteQuest();
  quests[1]->CompleteQuest();  // Q3 now started

  container->DisposeQuests(*quests[1], *quests[2]);

  EXPECT_EQ(Stored("Quest_0_Completed"), 1) << "before the range";
  // The flag is written back as 0 rather than deleted; a deleted key would read as -1 here.
  EXPECT_EQ(Stored("Quest_1_Completed"), 0);
  EXPECT_EQ(Stored("Quest_1_Started"), 0);
  EXPECT_EQ(Stored("Quest_1_Disposed"), 1);
  EXPECT_EQ(Stored("Quest_2_Started"), 0);
  EXPECT_EQ(Stored("Quest_2_Disposed"), -1) << "it was never completed";
  EXPECT_EQ(Stored("Quest_3_Started"), -1) << "after the range";

  // Completing the reset quest again stores it but sends no second report.
  analytics->pushed.clear();
  // The disposed flag outlives the reset, and it is what keeps a quest that is played a second
  // time from being reported twice.
  quests[1]->CompleteQuest();
  EXPECT_EQ(Stored("Quest_1_Completed"), 1);
  EXPECT_TRUE(analytics->pushed.empty());
}

TEST_F(QuestsContainerTest, TheLastCompletionFinishesTheTutorialOnce) {
  MakeChain(2);
  Start();
  int heard = 0;
  // Subscribed before any quest is completed, so a signal raised too early would be counted as
  // well.
  Progression::GameProgression::TutorialCompleted().Subscribe([&] { ++heard; });

  quests[0]->CompleteQuest();
  EXPECT_FALSE(Progression::GameProgression::IsTutorialCompleted());
  quests[1]->CompleteQuest();

  EXPECT_TRUE(Progression::GameProgression::IsTutorialCompleted());
  EXPECT_EQ(heard, 1);
  // The tutorial message follows the last quest's own report, so the order of the two is part of
  // the check.
  EXPECT_EQ(analytics->pushed,
            (std::vector<std::string>{"Quest 1 Completed: Q1", "Quest 2 Completed: Q2", "Tutorial Completed"}));
}

TEST_F(QuestsContainerTest, EveryQuestStoredCompletedFinishesTheTutorialAtStart) {
  // The player quit during the last quest's win window: every quest is stored done, the tutorial not.
  for (int i = 0; i < 3; ++i) Store("Quest_" + std::to_string(i) + "_Completed", 1);
  MakeChain(3);
  // With all quests stored as done the signal comes during Start itself, so the listener has to be
  // in place before it.
  int heard = 0;
  Progression::GameProgression::TutorialCompleted().Subscribe([&] { ++heard; });

  Start();

  EXPECT_TRUE(Progression::GameProgression::IsTutorialCompleted());
  EXPECT_EQ(heard, 1);
  // The three quests were completed in an earlier session, so loading them must not report them
  // again.
  EXPECT_EQ(analytics->pushed, std::vector<std::string>{"Tutorial Completed"});
  EXPECT_EQ(Stored("Quest_0_Started"), -1) << "nothing is launched";
}

TEST_F(QuestsContainerTest, AFinishedTutorialTouchesNoQuestAndNoQuestKey) {
  // Set before the container starts, because the container decides at its start whether to touch
  // the quests at all.
  Progression::GameProgression::SetIsTutorialCompleted(true);
  MakeChain(3);
  // Storing the tutorial flag and building the chain may already have used the store. Clearing the
  // list leaves only what Start does.
  store->keys.clear();

  Start();

  EXPECT_TRUE(log.empty());
  // rfind with position 0 matches only at the beginning of the key, so this asks whether a key
  // starts with "Quest_". Other keys may be read freely.
  for (const std::string& key : store->keys) EXPECT_NE(key.rfind("Quest_", 0), 0u) << key;
  EXPECT_EQ(quests[0]->QuestKey(), "") << "not initialised";
}

TEST_F(QuestsContainerTest, ADestroyedQuestIsLeftOutAndNoLongerStartedByItsPredecessor) {
  MakeChain(3);
  Start();
  engine::Object::DestroyImmediate(quests[1]->gameObject());
  // Also drops the "Q2 Destroyed" entry that the destruction has just logged.
  ClearLog();

  quests[0]->CompleteQuest();

  // The chain is not closed over the hole: Q1 completes, Q2 is gone, and Q3 is not started in its
  // place.
  EXPECT_EQ(log, std::vector<std::string>{"Q1 Completed"});
  EXPECT_EQ(Stored("Quest_1_Started"), -1);
  EXPECT_EQ(container->Quests().size(), 2u);
}

TEST_F(QuestsContainerTest, OnlyTheFirstInjectionCollectsTheQuestsOfActiveDescendants) {
  MakeChain(2);
  // Inactive at the first injection, so Q2 is not collected. It is active again for the second
  // one, which must not search anew.
  quests[1]->gameObject()->SetActive(false);
  engine::ContainerBuilder builder("Game Scope");
  builder.RegisterInstance(std::static_pointer_cast<IAnalyticsService>(analytics));
  resolver = builder.Build();
  resolver->Inject(*container);
  quests[1]->gameObject()->SetActive(true);
  resolver->Inject(*container);

  EXPECT_EQ(container->Quests(), std::vector<QuestBehaviour*>{quests[0]});
}

TEST(QuestLauncherTest, LaunchesOnlyAQuestThatIsNotCompleted) {
  engine::PrefsScope prefs;
  engine::World world;
  auto* quest = engine::GameObject::Create("Q")->AddComponent<RecordingQuest>();
  // Set up by hand, since no container is there to give the quest its index and key.
  quest->Initialize(1, "Quest_0", nullptr, nullptr);

  EXPECT_TRUE(QuestLauncher::TryLaunchQuest(*quest));
  EXPECT_TRUE(QuestProgression::IsQuestStarted(*quest));
  QuestProgression::SetQuestCompleteStatus(*quest, true, nullptr);
  // With the started flag cleared, the refusal below can only come from the completed flag. The
  // last check shows that a refused launch leaves the started flag alone.
  QuestProgression::SetQuestStartedStatus(*quest, false);
  EXPECT_FALSE(QuestLauncher::TryLaunchQuest(*quest));
  EXPECT_FALSE(QuestProgression::IsQuestStarted(*quest));
}

}  // namespace
}  // namespace Scripts::Core::QuestSystem
