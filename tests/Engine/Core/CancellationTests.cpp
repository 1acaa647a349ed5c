/*
 * Tests when callbacks registered on a cancellation token run, and how a linked source follows its
 * parents. They run inside Cancel(), so results can be checked right after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Cancellation.h"

namespace engine {
namespace {

TEST(CancellationTest, CallbacksRunOnceInOrderAndLateRegistrationRunsAtOnce) {
  CancellationTokenSource source;
  std::vector<std::string> log;
  auto a = source.Token().Register([&] { log.push_back("a"); });
  auto b = source.Token().Register([&] { log.push_back("b"); });
  source.Cancel();
  source.Cancel();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  auto late = source.Token().Register([&] { log.push_back("late"); });
  EXPECT_EQ(log.back(), "late");
}

TEST(CancellationTest, ACallbackDisposedByAnEarlierOneDuringCancelDoesNotRun) {
  CancellationTokenSource source;
  auto owner = std::make_unique<int>(7);
  int seen = 0;
  CancellationRegistration second;
  auto first = source.Token().Register([&] {
    // second is captured by reference and assigned only after this callback is registered, so at
    // Cancel() it holds the later registration. If that one still ran, it would read through an
    // emptied owner.
    second.Dispose();
    owner.reset();  // what the second callback would have touched
  });
  second = source.Token().Register([&] { seen = *owner; });
  source.Cancel();
  EXPECT_EQ(seen, 0);
}

TEST(CancellationTest, LinkedSourceFollowsAnyParent) {
  CancellationTokenSource a, b;
  auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
  EXPECT_FALSE(linked.IsCancellationRequested());
  // One cancelled parent is enough, and the cancellation does not spread to the other parent.
  b.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  EXPECT_FALSE(a.IsCancellationRequested());
}

}  // namespace
}  // namespace engine
