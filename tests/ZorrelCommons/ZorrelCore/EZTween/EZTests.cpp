/*
 * Exercises the tween sequencer: steps are appended to a queue, the runner ticks it after the late
 * updates of a frame, and finished steps hand over to the next. The fixture replaces the runner's
 * clock with a number it advances by hand and records what each action receives, so exact progress
 * values can be compared. The tests cover timing and overshoot, looping, forwarding, clearing and
 * refilling, failing actions, and who keeps a running sequence and its steps alive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Core.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZRunner.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZStepPool.h"

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween {
namespace {

// One run of a noted action: the step's label, its progress from 0 to 1 and its elapsed seconds.
struct Call {
  std::string step;
  float linear;
  float time;
};

// A world whose sequencer clock the test moves by hand: Frame(gap) advances real time by gap and runs
// one frame.
class EZTest : public ::testing::Test {
 protected:
  EZTest() {
    // The clock reads the fixture's own field, so every change of now is seen at the next tick.
    EZRunner::Current().SetClock([this] { return now; });
  }

  void Frame(double gap = 0.1) {
    // The clock moves before the tick, so the steps see the new time in this frame. The 0.016
    // passed to the world does not enter into their progress.
    now += gap;
    world.Tick(0.016f);
  }
  EZAction Note(std::string step) {
    // The label is captured by value because the action runs long after Note has returned.
    return [this, step](EZData d) { calls.push_back({step, d.Linear, d.Time}); };
  }
  std::vector<float> Linears(const std::string& step) const {
    std::vector<float> out;
    for (const Call& c : calls)
      if (c.step == step) out.push_back(c.linear);
    return out;
  }

  engine::World world{7};
  engine::LogCapture log;
  double now = 100;  // away from 0, so that a step counted from 0 would show
  std::vector<Call> calls;
};

// Four frames of 0.25 fill the second, and the fifth must add no call. The last progress is
// compared exactly: it has to be 1 itself, not a sum that comes close.
TEST_F(EZTest, TweenReportsProgressEachFrameThenFinishesOnceAtOne) {
  std::shared_ptr<EZ> ez = EZ::Spawn();
  ez->Tween(1, Note("f"));
  EXPECT_TRUE(calls.empty()) << "the first tick comes at the next after-late point";

  for (int i = 0; i < 5; ++i) Frame(0.25);

  ASSERT_EQ(calls.size(), 4u);
  EXPECT_FLOAT_EQ(calls[0].linear, 0.25f);
  EXPECT_FLOAT_EQ(calls[1].linear, 0.5f);
  EXPECT_FLOAT_EQ(calls[2].linear, 0.75f);
  EXPECT_FLOAT_EQ(calls[0].time, 0.25f);
  EXPECT_EQ(calls[3].linear, 1.0f);
  EXPECT_EQ(calls[3].time, 1.0f);
  EXPECT_FALSE(ez->isRunning());
  EXPECT_EQ(EZRunner::Current().runningCount(), 0);
}

// At 0.25 s a has ended at 0.1 and b at 0.2, both in this one tick, and c starts with the 0.05 s
// left over. Without the carry, every late frame would stretch the sequence.
TEST_F(EZTest, LateFrameFinishesShortStepsTogetherAndCarriesTheOvershoot) {
  std::shared_ptr<EZ> ez = EZ::Spawn();
  ez->Tween(0.1f, Note("a")).Tween(0.1f, Note("b")).Tween(1, Note("c"));

  Frame(0.25);

  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].step, "a");
  EXPECT_EQ(calls[0].linear, 1.0f);
  EXPECT_EQ(calls[1].step, "b");
  EXPECT_EQ(calls[1].linear, 1.0f);
  EXPECT_EQ(calls[2].step, "c");
  EXPECT_NEAR(calls[2].time, 0.05f, 1e-5f);
  EXPECT_NEAR(calls[2].linear, 0.05f, 1e-5f);
}

// A behaviour that starts a sequence in its Update and notes its LateUpdate, to show where ticks fall.
class Starter : public engine::Behaviour {
 public:
  std::function<void()> onUpdate;
  // Must be set before the first frame, since LateUpdate uses it unchecked.
  std::vector<std::string>* order = nullptr;
  void Update() override {
    // Empties the field before calling, so the function runs in one Update only.
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
  void LateUpdate() override { order->push_back("late"); }
};

// The sequence is started in Update, yet its call comes after that frame's LateUpdate and before
// the next one.
TEST_F(EZTest, CallOnAnIdleSequenceRunsOnceAfterTheLateUpdatesOfThatFrame) {
  std::vector<std::string> order;
  Starter* starter = engine::GameObject::Create("Starter")->AddComponent<Starter>();
  starter->order = &order;
  std::shared_ptr<EZ> ez = EZ::Spawn();
  Frame();  // Start runs
  order.clear();
  starter->onUpdate = [&] {
    ez->Call([&](EZData d) {
      order.push_back("call");
      EXPECT_EQ(d.Linear, 1.0f);
    });
  };

  Frame();
  Frame();

  EXPECT_EQ(order, (std::vector<std::string>{"late", "call", "late"}));
}

// Unlike a timed step, a wait has no end time to carry over from. It opens at the third tick, and
// g counts from there: 0.1 of 0.5 s gives 0.2 and the next 0.4 s completes it.
TEST_F(EZTest, WaitHoldsUntilThePredicateHoldsAndTheNextStepCountsFromThatTick) {
  bool open = false;
  int asked = 0;
  std::shared_ptr<EZ> ez = EZ::Spawn();
  ez->Wait([&] {
      ++asked;
      return open;
    })
      .Tween(0.5f, Note("g"));

  Frame(0.2);
  Frame(0.2);
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(calls.empty());

  open = true;
  Frame(0.2);  // the wait ends here; g has not started
  EXPECT_TRUE(calls.empty());
  Frame(0.1);
  Frame(0.4);

  EXPECT_EQ(asked, 3);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NEAR(calls[0].linear, 0.2f, 1e-5f);
  EXPECT_EQ(calls[1].linear, 1.0f);
}

// Ten frames of 0.25 make two and a half passes. The frames that end a pass report both 1 and the
// 0 of the next one, hence twelve values from ten frames. The step before the marker is not
// repeated.
TEST_F(EZTest, LoopRepeatsFromTheMarkerUntilForwarded) {
  std::shared_ptr<EZ> ez = EZ::Spawn();
  ez->Call(Note("once")).Loop().Tween(1, Note("f"));

  for (int i = 0; i < 10; ++i) Frame(0.25);

  EXPECT_EQ(Linears("once").size(), 1u);
  // Each finished pass hands straight over to the next one, which starts at 0 in the same tick.
  const std::vector<float> expected{0.25f, 0.5f, 0.75f, 1, 0, 0.25f, 0.5f, 0.75f, 1, 0, 0.25f, 0.5f};
  EXPECT_EQ(Linears("f"), expected);
  EXPECT_TRUE(ez->isLooped());

  calls.clear();
  // Forward finishes the pass at hand and drops the loop; otherwise it would go round without end.
  ez->Forward();
  EXPECT_EQ(Linears("f"), std::vector<float>{1});
  EXPECT_EQ(ez->stepCount(), 0);
  EXPECT_FALSE(ez->isRunning());
  EXPECT_FALSE(ez->isLooped());
  Frame();
  EXPECT_EQ(calls.size(), 1u);
}

// The wait and the delay are skipped, and each remaining action gets one call with the values of
// its end, so b sees its full 3 seconds although no time has passed.
TEST_F(EZTest, ForwardRunsEveryPendingActionOnceAtItsEndInOrder) {
  std::shared_ptr<EZ> ez = EZ::Spawn();
  ez->Tween(1, Note("a")).Wait([] { return true; }).Delay(2).Tween(3, Note("b")).Call(Note("c"));
  Frame(0.5);
  calls.clear();

  ez->Forward();

  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].step, "a");
  EXPECT_EQ(calls[1].step, "b");
  EXPECT_EQ(calls[1].time, 3.0f);
  EXPECT_EQ(calls[2].step, "c");
  for (const Call& c : calls) EXPECT_EQ(c.linear, 1.0f) << c.step;
  EXPECT_EQ(ez->stepCount(), 0);
  Frame();
  EXPECT_EQ(calls.size(), 3u);
}

// Forward completes just the steps that were there when it began. The new step is neither run at
// once nor thrown away: it starts from now and is half done after 0.25 of 0.5 s.
TEST_F(EZTest, StepsAddedWhileForwardingAreKeptAndRun) {
  std::shared_ptr<EZ> ez = EZ::Spawn();
  ez->Tween(1, [&](EZData d) {
    if (d.Linear == 1) d.Queue.Tween(0.5f, Note("next"));
  });

  ez->Forward();
  Frame(0.25);

  EXPECT_EQ(Linears("next"), std::vector<float>{0.5f});
  EXPECT_TRUE(ez->isRunning());
}

// User code can throw from a tween action, a call or a wait predicate. In all three cases the
// exception stays inside the sequencer, is logged once, and takes the rest of the sequence with
// it.
TEST_F(EZTest, FailingStepInterruptsTheSequenceWithAWarning) {
  struct Case {
    const char* name;
    std::function<void(EZ&)> build;
  };
  const std::vector<Case> cases{
      {"action", [](EZ& ez) { ez.Tween(0.5f, [](EZData) { throw std::runtime_error("bad pose"); }); }},
      {"final call", [](EZ& ez) { ez.Call([](EZData) { throw std::runtime_error("bad pose"); }); }},
      {"predicate", [](EZ& ez) { ez.Wait([]() -> bool { throw std::runtime_error("bad pose"); }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    calls.clear();
    std::shared_ptr<EZ> ez = EZ::Spawn();
    c.build(*ez);
    ez->Tween(1, Note("later"));

    Frame(0.1);
    // Long enough for the later step to have run to its end, had it survived.
    Frame(2);

    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "EZ interrupted. bad pose"));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ez->isRunning());
    EXPECT_EQ(ez->stepCount(), 0);
  }
}

TEST_F(EZTest, RunsInRealTimeWhateverTheTimeScale) {
  // A null clock puts the runner back on its own time source, which keeps moving with the world's
  // ticks at a time scale of 0.
  EZRunner::Current().SetClock(nullptr);
  engine::Time::SetTimeScale(0);
  std::shared_ptr<EZ> ez = EZ::Spawn();
  ez->Tween(1, Note("f"));

  for (int i = 0; i < 4; ++i) world.Tick(0.25f);

  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().linear, 1.0f);
  EXPECT_FALSE(ez->isRunning());
}

// Such a loop would pass from step to step for ever within one tick. It is cut off after at most
// two passes, which is four calls, and its steps are dropped.
TEST_F(EZTest, LoopWhoseStepsTakeNoTimeIsStoppedWithAWarning) {
  std::shared_ptr<EZ> ez = EZ::Spawn();
  ez->Loop().Call(Note("f")).Call(Note("g"));

  Frame();

  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "EZ loop stopped: none of its steps takes time"));
  EXPECT_LE(calls.size(), 4u);
  EXPECT_FALSE(ez->isRunning());
  EXPECT_EQ(ez->stepCount(), 0);
}

// Four calls before the marker are as many zero-length steps as the test above allows a loop, but
// they run once and must not trip its guard. The yield takes a little time, so the loop itself is
// legal.
TEST_F(EZTest, ZeroLengthStepsBeforeTheLoopDoNotCountAgainstIt) {
  std::shared_ptr<EZ> ez = EZ::Spawn();
  ez->Call(Note("a")).Call(Note("b")).Call(Note("c")).Call(Note("d")).Loop().Yield().Call(Note("f"));

  for (int i = 0; i < 3; ++i) Frame();

  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
  EXPECT_TRUE(ez->isRunning());
  // More than three runs in three frames: the yield is shorter than a frame, so one tick can hold
  // several passes.
  EXPECT_GT(Linears("f").size(), 3u);
}

TEST_F(EZTest, FinalActionThatRebuildsTheSequenceKeepsTheNewSteps) {
  std::shared_ptr<EZ> ez = EZ::Spawn();
  ez->Tween(0.5f, [&](EZData d) {
      // The action also runs on ticks before the end; rebuilding there would restart the sequence
      // too early.
      if (d.Linear < 1) return;
      d.Queue.Clear();
      d.Queue.Tween(1, Note("again"));
    })
      .Call(Note("dropped"));

  // The overshoot of 0.1 s belongs to the cleared sequence and is not carried over, so the next
  // frame shows 0.25 and not 0.35.
  Frame(0.6);  // the first step ends here and rebuilds; the new step counts from now
  EXPECT_TRUE(calls.empty());
  Frame(0.25);
  Frame(0.75);

  EXPECT_EQ(Linears("again"), (std::vector<float>{0.25f, 1}));
  EXPECT_TRUE(Linears("dropped").empty());
  EXPECT_FALSE(ez->isRunning());
}

// Clearing also ends the running count at once, and the refilled sequence counts from the moment
// of the new append, not from the old start.
TEST_F(EZTest, ClearStopsTheRunnerAndAppendingAgainStartsAfresh) {
  std::shared_ptr<EZ> ez = EZ::Spawn();
  ez->Tween(1, Note("old"));
  Frame(0.5);
  ez->Clear();
  Frame(0.5);
  EXPECT_EQ(Linears("old"), std::vector<float>{0.5f});
  EXPECT_EQ(EZRunner::Current().runningCount(), 0);

  ez->Tween(1, Note("new"));
  Frame(0.25);
  EXPECT_EQ(Linears("new"), std::vector<float>{0.25f});
}

// Clearing and refilling before the next tick must not leave the sequence registered twice, or the
// new step would be called twice per frame.
TEST_F(EZTest, ClearAndRefillWithinOneFrameTicksOncePerFrame) {
  std::shared_ptr<EZ> ez = EZ::Spawn();
  ez->Tween(1, Note("old"));
  ez->Clear();
  ez->Tween(1, Note("new"));

  Frame(0.25);

  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(EZRunner::Current().runningCount(), 1);
}

// The step in progress is not cut short: it goes from 0.5 to its end at 1, and the further second
// starts no third pass.
TEST_F(EZTest, UnloopLetsTheCurrentPassFinishAndStops) {
  std::shared_ptr<EZ> ez = EZ::Spawn();
  ez->Loop().Tween(1, Note("f"));
  Frame(1.25);
  Frame(0.25);  // half way through the second pass
  calls.clear();

  ez->Unloop();
  Frame(0.5);
  Frame(1);

  EXPECT_EQ(Linears("f"), std::vector<float>{1});
  EXPECT_FALSE(ez->isRunning());
}

TEST_F(EZTest, BuildersTimeTheirSteps) {
  std::shared_ptr<EZ> ez = EZ::Spawn();
  ez->Tween(Note("default")).Delay(0.5f).Yield().Call(Note("after"));

  Frame(0.15);
  EXPECT_EQ(Linears("default"), std::vector<float>{0.5f});
  Frame(0.15);  // the 0.3 s default ends; the delay starts
  Frame(0.5);   // the delay ends; the yield starts
  EXPECT_TRUE(Linears("after").empty());
  // 2 ms are enough to end the yield, and the call after it runs in the same tick.
  Frame(0.002);
  EXPECT_EQ(Linears("after"), std::vector<float>{1});
}

// Taken as written, -1 would put the start of g a second into the past, and g would be over in the
// first frame. As a zero-length step, f runs once at its end and g is half done after 0.5 s.
TEST_F(EZTest, BadDurationIsLoggedAndTakenAsZero) {
  std::shared_ptr<EZ> ez = EZ::Spawn();
  ez->Tween(-1, Note("f")).Tween(1, Note("g"));

  Frame(0.5);

  EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Error, "EZ.Tween: a duration must be 0 or more"));
  EXPECT_EQ(Linears("f"), std::vector<float>{1});
  EXPECT_EQ(Linears("g"), std::vector<float>{0.5f}) << "the bad step must not move the next one's start";
}

TEST_F(EZTest, RunningSequenceOutlivesItsOwnersHandle) {
  // The only handle is gone at the end of this statement, so from here on the runner has to keep
  // the sequence alive until it ends.
  EZ::Spawn()->Tween(0.5f, Note("f"));

  Frame(0.25);
  Frame(0.25);

  EXPECT_EQ(Linears("f"), (std::vector<float>{0.5f, 1}));
  EXPECT_EQ(EZRunner::Current().runningCount(), 0);
}

// Two finished steps go to the pool, the next append takes one out again and leaves 1. A null
// action is allowed and makes a step that does nothing.
TEST_F(EZTest, FinishedStepsOfUnloopedSequencesAreReused) {
  EZStepPool& pool = EZStepPool::Current();
  std::shared_ptr<EZ> ez = EZ::Spawn();
  ez->Call(nullptr).Call(nullptr);
  Frame();
  EXPECT_EQ(pool.pooledCount(), 2);

  ez->Call(nullptr);
  EXPECT_EQ(pool.pooledCount(), 1);
  ez->Clear();
  EXPECT_EQ(pool.pooledCount(), 1) << "cleared steps are dropped, not pooled";
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::EZTween
