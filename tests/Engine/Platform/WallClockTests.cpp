/*
 * Checks a clock of local seconds that follows the machine until it is fixed, and that is separate
 * for each World.
 */
#include "Engine/Platform/WallClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace engine {
namespace {

TEST(WallClockTest, ReadsTheMachinesLocalTimeUntilSetAndEachWorldHasItsOwn) {
  World world;
  const int64_t before = static_cast<int64_t>(std::time(nullptr));
  const int64_t local = WallClock::LocalSeconds();
  // Within a day of UTC, whatever the machine's zone.
  EXPECT_LT(std::llabs(local - before), 26 * 3600);

  // A fixed clock moves only through Advance: 1000 + 30 = 1030, then 1030 - 100 = 930.
  WallClock::SetFixed(1000);
  WallClock::Advance(30);
  EXPECT_EQ(WallClock::LocalSeconds(), 1030);
  WallClock::Advance(-100);
  EXPECT_EQ(WallClock::LocalSeconds(), 930) << "a clock set back";
  {
    World other;
    EXPECT_NE(WallClock::LocalSeconds(), 930);
  }
  WallClock::UseSystemClock();
  EXPECT_GE(WallClock::LocalSeconds(), local);
}

}  // namespace
}  // namespace engine
