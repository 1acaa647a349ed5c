/*
 * Pins down how the cool-down timer counts: ticks add up until they reach the cool-down, then the
 * action fires once and the count restarts from zero, discarding any overshoot.
 */
#include <gtest/gtest.h>

#include "Scripts/Core/Components/Timer.h"

namespace Scripts::Core::Components {
namespace {

TEST(TimerTest, FiresOnTheTickThatReachesTheCooldownAndRestartsFromZero) {
  int fired = 0;
  Timer timer([&] { ++fired; }, 0.5f);
  timer.Tick(0.2f);
  timer.Tick(0.2f);
  EXPECT_EQ(fired, 0);
  // Three ticks of 0.2 make 0.6, past the 0.5 cool-down by 0.1.
  timer.Tick(0.2f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timer.CurrentTime(), 0.0f);
  // Had the overshoot of 0.1 been kept, the second tick below would fire.
  timer.Tick(0.2f);
  timer.Tick(0.2f);
  EXPECT_EQ(fired, 1);
  timer.Tick(0.2f);
  EXPECT_EQ(fired, 2);
}

TEST(TimerTest, ALongFrameFiresOnceWithoutCatchingUp) {
  int fired = 0;
  Timer timer([&] { ++fired; }, 0.5f);
  timer.Tick(1.7f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timer.CurrentTime(), 0.0f);
}

TEST(TimerTest, ReachingTheCooldownExactlyFires) {
  int fired = 0;
  Timer timer([&] { ++fired; }, 0.5f);
  // Both 0.25 and 0.5 are exact in binary, so the sum equals the cool-down and tests the boundary
  // itself.
  timer.Tick(0.25f);
  timer.Tick(0.25f);
  EXPECT_EQ(fired, 1);
}

TEST(TimerTest, ZeroCooldownFiresEveryTick) {
  int fired = 0;
  Timer timer([&] { ++fired; });
  timer.Tick(0.0f);
  timer.Tick(0.01f);
  EXPECT_EQ(fired, 2);
}

TEST(TimerTest, ResetDropsTheAccumulatedTime) {
  int fired = 0;
  Timer timer([&] { ++fired; }, 0.5f);
  timer.Tick(0.4f);
  timer.Reset();
  // Without the reset, 0.4 + 0.4 = 0.8 would have fired.
  timer.Tick(0.4f);
  EXPECT_EQ(fired, 0);
}

TEST(TimerTest, SettersChainAndReplaceTheActionAndCooldown) {
  int first = 0, second = 0;
  Timer timer;
  // The one tick of 0.1 reaches the first cool-down, so first fires before it is replaced.
  timer.SetAction([&] { ++first; }).SetCooldown(0.1f).Tick(0.1f);
  timer.SetAction([&] { ++second; }).SetCooldown(1.0f);
  timer.Tick(0.5f);
  timer.Tick(0.5f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST(TimerTest, WithoutAnActionItStillRestarts) {
  Timer timer;
  timer.SetCooldown(0.1f);
  timer.Tick(0.2f);
  EXPECT_EQ(timer.CurrentTime(), 0.0f);
}

}  // namespace
}  // namespace Scripts::Core::Components
