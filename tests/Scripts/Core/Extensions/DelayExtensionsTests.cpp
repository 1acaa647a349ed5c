/*
 * Checks two awaitable waits against a world stepped by hand: one that ends its routine silently
 * on cancellation, and one that resumes and tells the caller whether it was cancelled. Small
 * coroutines append a word to a shared list after the wait, so the list shows whether and how the
 * routine went on. Steps of 0.125 s are exact in binary, which lets the tests name the very frame
 * a wait ends on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Async/Async.h"
#include "Engine/Core/Core.h"
#include "Scripts/Core/Extensions/DelayExtensions.h"

namespace Scripts::Core::Extensions {
namespace {

using engine::CancellationToken;
using engine::Task;

// The step list outlives the world: routines torn down with it may still write.
class DelayExtensionsTest : public ::testing::Test {
 protected:
  void Tick(int frames, float dt = 0.125f) {
    for (int i = 0; i < frames; ++i) world.Tick(dt);
  }

  std::vector<std::string> steps;
  engine::World world;
};

// Takes the list by pointer, since the coroutine outlives the call that starts it. After a
// cancelled wait the push is not reached.
Task<void> WaitThenNote(float seconds, CancellationToken token, std::vector<std::string>* steps) {
  co_await DelayExtensions::Delay(seconds, token);
  steps->push_back("after");
}

Task<void> WaitCancelledThenNote(float seconds, CancellationToken token, std::vector<std::string>* steps) {
  const bool cancelled = co_await DelayExtensions::DelayCancelled(seconds, token);
  steps->push_back(cancelled ? "cancelled" : "elapsed");
  if (cancelled) co_return;
  steps->push_back("after");
}

TEST_F(DelayExtensionsTest, DelayResumesOnceTheScaledTimeHasPassed) {
  // 0.5 s is four steps of 0.125 s: three leave 0.375 s on the clock, the fourth completes the
  // wait.
  WaitThenNote(0.5f, {}, &steps).Forget();
  Tick(3);
  EXPECT_TRUE(steps.empty());
  Tick(1);
  EXPECT_EQ(steps, std::vector<std::string>{"after"});
}

TEST_F(DelayExtensionsTest, DelayStandsStillAtTimeScaleZero) {
  WaitThenNote(0.25f, {}, &steps).Forget();
  engine::Time::SetTimeScale(0);
  // Ten frames would be 1.25 s at normal scale, five times the wait.
  Tick(10);
  EXPECT_TRUE(steps.empty());
  engine::Time::SetTimeScale(1);
  Tick(2);
  EXPECT_EQ(steps, std::vector<std::string>{"after"});
}

TEST_F(DelayExtensionsTest, DelayEndsTheRoutineSilentlyWhenItsOwnerIsDestroyed) {
  engine::LogCapture log;
  engine::GameObject* owner = engine::GameObject::Create("Owner");
  auto* component = owner->AddComponent<engine::Behaviour>();
  WaitThenNote(1.0f, component->destroyCancellationToken(), &steps).Forget();
  Tick(2);
  // Two frames have used up 0.25 s of the 1 s wait, so the destruction falls in the middle; the 20
  // frames after it run well past the point where the wait would have ended.
  engine::Object::Destroy(owner);
  Tick(20);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(DelayExtensionsTest, DelayCancelledReportsElapsedWhenTheTimeRunsOut) {
  WaitCancelledThenNote(0.375f, {}, &steps).Forget();
  Tick(3);
  EXPECT_EQ(steps, (std::vector<std::string>{"elapsed", "after"}));
}

TEST_F(DelayExtensionsTest, DelayCancelledReportsCancelledWhenItsOwnerIsDestroyedMidWait) {
  engine::LogCapture log;
  engine::GameObject* owner = engine::GameObject::Create("Owner");
  auto* component = owner->AddComponent<engine::Behaviour>();
  WaitCancelledThenNote(1.0f, component->destroyCancellationToken(), &steps).Forget();
  Tick(3);
  engine::Object::Destroy(owner);
  Tick(20);
  EXPECT_EQ(steps, std::vector<std::string>{"cancelled"});
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

TEST_F(DelayExtensionsTest, DelayCancelledWithAnAlreadyCancelledTokenReportsCancelled) {
  engine::CancellationTokenSource source;
  // Cancelled before the wait even starts.
  source.Cancel();
  WaitCancelledThenNote(1.0f, source.Token(), &steps).Forget();
  Tick(1);
  EXPECT_EQ(steps, std::vector<std::string>{"cancelled"});
}

}  // namespace
}  // namespace Scripts::Core::Extensions
