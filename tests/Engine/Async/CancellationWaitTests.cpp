/*
 * Checks how a cancelled token ends a routine that is suspended in a wait, and at what point of
 * the frame. Tests start routines with Forget(), then cancel between frames, from Update, from
 * another routine or by destroying the owner. The scheduler notices the cancelled token when its
 * pass, which runs between Update and LateUpdate, reaches that wait, or at once if the wait is
 * made with a token already cancelled. Steps and guard destructors write to one event list, so
 * comparing it checks order as well as content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AsyncTestSupport.h"

namespace engine::asynctest {
namespace {

using Events = std::vector<std::string>;

std::string AtFrame(const std::string& what) { return what + " " + std::to_string(Time::frameCount()); }

// The game's delay that reports a cancellation instead of raising it.
Task<bool> DelayCancelled(float seconds, CancellationToken token) {
  bool cancelled = co_await Delay(seconds, token).SuppressCancellationThrow();
  co_return cancelled;
}

// Token and name are taken by value because the coroutine keeps its parameters in its own frame,
// which outlives the Forget() call; a reference to the caller's temporary string would dangle
// after the first wait.
Task<void> GuardedDelay(float seconds, CancellationToken token, std::string name, Events* events) {
  Guard guard(events, name);
  co_await Delay(seconds, token);
  events->push_back(AtFrame(name + " after"));
}

// After frame 10 the one-second delay still has 50 frames to go. The list stays empty through
// Cancel(), and the pass of frame 11 unwinds the routine.
TEST_F(AsyncTest, CancelBetweenFramesEndsTheWaitInTheNextPass) {
  LogCapture log;
  CancellationTokenSource source;
  GuardedDelay(1.0f, source.Token(), "routine", &events).Forget();
  Tick(10);
  source.Cancel();
  EXPECT_TRUE(events.empty()) << "cancelling never resumes a routine from inside Cancel()";
  Tick();
  EXPECT_EQ(events, (Events{"~routine"}));
  // Runs past frame 60, where a wait left behind would resume and add "routine after 60".
  Tick(100);
  EXPECT_EQ(events, (Events{"~routine"}));
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(scheduler().pendingCount(), 0u);
  EXPECT_EQ(scheduler().runningCount(), 0u);
}

// A cancel in Update reaches the same frame's pass, even in the frame the delay would have ended.
TEST_F(AsyncTest, CancelDuringUpdateEndsTheWaitInTheSameFrame) {
  for (int cancelFrame : {11, 60}) {
    SCOPED_TRACE(cancelFrame);
    events.clear();
    // Each case gets its own world, so the frame count restarts at 0 and the uncancelled delay
    // would end in frame 60.
    World local;
    CancellationTokenSource source;
    GuardedDelay(1.0f, source.Token(), "routine", &events).Forget();
    auto* probe = GameObject::Create("probe")->AddComponent<UpdateProbe>();
    probe->onUpdate = [&] {
      if (Time::frameCount() == cancelFrame) source.Cancel();
    };
    probe->onLateUpdate = [&] {
      if (Time::frameCount() == cancelFrame) Note(AtFrame("late"));
    };
    for (int i = 0; i < 70; ++i) local.Tick(kFrame60);
    // In frame 60 both the token and the elapsed time could end the wait; the absence of "routine
    // after 60" shows that the token takes precedence.
    EXPECT_EQ(events, (Events{"~routine", "late " + std::to_string(cancelFrame)}));
  }
}

Task<void> CancelAtFrame(int atFrame, CancellationTokenSource* source) {
  co_await DelayFrame(atFrame);
  source->Cancel();
}

// A routine resumed in a pass cancels a wait that comes later in the same pass, or in the next one.
TEST_F(AsyncTest, CancelFromARoutineInThePassReachesLaterWaitsAtOnce) {
  CancellationTokenSource early, late;
  // The order of these four calls is the order of the pass. In frame 20 the first wait has already
  // been looked at when its token is cancelled, so it ends in frame 21; the last one is still
  // ahead and ends in frame 20.
  GuardedDelay(1.0f, early.Token(), "registered before", &events).Forget();
  CancelAtFrame(20, &early).Forget();
  CancelAtFrame(20, &late).Forget();
  GuardedDelay(1.0f, late.Token(), "registered after", &events).Forget();
  auto* probe = GameObject::Create("probe")->AddComponent<UpdateProbe>();
  probe->onLateUpdate = [&] {
    if (Time::frameCount() >= 20 && Time::frameCount() <= 21) Note(AtFrame("late"));
  };
  Tick(22);
  EXPECT_EQ(events, (Events{"~registered after", "late 20", "~registered before", "late 21"}));
}

// The await throws while Forget() is still running the routine, so the guard is created and
// destroyed before the first tick.
TEST_F(AsyncTest, AlreadyCancelledTokenEndsTheRoutineAtOnce) {
  LogCapture log;
  CancellationTokenSource source;
  source.Cancel();
  GuardedDelay(1.0f, source.Token(), "routine", &events).Forget();
  EXPECT_EQ(events, (Events{"~routine"}));
  EXPECT_EQ(scheduler().runningCount(), 0u);
  EXPECT_TRUE(log.Entries().empty());
}

// A scene component whose routines wait on its destroy token, as the game's countdowns do.
class Countdown : public Behaviour {
 public:
  // Must be set before the first tick: Start hands the pointer's value to both routines, and the
  // tests assign it only after AddComponent has returned.
  Events* events = nullptr;
  void Start() override {
    Raising(Ref<Countdown>(this), destroyCancellationToken(), events).Forget();
    Reporting(Ref<Countdown>(this), destroyCancellationToken(), events).Forget();
  }

 private:
  // Static, with a Ref in place of this, because the routine can outlive its component; the Ref
  // tests false once the owner is destroyed.
  static Task<void> Raising(Ref<Countdown> self, CancellationToken token, Events* events) {
    Guard guard(events, "raising");
    co_await Delay(1.0f, token);
    events->push_back(self ? "raising step" : "raising step without owner");
  }
  static Task<void> Reporting(Ref<Countdown> self, CancellationToken token, Events* events) {
    // Cancellation arrives here as a result, not an exception, so the routine has to leave by its
    // own co_return.
    bool cancelled = co_await DelayCancelled(1.0f, token);
    if (cancelled) {
      events->push_back(AtFrame("reporting cancelled"));
      co_return;
    }
    events->push_back(self ? "reporting step" : "reporting step without owner");
  }
};

// Counted from the owner's creation, it is destroyed after 30 frames. DestroyImmediate cancels the
// token at once, so the pass of frame 31 ends both waits; Destroy takes effect only after that
// pass, which moves the end to frame 32.
TEST_F(AsyncTest, DestroyingTheOwnerMidWaitEndsItsRoutinesSilently) {
  struct Case {
    const char* name;
    bool immediate;
    int endFrame;  // frames after the owner was made
  };
  // Destroy between frames 30 and 31 happens at the end of frame 31, after that frame's pass.
  const Case cases[] = {{"DestroyImmediate", true, 31}, {"Destroy", false, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    LogCapture log;
    auto* owner = GameObject::Create("spawner")->AddComponent<Countdown>();
    owner->events = &events;
    Ref<GameObject> object(owner->gameObject());
    // Both cases share the fixture's world: the second starts at frame 130, so expected frames are
    // offsets from here.
    const int start = frame();
    Tick(30);
    if (c.immediate) Object::DestroyImmediate(object.Get());
    else Object::Destroy(object.Get());
    Tick(100);
    EXPECT_FALSE(object);
    EXPECT_EQ(events, (Events{"~raising", "reporting cancelled " + std::to_string(start + c.endFrame)}));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(scheduler().runningCount(), 0u);
  }
}

TEST_F(AsyncTest, OwnerOutlivingTheWaitRunsEveryStep) {
  auto* owner = GameObject::Create("spawner")->AddComponent<Countdown>();
  owner->events = &events;
  // Start runs in frame 1, so the delay counts from frame 2 and its 60th frame is frame 61.
  Tick(61);
  EXPECT_EQ(events, (Events{"raising step", "~raising", "reporting step"}));
}

Task<void> UncancelledWait(Ref<GameObject> owner, Events* events) {
  co_await Delay(0.5f);
  events->push_back(owner ? "owner alive" : "owner gone");
}

// The framework's waits take no token: they run on after their owner died and must test their Refs.
TEST_F(AsyncTest, UncancelledWaitRunsOnAfterItsOwnerDied) {
  GameObject* owner = GameObject::Create("kit");
  UncancelledWait(Ref<GameObject>(owner), &events).Forget();
  Tick(5);
  Object::DestroyImmediate(owner);
  Tick(30);
  EXPECT_EQ(events, (Events{"owner gone"}));
}

Task<void> StoreDelayCancelled(float seconds, CancellationToken token, int* result) {
  bool cancelled = co_await DelayCancelled(seconds, token);
  *result = cancelled ? 1 : 0;
}

TEST_F(AsyncTest, DelayCancelledReportsWhetherTheTokenEndedIt) {
  CancellationTokenSource kept, cancelled;
  int keptResult = -1, cancelledResult = -1;
  StoreDelayCancelled(0.5f, kept.Token(), &keptResult).Forget();
  StoreDelayCancelled(0.5f, cancelled.Token(), &cancelledResult).Forget();
  Tick(10);
  cancelled.Cancel();
  // Brings the total to 30 frames, exactly what the kept half-second delay needs.
  Tick(20);
  EXPECT_EQ(keptResult, 0);
  EXPECT_EQ(cancelledResult, 1);
}

// Each routine, once its delay ends, cancels the other's token and then waits again on its own.
Task<void> CancelTheOther(std::string name, CancellationTokenSource* own, CancellationTokenSource* other, Events* events) {
  Guard guard(events, name);
  co_await Delay(1.0f, own->Token());
  events->push_back(AtFrame(name));
  other->Cancel();
  co_await NextFrame(own->Token());
  events->push_back(AtFrame(name + " again"));
}

// In frame 60 a runs first and cancels b, whose wait is due in the same pass but now ends by
// cancellation. So b never reaches its own Cancel(), a's token stays live, and a finishes in frame
// 61.
TEST_F(AsyncTest, TwoRoutinesCancellingEachOtherInOneFrame) {
  LogCapture log;
  CancellationTokenSource a, b;
  CancelTheOther("a", &a, &b, &events).Forget();
  CancelTheOther("b", &b, &a, &events).Forget();
  Tick(62);
  // Both are due in frame 60; the first one resumed wins.
  EXPECT_EQ(events, (Events{"a 60", "~b", "a again 61", "~a"}));
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(scheduler().runningCount(), 0u);
}

// Owners destroyed from inside the pass: each routine destroys the other's owner and its own, which
// cancels its own token while its frame is running; the frame ends at its next wait, not in Destroy.
class Rival : public Behaviour {
 public:
  Events* events = nullptr;
  Ref<GameObject> other;
  void Start() override { Run(Ref<Rival>(this), destroyCancellationToken(), events).Forget(); }

 private:
  static Task<void> Run(Ref<Rival> self, CancellationToken token, Events* events) {
    Guard guard(events, self->name());
    // Copied, because the name is still used after the component has been destroyed.
    const std::string name = self->name();
    co_await Delay(1.0f, token);
    events->push_back(AtFrame(name));
    if (GameObject* o = self->other.Get()) Object::DestroyImmediate(o);
    Object::DestroyImmediate(self->gameObject());
    events->push_back(name + " still running, token cancelled: " + (token.IsCancellationRequested() ? "yes" : "no"));
    // The token is already cancelled, so this await throws at once and "~a" is written before the
    // pass gets to b, whose wait then ends with "~b".
    co_await Yield(token);
    events->push_back(name + " after its own destruction");
  }
};

TEST_F(AsyncTest, RoutinesDestroyingEachOthersOwnersInOnePass) {
  LogCapture log;
  auto* a = GameObject::Create("a")->AddComponent<Rival>();
  auto* b = GameObject::Create("b")->AddComponent<Rival>();
  a->events = b->events = &events;
  a->other = Ref<GameObject>(b->gameObject());
  b->other = Ref<GameObject>(a->gameObject());
  Tick(70);
  EXPECT_EQ(events, (Events{"a 61", "a still running, token cancelled: yes", "~a", "~b"}));
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(scheduler().runningCount(), 0u);
}

Task<void> CancelledChild(CancellationToken token, Events* events) {
  Guard guard(events, "child");
  co_await DelayFrame(100, token);
  events->push_back("child after");
}

Task<void> ParentCatches(CancellationToken token, Events* events) {
  Guard guard(events, "parent");
  try {
    // The child's frame unwinds before the exception surfaces at this await, so "~child" comes
    // ahead of the catch.
    co_await CancelledChild(token, events);
  } catch (const OperationCanceledException&) {
    events->push_back("parent caught the cancellation");
  }
  events->push_back("parent goes on");
}

TEST_F(AsyncTest, CancellationUnwindsNestedTasksAndCanBeCaught) {
  CancellationTokenSource source;
  ParentCatches(source.Token(), &events).Forget();
  Tick(3);
  source.Cancel();
  Tick();
  EXPECT_EQ(events, (Events{"~child", "parent caught the cancellation", "parent goes on", "~parent"}));
}

}  // namespace
}  // namespace engine::asynctest
