/*
 * Drives the quest queue through whole chains: quests under one root are started in order, polled
 * as frames pass, shown in the window and by the arrows, and paid when claimed. The fixture sets
 * up the window and a recording arrow system, a test adds its quests, and the queue comes last
 * because it takes its chain on creation. A finished quest waits for the claim button unless it
 * claims itself. The place in the chain is kept in PlayerPrefs under QuestProgress, which tests
 * write to resume a chain and read to check it.
 */
#include "ZorrelCommons/Runtime/QuestQueue/ServiceQuestQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Time.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "ZorrelCommons/Progression/UpgradeFixture.h"
#include "ZorrelCommons/Runtime/Analytics/AAnalyticsProvider.h"
#include "ZorrelCommons/Runtime/Analytics/ServiceAnalytics.h"
#include "ZorrelCommons/Runtime/Progression/ModelLevelProgressBar.h"
#include "ZorrelCommons/Runtime/QuestQueue/IQuestArrowSystem.h"
#include "ZorrelCommons/Runtime/QuestQueue/ModelUIQuestQueue.h"
#include "ZorrelCommons/Runtime/QuestQueue/QuestConditionalObject.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestDelay.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestLootAmount.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestNodeLevel.h"

namespace ZorrelCommons::Runtime::QuestQueue {
namespace {

using engine::PlayerPrefs;
using Progression::ProgressionNode;
using ZorrelCore::DependencyManagement::Locator;

// A quest the test finishes by hand.
class QuestFlag : public AQuest {
 public:
  bool done = false;
  // Counters instead of flags, so that a second Enter or Exit of the same quest would show.
  int entered = 0;
  int exited = 0;
  bool Done() override { return done; }
  void Enter() override { ++entered; }
  void Exit() override { ++exited; }
};

// Supplies the two numbers and leaves Done to the base class, which has to derive it from them.
class QuestTally : public AQuestCount {
 public:
  int current = 0;
  int target = 5;
  int Current() override { return current; }
  int Target() override { return target; }
};

// Records what the queue asks of the arrows.
class ArrowLog : public engine::Behaviour, public IQuestArrowSystem {
 public:
  std::vector<engine::Ref<engine::Transform>> shown;
  int removals = 0;
  // Replaces the recorded list instead of appending to it, and Remove clears it whatever it is
  // given. That is enough here because one quest is current at a time.
  void Add(const std::vector<engine::Ref<engine::Transform>>& targets) override { shown = targets; }
  void Remove(const std::vector<engine::Ref<engine::Transform>>&) override {
    shown.clear();
    ++removals;
  }
  // Registered through the locator under the interface, so users need not know this class.
  // Detaching on destruction frees the place for a successor, which one test creates after
  // destroying the fixture's instance.
  void Awake() override { Locator::Single<IQuestArrowSystem>().Attach(this); }
  void OnDestroy() override { Locator::Single<IQuestArrowSystem>().Detach(this); }
};

class StepRecorder : public Analytics::AAnalyticsProvider {
 public:
  std::vector<std::string> events;

 protected:
  // Other kinds of event are passed over. A recorded entry reads like "0 Paid", the step followed
  // by the quest's name.
  void SendEvent(const Analytics::AnalyticsPayload& event) override {
    if (const auto* done = event.As<EventQuestCompleted>())
      events.push_back(std::to_string(done->Step) + " " + done->Name);
  }
};

class ServiceQuestQueueTest : public Progression::UpgradeFixture {
 protected:
  ServiceQuestQueueTest() {
    window = engine::GameObject::Create("Window")->AddComponent<ModelUIQuestQueue>();
    arrows = engine::GameObject::Create("Arrows")->AddComponent<ArrowLog>();
    root = engine::GameObject::Create("Quests");
  }

  template <class Q>
  Q* Quest(const std::string& name, engine::Transform* parent = nullptr) {
    // Quests land under the root by default, so the order in which a test creates them is the
    // order of the chain unless it moves them.
    return engine::GameObject::Create(name, parent ? parent : root->transform())->AddComponent<Q>();
  }

  // The queue goes on the quests' root; it takes its chain now and starts at the next frame.
  ServiceQuestQueue* Queue() {
    auto* queue = root->AddComponent<ServiceQuestQueue>();
    Frame(kDt, kDt);
    return queue;
  }

  // The small slack keeps float rounding in the running sum from adding one frame too many at the
  // end.
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kDt) Frame(kDt, kDt);
  }

  ModelUIQuestQueue* window = nullptr;
  ArrowLog* arrows = nullptr;
  engine::GameObject* root = nullptr;
};

TEST_F(ServiceQuestQueueTest, TheChainRunsInSiblingOrderShowsItsQuestAndPaysItsRewardOnClaim) {
  auto* first = Quest<QuestFlag>("First");
  auto* second = Quest<QuestTally>("Second");
  first->message = "Find the well";
  first->arrowTargets = {engine::Ref<engine::Transform>(player->transform())};
  first->rewardLoot = {Looting::LootEntry{coin, 7}};
  second->message = "Count";
  // Starting from First, Second, this move gives Second, First and the next one gives First,
  // Second again, so First has to be the current quest.
  second->transform()->SetSiblingIndex(0);
  first->transform()->SetSiblingIndex(0);
  ServiceQuestQueue* queue = Queue();

  ASSERT_EQ(queue->Quests().size(), 2u);
  EXPECT_EQ(queue->CurrentQuest(), first);
  EXPECT_EQ(first->entered, 1);
  EXPECT_TRUE(window->Visible().Value());
  EXPECT_EQ(window->Title().Value(), "Find the well");
  EXPECT_FALSE(window->ProgressVisible().Value());
  EXPECT_EQ(arrows->shown.size(), 1u);

  first->done = true;
  // A finished quest is noticed at the next poll. The arrows go at that point, while the window
  // stays up for the claim.
  Frame(kDt, kDt);
  EXPECT_TRUE(window->ClaimVisible().Value());
  EXPECT_TRUE(arrows->shown.empty());
  // The claim takes effect inside this call: reward, Exit, hidden window and stored index are
  // checked below without another frame.
  window->BtnClaim().Invoke();
  EXPECT_EQ(Coins(), 7);
  EXPECT_EQ(first->exited, 1);
  EXPECT_FALSE(window->Visible().Value());
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(PlayerPrefs::GetInt("QuestProgress", -1), 1);
  EXPECT_EQ(queue->CurrentQuest(), nullptr);
  window->BtnClaim().Invoke();
  EXPECT_EQ(Coins(), 7) << "a second claim while no quest is current does nothing";

  // No frame has passed since the claim, so 0.9 s is still inside the one-second pause and the
  // next 0.2 s, 1.1 s in total, ends it.
  Run(0.9f);
  EXPECT_EQ(queue->CurrentQuest(), nullptr) << "one second between a claim and the next quest";
  Run(0.2f);
  EXPECT_EQ(queue->CurrentQuest(), second);
  EXPECT_TRUE(window->ProgressVisible().Value());
}

TEST_F(ServiceQuestQueueTest, ACountingQuestShowsItsCounterAndATargetOfNothingIsComplete) {
  auto* tally = Quest<QuestTally>("Tally");
  tally->current = 2;
  Queue();
  EXPECT_EQ(window->ProgressLabel().Value(), "2/5");
  EXPECT_FLOAT_EQ(window->Progress().Value(), 0.4f);
  EXPECT_FALSE(window->ClaimVisible().Value());

  // 0 of 0 has no quotient, so the progress must be set to 1 outright and the quest must count as
  // done.
  tally->target = 0;
  tally->current = 0;
  Frame(kDt, kDt);
  EXPECT_EQ(window->Progress().Value(), 1.0f);
  EXPECT_TRUE(window->ClaimVisible().Value());
}

TEST_F(ServiceQuestQueueTest, AnAutoClaimedQuestCompletesAndStartsTheNextInTheSameFrame) {
  ProgressionNode* node = Node("forge", {1, 1, 1});
  auto* upgrader = Quest<Quests::QuestNodeUpgrader>("Upgrade");
  upgrader->node = node;
  upgrader->autoClaim = true;
  auto* manual = Quest<Quests::QuestNodeUpgrader>("Upgrade by hand");
  manual->node = node;
  auto* last = Quest<QuestFlag>("Last");
  ServiceQuestQueue* queue = Queue();

  EXPECT_EQ(queue->CurrentQuest(), manual) << "completed and replaced within the first poll";
  // Level 1 comes from the first quest. The second became current in this same frame and has not
  // raised the node yet; its own upgrade makes it 2 during the next half second.
  EXPECT_EQ(node->NodeLevel().Value(), 1);
  Run(0.5f);
  EXPECT_EQ(node->NodeLevel().Value(), 2) << "one upgrade per activation, however long it waits for its claim";
  window->BtnClaim().Invoke();
  // Long enough to pass the one-second pause that follows a claim by hand. The auto-claimed quest
  // above was replaced without it.
  Run(1.1f);
  EXPECT_EQ(queue->CurrentQuest(), last);
  EXPECT_EQ(node->NodeLevel().Value(), 2);
}

TEST_F(ServiceQuestQueueTest, TheStoredIndexResumesTheChainAndIsRaisedBeforeTheRewards) {
  // Index 1 stands for the second quest, so Zero is passed over without being finished.
  PlayerPrefs::SetInt("QuestProgress", 1);
  Quest<QuestFlag>("Zero");
  auto* one = Quest<QuestFlag>("One");
  one->rewardLoot = {Looting::LootEntry{coin, 3}};
  one->autoClaim = true;
  ServiceQuestQueue* queue = Queue();
  EXPECT_EQ(queue->CurrentQuest(), one);

  int storedWhenPaid = -1;
  // Samples the stored index at the moment the coins arrive, since a check after the frame could
  // not tell which of the two came first. The condition ignores calls that report an empty
  // balance.
  engine::Connection paid = wallet->GetBalance(coin).AddListener([&](const int& amount) {
    if (amount > 0) storedWhenPaid = PlayerPrefs::GetInt("QuestProgress", -1);
  });
  one->done = true;
  Frame(kDt, kDt);
  EXPECT_EQ(storedWhenPaid, 2) << "a kill during the reward cannot pay it twice";
  // The listener holds a local variable by reference, and the wallet lives longer than this test
  // body, so it has to be disconnected here.
  paid.Disconnect();
}

TEST_F(ServiceQuestQueueTest, APassedChainRemovesTheQueueAndANegativeIndexReadsAsZero) {
  Quest<QuestFlag>("A");
  // The chain has one quest, at index 0, so a stored 1 means that nothing is left to run.
  PlayerPrefs::SetInt("QuestProgress", 1);
  Queue();
  Frame(kDt, kDt);
  EXPECT_EQ(Locator::Resolve<IQuestQueue>(), nullptr);
  EXPECT_FALSE(window->Visible().Value());

  // Quest and Queue both work on the fixture's root, so a new one keeps the old quest and its
  // index out of the second chain.
  root = engine::GameObject::Create("Again");
  auto* a = Quest<QuestFlag>("A");
  // A negative index must start the chain at 0, and the corrected value must be written back too.
  PlayerPrefs::SetInt("QuestProgress", -3);
  ServiceQuestQueue* queue = Queue();
  EXPECT_EQ(queue->CurrentQuest(), a);
  EXPECT_EQ(PlayerPrefs::GetInt("QuestProgress", -1), 0);
}

TEST_F(ServiceQuestQueueTest, ADestroyedQuestIsSkipped) {
  auto* gone = Quest<QuestFlag>("Gone");
  auto* later = Quest<QuestFlag>("Later");
  auto* last = Quest<QuestFlag>("Last");
  // Added directly instead of through Queue(), which would also run a frame. The quest can then be
  // destroyed after the chain was taken but before it starts.
  ServiceQuestQueue* queue = root->AddComponent<ServiceQuestQueue>();
  engine::Object::DestroyImmediate(gone->gameObject());
  Frame(kDt, kDt);
  EXPECT_EQ(queue->CurrentQuest(), later);
  // The destroyed quest still uses up its step, so the stored index moves from 0 to 1.
  EXPECT_EQ(PlayerPrefs::GetInt("QuestProgress", -1), 1);

  engine::Object::DestroyImmediate(later->gameObject());
  Frame(kDt, kDt);
  EXPECT_EQ(queue->CurrentQuest(), last) << "destroyed while current: passed over";
  EXPECT_EQ(Coins(), 0);
}

TEST_F(ServiceQuestQueueTest, TheFirstQuestStartsAfterEveryCreationWhateverTheOrder) {
  // Window and arrows are removed and made again after the queue. A queue that started its first
  // quest on creation would find neither of them.
  engine::Object::DestroyImmediate(window->gameObject());
  engine::Object::DestroyImmediate(arrows->gameObject());
  auto* quest = Quest<QuestFlag>("Q");
  quest->message = "Late window";
  quest->arrowTargets = {engine::Ref<engine::Transform>(player->transform())};
  root->AddComponent<ServiceQuestQueue>();
  window = engine::GameObject::Create("Window")->AddComponent<ModelUIQuestQueue>();
  arrows = engine::GameObject::Create("Arrows")->AddComponent<ArrowLog>();
  Frame(kDt, kDt);
  EXPECT_TRUE(window->Visible().Value());
  EXPECT_EQ(window->Title().Value(), "Late window");
  EXPECT_EQ(arrows->shown.size(), 1u);
}

TEST_F(ServiceQuestQueueTest, RewardsWithoutTheirServiceAreReportedAndTheEventNamesTheCompletedStep) {
  engine::GameObject::Create("Analytics")->AddComponent<Analytics::ServiceAnalytics>();
  auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<StepRecorder>();
  // With the wallet gone and no level bar ever created, neither of the two rewards below has a
  // service to receive it.
  engine::Object::DestroyImmediate(wallet->gameObject());
  auto* quest = Quest<QuestFlag>("Paid");
  quest->rewardExperience = 5;
  quest->rewardLoot = {Looting::LootEntry{coin, 2}};
  quest->autoClaim = true;
  Queue();
  std::vector<std::string> errors;
  // Installed after Queue(), so errors from the set-up are not counted, and removed again before
  // the vector it writes to goes out of scope.
  const int sink = engine::Debug::AddSink([&](const engine::LogEntry& entry) {
    if (entry.type == engine::LogType::Error) errors.push_back(entry.message);
  });
  quest->done = true;
  Frame(kDt, kDt);
  engine::Debug::RemoveSink(sink);
  ASSERT_EQ(errors.size(), 2u);
  // Experience is handled before loot, so its error comes first. Neither failure stops the other
  // reward or the event.
  EXPECT_NE(errors[0].find("ModelLevelProgressBar"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("ServiceInventory"), std::string::npos) << errors[1];
  // The event carries the index of the quest that was completed, 0, and not the index the chain
  // has moved on to.
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"0 Paid"}));
}

TEST_F(ServiceQuestQueueTest, QuestKindsCountTheWalletAndTheNodeAndWaitInGameTime) {
  ProgressionNode* node = Node("forge", {1, 1});
  auto* loot = Quest<Quests::QuestLootAmount>("Coins");
  loot->type = coin;
  loot->requiredAmount = 4;
  auto* level = Quest<Quests::QuestNodeLevelCount>("Level");
  level->node = node;
  level->nodeLevelReq = 2;
  auto* reached = Quest<Quests::QuestNodeLevel>("Reached");
  reached->node = node;
  auto* delay = Quest<Quests::QuestDelay>("Delay");
  delay->delaySeconds = 2;
  // The vector's type is spelled out because the four pointers have different types, from which no
  // common element type can be deduced.
  for (AQuest* quest : std::vector<AQuest*>{loot, level, reached, delay}) quest->autoClaim = true;
  ServiceQuestQueue* queue = Queue();

  wallet->Receive(coin, 3);
  Frame(kDt, kDt);
  EXPECT_EQ(window->ProgressLabel().Value(), "3/4");
  wallet->Receive(coin, 1);
  Frame(kDt, kDt);
  EXPECT_EQ(queue->CurrentQuest(), level);
  ASSERT_TRUE(node->Upgrade());
  Frame(kDt, kDt);
  EXPECT_EQ(window->ProgressLabel().Value(), "1/2");
  ASSERT_TRUE(node->Upgrade());
  Frame(kDt, kDt);
  EXPECT_EQ(queue->CurrentQuest(), reached);
  // The node already stands at level 2, yet this quest still takes a poll of its own: it became
  // current in the last frame and is completed in this one.
  Frame(kDt, kDt);
  EXPECT_EQ(queue->CurrentQuest(), delay) << "already done when it started";

  // Three seconds are more than the delay of 2, so a wait measured in real time would end here. At
  // scale 0 they add nothing, and the 1.9 s and 0.2 s that follow have to reach 2 by themselves.
  engine::Time::SetTimeScale(0);
  Run(3);
  EXPECT_EQ(queue->CurrentQuest(), delay) << "paused game time stretches the wait";
  engine::Time::SetTimeScale(1);
  Run(1.9f);
  EXPECT_EQ(queue->CurrentQuest(), delay);
  Run(0.2f);
  EXPECT_EQ(Locator::Resolve<IQuestQueue>(), nullptr) << "the chain is over";
}

TEST_F(ServiceQuestQueueTest, AConditionalObjectGoesOnceTheChainReachesItsStep) {
  Quest<QuestFlag>("A")->autoClaim = true;
  Quest<QuestFlag>("B");
  auto* now = engine::GameObject::Create("Now")->AddComponent<QuestConditionalObject>();
  auto* later = engine::GameObject::Create("Later")->AddComponent<QuestConditionalObject>();
  later->destroyStep = 1;
  // Held as Refs because Get is asked after the objects may have been destroyed, when a raw
  // pointer would dangle.
  const engine::Ref<engine::GameObject> nowObject(now->gameObject());
  const engine::Ref<engine::GameObject> laterObject(later->gameObject());
  auto* queue = Queue();
  EXPECT_FALSE(nowObject.Get());
  EXPECT_TRUE(laterObject.Get());
  static_cast<QuestFlag*>(queue->CurrentQuest())->done = true;
  Frame(kDt, kDt);
  Frame(kDt, kDt);
  EXPECT_FALSE(laterObject.Get());
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::QuestQueue
