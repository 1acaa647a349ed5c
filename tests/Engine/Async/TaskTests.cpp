/*
 * Checks the life of a Task: it does not run until it is awaited or forgotten, hands its value or
 * exception to its awaiter, and is destroyed with its world if still suspended. Forget() starts a
 * routine and runs it to its first real suspension; later steps come from world ticks. An error
 * that escapes a forgotten task is logged, while a cancellation ends it silently. Guards in nested
 * routines record when each frame is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncTestSupport.h"

namespace engine::asynctest {
namespace {

using Events = std::vector<std::string>;

Task<int> Immediate(int value) { co_return value; }

Task<int> AfterFrames(int frames, int value, Events* events) {
  Guard guard(events, "child");
  co_await DelayFrame(frames);
  events->push_back("child resumed " + std::to_string(Time::frameCount()));
  co_return value;
}

Task<int> Doubled(int frames, int value, Events* events) {
  Guard guard(events, "middle");
  int child = co_await AfterFrames(frames, value, events);
  co_return child * 2;
}

Task<void> StoreDoubled(int frames, int value, int* out, Events* events) {
  int result = co_await Doubled(frames, value, events);
  *out = result;
  events->push_back("stored " + std::to_string(Time::frameCount()));
}

Task<void> Steps(Events* events) {
  events->push_back("step 1");
  co_await NextFrame();
  events->push_back("step 2");
}

// Forget() runs "step 1" before it returns and takes the coroutine out of the variable, so task is
// no longer valid while the scheduler still counts one running routine.
TEST_F(AsyncTest, TaskIsLazyAndForgetRunsItUpToItsFirstWait) {
  Task<void> task = Steps(&events);
  EXPECT_TRUE(events.empty());
  std::move(task).Forget();
  EXPECT_EQ(events, (Events{"step 1"}));
  EXPECT_FALSE(task.IsValid());
  EXPECT_EQ(scheduler().runningCount(), 1u);
  Tick();
  EXPECT_EQ(events, (Events{"step 1", "step 2"}));
  EXPECT_EQ(scheduler().runningCount(), 0u);
  EXPECT_EQ(scheduler().pendingCount(), 0u);
}

TEST_F(AsyncTest, TaskDestroyedUnstartedNeverRuns) {
  { Task<void> task = Steps(&events); }
  Tick(3);
  EXPECT_TRUE(events.empty());
}

// In frame 3 the innermost task returns 21, the middle one doubles it to 42 and the root stores
// it, all in the same pass without a frame lost between levels.
TEST_F(AsyncTest, NestedTasksPassValuesUpAndUnwindInOrder) {
  int result = 0;
  StoreDoubled(3, 21, &result, &events).Forget();
  EXPECT_EQ(result, 0);
  Tick(3);
  EXPECT_EQ(result, 42);
  // Each child's frame is gone before its parent goes on.
  EXPECT_EQ(events, (Events{"child resumed 3", "~child", "~middle", "stored 3"}));
  EXPECT_EQ(scheduler().runningCount(), 0u);
}

Task<int> FailAfterFrame(std::string message) {
  co_await NextFrame();
  throw std::runtime_error(message);
}

Task<void> CatchChild(Events* events) {
  Guard guard(events, "parent");
  try {
    int value = co_await FailAfterFrame("boom");
    events->push_back("value " + std::to_string(value));
  } catch (const std::runtime_error& e) {
    events->push_back(std::string("caught ") + e.what());
  }
  events->push_back("parent goes on");
}

TEST_F(AsyncTest, ChildExceptionReachesItsAwaiter) {
  LogCapture log;
  CatchChild(&events).Forget();
  Tick();
  EXPECT_EQ(events, (Events{"caught boom", "parent goes on", "~parent"}));
  EXPECT_TRUE(log.Entries().empty());
}

Task<void> ThrowsStdAtOnce() {
  throw std::runtime_error("at once");
  // Never reached, but its presence makes the function a coroutine. Without it the call itself
  // would throw, before there is a task for Forget() to run.
  co_return;
}
Task<void> ThrowsStdAfterWait() {
  co_await Delay(0.5f);
  throw std::logic_error("after a wait");
}
Task<void> ThrowsNonStd() {
  co_await NextFrame();
  // Not derived from std::exception, so there is no message to read and the log says "unknown
  // exception".
  throw 42;
}
Task<void> ThrowsThroughParent() {
  int value = co_await FailAfterFrame("from the child");
  (void)value;
}

TEST_F(AsyncTest, ForgetLogsAnEscapedErrorOnce) {
  struct Case {
    const char* name;
    Task<void> (*routine)();
    std::string expected;
  };
  const Case cases[] = {
      {"throws before any wait", ThrowsStdAtOnce, "Unhandled exception in a forgotten task: at once"},
      {"throws after a wait", ThrowsStdAfterWait, "Unhandled exception in a forgotten task: after a wait"},
      {"throws a non-standard value", ThrowsNonStd, "Unhandled exception in a forgotten task: unknown exception"},
      {"a child's error through its parent", ThrowsThroughParent,
       "Unhandled exception in a forgotten task: from the child"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    c.routine().Forget();
    // Long enough for the slowest case, whose half-second delay ends after 30 frames.
    Tick(40);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Error);
    EXPECT_EQ(log.Entries()[0].message, c.expected);
    EXPECT_EQ(scheduler().runningCount(), 0u);
  }
}

Task<void> ThrowsCancelled() {
  co_await NextFrame();
  throw OperationCanceledException();
}
Task<void> AwaitsCancelledWait(CancellationToken token) {
  co_await Delay(5.0f, token);
}
Task<void> ParentOfCancelledWait(CancellationToken token, Events* events) {
  Guard guard(events, "parent");
  co_await AwaitsCancelledWait(token);
  events->push_back("parent after child");
}

// The first routine throws the cancellation itself in frame 1; in the second it comes from a wait
// and passes through a child and its parent in frame 3. Both leave the log empty.
TEST_F(AsyncTest, ForgetSwallowsCancellationSilently) {
  LogCapture log;
  CancellationTokenSource source;
  ThrowsCancelled().Forget();
  ParentOfCancelledWait(source.Token(), &events).Forget();
  Tick(2);
  source.Cancel();
  Tick();
  EXPECT_EQ(events, (Events{"~parent"}));
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(scheduler().runningCount(), 0u);
  EXPECT_EQ(scheduler().pendingCount(), 0u);
}

// Every await below completes without suspending; without in-place resumption this loop overflows the
// stack in unoptimised and sanitizer builds.
Task<void> ManySynchronousAwaits(int count, CancellationToken cancelled, long long* sum, int* done) {
  for (int i = 0; i < count; ++i) {
    int value = co_await Immediate(i);
    *sum += value;
    co_await WaitUntil([] { return true; });
    bool wasCancelled = co_await Delay(1.0f, cancelled).SuppressCancellationThrow();
    // Taken only if the token was not cancelled; the delay would then really suspend, and done
    // would fall short of count.
    if (!wasCancelled) co_return;
    ++*done;
  }
}

TEST_F(AsyncTest, LongLoopOfSynchronousAwaitsDoesNotGrowTheStack) {
  constexpr int kCount = 100000;
  CancellationTokenSource source;
  source.Cancel();
  long long sum = 0;
  int done = 0;
  ManySynchronousAwaits(kCount, source.Token(), &sum, &done).Forget();
  EXPECT_EQ(done, kCount);
  // The sum of 0 to 99999 is 4999950000, too large for a 32-bit int, hence long long.
  EXPECT_EQ(sum, static_cast<long long>(kCount) * (kCount - 1) / 2);
  EXPECT_EQ(scheduler().runningCount(), 0u);
}

Task<void> LongWaitWithGuards(Events* events) {
  Guard outer(events, "root");
  int value = co_await AfterFrames(1000, 1, events);
  events->push_back("root after " + std::to_string(value));
}

// Steps finishes in frame 1, so one routine is left, and its awaited child is not counted
// separately. Closing the scope destroys the suspended frames, inner guard first, without "child
// resumed" or "root after". The list is declared outside because the guards still write to it
// then.
TEST(AsyncShutdownTest, WorldShutdownDestroysSuspendedRoutinesWithoutResumingThem) {
  Events events;
  {
    World world;
    LongWaitWithGuards(&events).Forget();
    Steps(&events).Forget();
    world.Tick(kFrame60);
    EXPECT_EQ(world.Service<AsyncScheduler>().runningCount(), 1u);
    EXPECT_EQ(world.Service<AsyncScheduler>().pendingCount(), 1u);
  }
  EXPECT_EQ(events, (Events{"step 1", "step 2", "~child", "~root"}));
}

// Runs from a guard's destructor while the scheduler is being torn down.
struct ForgetsOnDestroy {
  Events* events;
  // Destructors are noexcept by default, so an exception leaving Forget() here would terminate the
  // process.
  ~ForgetsOnDestroy() { Steps(events).Forget(); }
};
Task<void> WaitsWithForgetOnDestroy(Events* events) {
  ForgetsOnDestroy guard{events};
  co_await Delay(100.0f);
}

TEST(AsyncShutdownTest, TaskForgottenDuringShutdownIsDroppedUnrun) {
  Events events;
  {
    World world;
    WaitsWithForgetOnDestroy(&events).Forget();
    world.Tick(kFrame60);
  }
  // Even "step 1" is missing, although Forget() on a running world would write it at once.
  EXPECT_TRUE(events.empty());
}

Task<void> AwaitsEmptyTask(Events* events) {
  Task<int> empty;
  try {
    int value = co_await std::move(empty);
    (void)value;
  } catch (const EngineError& e) {
    events->push_back(e.what());
  }
}

// The two uses fail differently: Forget() on an empty task logs an error and returns, while
// awaiting one raises an EngineError that the routine can catch.
TEST_F(AsyncTest, EmptyTaskIsAClearError) {
  LogCapture log;
  Task<void>().Forget();
  EXPECT_TRUE(log.Contains(LogType::Error, "Forget() was called on an empty Task"));
  AwaitsEmptyTask(&events).Forget();
  EXPECT_EQ(events, (Events{"Awaited an empty Task (default-made or already awaited)"}));
}

// Uses no fixture, since AsyncTest would create a world. The empty list shows that the routine's
// first step did not run before the error.
TEST(AsyncNoWorldTest, ForgetWithoutAWorldRaises) {
  if (World::CurrentOrNull()) GTEST_SKIP() << "a world is running";
  Events events;
  EXPECT_THROW(Steps(&events).Forget(), EngineError);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace engine::asynctest
