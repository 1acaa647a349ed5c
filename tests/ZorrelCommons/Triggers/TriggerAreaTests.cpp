/*
 * Moves, disables and destroys invokers around a box-shaped area and checks which Enter, Stay and
 * Exit signals result. The area and each invoker have a model that publishes a channel named Hit,
 * and the property set on each component names the channel it signals through. Both kinds of model
 * write to one log, which Frame empties before a tick and then filters to the area's side. Tests
 * about the invoker's side or the order between the sides read the log directly.
 */
#include "ZorrelCommons/Runtime/Triggers/TriggerArea.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Physics/BoxCollider.h"
#include "ZorrelCommons/Runtime/Triggers/TriggerInvoker.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Triggers {
namespace {

using engine::GameObject;
using engine::Vector3;

// The pointers are copied out while the signal is being delivered. The signal's address is kept
// for identity checks only and is never dereferenced later.
struct Heard {
  TriggerState state;
  TriggerArea* area;
  TriggerInvoker* invoker;
  const SignalTrigger* signal;
  const char* side;
};

// One log for both sides, so the order between them shows.
std::vector<Heard>* g_log = nullptr;

// Listens to its own channel and logs each signal before running onSignal, so the entry shows the
// state and invoker as they were before a test's callback changes anything.
class SignalModel : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  SignalModel() {
    Publish("Hit", hit);
    hit.AddListener([this](const SignalTrigger& s) {
      if (g_log) g_log->push_back({s.State, s.Area.Get(), s.Invoker.Get(), &s, side});
      if (onSignal) onSignal(s);
    });
  }
  ZorrelCore::MVVM::ObservableChannel<SignalTrigger> hit;
  const char* side = "";
  std::function<void(const SignalTrigger&)> onSignal;
};

// The box is 2 units wide and centred on the origin, so its faces lie at -1 and 1 on each axis. An
// invoker at 0.5 is inside and one at 5 or 9 is outside.
class TriggerAreaTest : public ::testing::Test {
 protected:
  TriggerAreaTest() {
    g_log = &log;
    GameObject* go = GameObject::Create("Pad");
    areaModel = go->AddComponent<SignalModel>();
    areaModel->side = "area";
    // The collider sits on a child: the area looks below itself too.
    GameObject* box = GameObject::Create("Hitbox", go->transform());
    box->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    area = go->AddComponent<TriggerArea>();
    area->property = "Hit";
  }
  // The log is destroyed before the world, as it is declared after it. Clearing the pointer first
  // keeps signals sent during the world's teardown from reaching a dead vector.
  ~TriggerAreaTest() override { g_log = nullptr; }

  TriggerInvoker* Invoker(const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* model = go->AddComponent<SignalModel>();
    model->side = "invoker";
    auto* invoker = go->AddComponent<TriggerInvoker>();
    invoker->property = "Hit";
    return invoker;
  }
  // What the area's side heard in one frame.
  std::vector<Heard> Frame() {
    // Clearing first limits the result to this tick; signals raised between frames, such as by a
    // destruction, are dropped.
    log.clear();
    world.Tick(0.02f);
    std::vector<Heard> out;
    for (const Heard& h : log)
      if (std::string(h.side) == "area") out.push_back(h);
    return out;
  }

  engine::World world;
  std::vector<Heard> log;
  SignalModel* areaModel = nullptr;
  TriggerArea* area = nullptr;
};

// The exit is signalled once, in the frame after the move to x = 5; the frame after that is
// silent.
TEST_F(TriggerAreaTest, EnterOnceThenStayEachFrameThenExit) {
  TriggerInvoker* hero = Invoker("Hero", {0, 0, 0});
  auto heard = Frame();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].state, TriggerState::Enter);
  EXPECT_EQ(heard[0].area, area);
  EXPECT_EQ(heard[0].invoker, hero);
  for (int i = 0; i < 3; ++i) {
    heard = Frame();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].state, TriggerState::Stay);
  }
  hero->transform()->SetPosition({5, 0, 0});
  heard = Frame();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].state, TriggerState::Exit);
  EXPECT_TRUE(area->InvokersInside().empty());
  EXPECT_TRUE(Frame().empty());
}

// The first position is a corner of the box, touching three faces at once, and still counts as
// inside; 1.001 is just past the face at 1.
TEST_F(TriggerAreaTest, APositionOnTheFaceIsInside) {
  Invoker("OnFace", {1, 1, -1});
  Invoker("JustOut", {1.001f, 0, 0});
  auto heard = Frame();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_STREQ(heard[0].invoker->gameObject()->name().c_str(), "OnFace");
}

// Frame would drop the invoker's entry, so the test ticks the world itself and reads both sides.
TEST_F(TriggerAreaTest, OneSignalReachesTheAreaThenTheInvoker) {
  TriggerInvoker* hero = Invoker("Hero", {0, 0, 0});
  log.clear();
  world.Tick(0.02f);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_STREQ(log[0].side, "area");
  EXPECT_STREQ(log[1].side, "invoker");
  EXPECT_EQ(log[0].signal, log[1].signal) << "the same object";
  EXPECT_EQ(log[1].invoker, hero);
}

// Disabled invokers are let out one at a time, newest first: B in the first frame, A in the
// second. A listener can thus hear of an exit some frames after the invoker was disabled.
TEST_F(TriggerAreaTest, InvokersDisabledInsideLeaveOnePerFrame) {
  TriggerInvoker* a = Invoker("A", {0, 0, 0});
  TriggerInvoker* b = Invoker("B", {0.5f, 0, 0});
  ASSERT_EQ(Frame().size(), 2u);
  a->SetEnabled(false);
  b->SetEnabled(false);

  auto first = Frame();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].state, TriggerState::Exit);
  auto second = Frame();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].state, TriggerState::Exit);
  EXPECT_NE(first[0].invoker, second[0].invoker);
  EXPECT_EQ(first[0].invoker, b) << "the newest invoker was counted in first";
  EXPECT_TRUE(Frame().empty());
}

// The area keeps its place for an invoker that no longer exists and closes it with an Exit whose
// invoker is null, so listeners on the area's side must check for null.
TEST_F(TriggerAreaTest, ADestroyedInvokerLeavesWithAnExitToTheArea) {
  TriggerInvoker* a = Invoker("A", {0, 0, 0});
  Frame();
  engine::Object::DestroyImmediate(a->gameObject());
  auto heard = Frame();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].state, TriggerState::Exit);
  EXPECT_EQ(heard[0].invoker, nullptr);
  EXPECT_TRUE(area->InvokersInside().empty());
}

// The exits arrive within DestroyImmediate, with no tick in between. The area's model goes with
// its object and logs nothing, and the invoker that was never inside hears nothing.
TEST_F(TriggerAreaTest, ADestroyedAreaSendsEveryInvokerInsideItsExit) {
  TriggerInvoker* a = Invoker("A", {0, 0, 0});
  TriggerInvoker* b = Invoker("B", {0.5f, 0, 0});
  Invoker("Outside", {9, 0, 0});
  Frame();
  log.clear();
  engine::Object::DestroyImmediate(area->gameObject());
  std::vector<TriggerInvoker*> left;
  for (const Heard& h : log) {
    EXPECT_STREQ(h.side, "invoker");
    EXPECT_EQ(h.state, TriggerState::Exit);
    left.push_back(h.invoker);
  }
  EXPECT_EQ(left, (std::vector<TriggerInvoker*>{b, a})) << "in the order they entered";
}

// Disabling sends no exits. On the first frame after enabling, the remembered invoker still in the
// box gets Stay, not a second Enter, and the one that moved away gets its Exit.
TEST_F(TriggerAreaTest, ADisabledAreaKeepsWhoIsInside) {
  TriggerInvoker* stays = Invoker("Stays", {0, 0, 0});
  TriggerInvoker* leaves = Invoker("Leaves", {0.5f, 0, 0});
  Frame();
  area->SetEnabled(false);
  leaves->transform()->SetPosition({9, 9, 9});
  EXPECT_TRUE(Frame().empty());
  area->SetEnabled(true);

  auto heard = Frame();
  ASSERT_EQ(heard.size(), 2u);
  for (const Heard& h : heard) {
    // Matching by invoker leaves the order of the two signals open.
    if (h.invoker == stays) EXPECT_EQ(h.state, TriggerState::Stay);
    else if (h.invoker == leaves) EXPECT_EQ(h.state, TriggerState::Exit);
    else ADD_FAILURE();
  }
}

// B is entered and disabled, then A likewise, so the pass must tolerate changes made from within a
// signal. One exit is allowed per pass: B's comes at once and A's in the next frame.
TEST_F(TriggerAreaTest, AListenerMayDisableTheInvokerBeingVisited) {
  TriggerInvoker* a = Invoker("A", {0, 0, 0});
  TriggerInvoker* b = Invoker("B", {0.5f, 0, 0});
  areaModel->onSignal = [](const SignalTrigger& s) {
    if (s.State == TriggerState::Enter) s.Invoker->SetEnabled(false);
  };
  // Both are visited; the same pass's sweep already lets the first one out.
  auto heard = Frame();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].state, TriggerState::Enter);
  EXPECT_EQ(heard[0].invoker, b);
  EXPECT_EQ(heard[1].state, TriggerState::Enter);
  EXPECT_EQ(heard[1].invoker, a);
  EXPECT_EQ(heard[2].state, TriggerState::Exit);
  EXPECT_EQ(heard[2].invoker, b);
  heard = Frame();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].state, TriggerState::Exit);
  EXPECT_EQ(heard[0].invoker, a);
  EXPECT_TRUE(Frame().empty());
}

// The area's model publishes no channel of that name. Five ticks still give the invoker five
// signals, one Enter and four Stay, while the warnings stay at two or fewer.
TEST_F(TriggerAreaTest, AnUnboundAreaStillSignalsTheInvoker) {
  engine::LogCapture capture;
  area->property = "Missing";
  TriggerInvoker* hero = Invoker("Hero", {0, 0, 0});
  for (int i = 0; i < 5; ++i) world.Tick(0.02f);
  ASSERT_FALSE(log.empty());
  for (const Heard& h : log) {
    EXPECT_STREQ(h.side, "invoker");
    EXPECT_EQ(h.invoker, hero);
  }
  EXPECT_EQ(log.size(), 5u);
  EXPECT_LE(capture.Count(engine::LogType::Warning), 2) << "warned when bound, not every frame";
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Triggers
