/*
 * Checks how ServiceAnalytics passes one event to several providers, and in what order. Send wraps
 * a plain struct in a payload, each RecordingProvider unpacks it and appends a line to the
 * fixture's shared journal, and the tests compare the whole journal, so order, omissions and
 * duplicates all show. No frames are ticked: delivery has to finish within Send.
 */
#include "ZorrelCommons/Runtime/Analytics/ServiceAnalytics.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Analytics {
namespace {

using engine::GameObject;
using ZorrelCore::DependencyManagement::Locator;

// The event types share no base class; the provider tells them apart by the type it asks the
// payload for.
struct QuestCompleted {
  std::string quest;
};
struct NodeUpgraded {
  int level = 0;
};

class RecordingProvider : public AAnalyticsProvider {
 public:
  // Not owned, and null until the fixture's Provider sets it, so providers that receive events
  // must be made there.
  std::vector<std::string>* journal = nullptr;
  bool fail = false;

 protected:
  void SendEvent(const AnalyticsPayload& event) override {
    // Throws before anything is written, so a failing provider leaves no line in the journal.
    if (fail) throw std::runtime_error("provider down");
    const std::string who = gameObject()->name();
    // As gives null for another type, so the chain picks the one that matches: quest q1 sent to
    // object a becomes "a:quest q1".
    if (const auto* quest = event.As<QuestCompleted>()) journal->push_back(who + ":quest " + quest->quest);
    else if (const auto* node = event.As<NodeUpgraded>()) journal->push_back(who + ":node " + std::to_string(node->level));
  }
};

class ServiceAnalyticsTest : public ::testing::Test {
 protected:
  RecordingProvider* Provider(const std::string& name) {
    auto* provider = GameObject::Create(name)->AddComponent<RecordingProvider>();
    provider->journal = &journal;
    return provider;
  }

  engine::World world;
  // Declared after world because creating the object needs it.
  ServiceAnalytics* analytics = GameObject::Create("Analytics")->AddComponent<ServiceAnalytics>();
  std::vector<std::string> journal;
};

TEST_F(ServiceAnalyticsTest, RegistersUnderItsOwnTypeAndSendsNothingWithoutProviders) {
  EXPECT_EQ(Locator::Resolve<ServiceAnalytics>(), analytics);
  analytics->Send(QuestCompleted{"q1"});
  EXPECT_TRUE(journal.empty());
  engine::Object::DestroyImmediate(analytics->gameObject());
  EXPECT_EQ(Locator::Resolve<ServiceAnalytics>(), nullptr);
}

TEST_F(ServiceAnalyticsTest, EveryProviderGetsEachEventNewestFirstEvenWhileDisabled) {
  Provider("a");
  RecordingProvider* b = Provider("b");
  RecordingProvider* c = Provider("c");
  // Disabling must not stop delivery, so b still appears between c and a below.
  b->SetEnabled(false);
  analytics->Send(QuestCompleted{"q1"});
  analytics->Send(NodeUpgraded{3});
  EXPECT_EQ(journal, (std::vector<std::string>{"c:quest q1", "b:quest q1", "a:quest q1", "c:node 3", "b:node 3",
                                               "a:node 3"}));

  journal.clear();
  // A destroyed provider must drop out of the list, leaving b as the newest.
  engine::Object::DestroyImmediate(c->gameObject());
  analytics->Send(NodeUpgraded{4});
  EXPECT_EQ(journal, (std::vector<std::string>{"b:node 4", "a:node 4"}));
}

TEST_F(ServiceAnalyticsTest, AFailingProviderIsLoggedAndTheOthersStillGetTheEvent) {
  Provider("a");
  // Failing in the middle matters: c is served before b and a after it, so a's line proves that
  // the loop went on.
  Provider("b")->fail = true;
  Provider("c");
  engine::LogCapture log;
  EXPECT_NO_THROW(analytics->Send(QuestCompleted{"q1"}));
  EXPECT_EQ(journal, (std::vector<std::string>{"c:quest q1", "a:quest q1"}));
  EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Error, "RecordingProvider failed to send an event: provider down"));
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Analytics
