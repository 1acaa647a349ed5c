/*
 * Takes a unit's health through zero and checks that its death watcher fires once, in a fixed
 * order. The OnDeath hook and the subscribers write to one shared log, so a single comparison
 * proves both order and count. The watcher follows the unit's health while it exists, and once
 * destroyed it must stay silent when that health falls.
 */
#include "Scripts/Units/Deaths/UnitDeath.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Abilities/Health.h"
#include "tests/Scripts/Units/Base/UnitTestSupport.h"

namespace Scripts::Units::Deaths {
namespace {

// Writes each step into a shared log, so the order of the death and its listeners shows.
class LoggingDeath : public UnitDeath {
 public:
  LoggingDeath(Base::Unit& unit, std::vector<std::string>& log) : UnitDeath(unit), _log(log) {}

 protected:
  void OnDeath() override { _log.push_back(IsDead() ? "OnDeath after the flag" : "OnDeath"); }

 private:
  std::vector<std::string>& _log;
};

class UnitDeathTest : public Testing::UnitFixture {};

TEST_F(UnitDeathTest, TheFirstValueAtOrBelowZeroDiesOnceThenListenersRunInOrder) {
  Base::Unit* unit = MakeUnit("Thief");
  std::vector<std::string> log;
  LoggingDeath death(*unit, log);
  auto spawner = death.DeathPerformed.Subscribe([&](UnitDeath* d) {
    log.push_back(d == &death && d->IsDead() ? "spawner" : "spawner: wrong death");
  });
  auto animator = death.DeathPerformed.Subscribe([&](UnitDeath*) { log.push_back("animator"); });

  // The log is still empty after 80 damage and filled after 120, so the third hit is the one that
  // reaches zero.
  unit->Health().ApplyDamage(40);
  unit->Health().ApplyDamage(40);
  EXPECT_TRUE(log.empty());
  unit->Health().ApplyDamage(40);
  // The plain "OnDeath" entry means IsDead() was still false inside the hook, while the "spawner"
  // entry needs it to be true already.
  EXPECT_EQ(log, (std::vector<std::string>{"OnDeath", "spawner", "animator"}));
  EXPECT_EQ(death.Unit(), unit);

  // Coming back above zero and falling again is no second death.
  unit->Health().SetCurrentValue(30);
  unit->Health().SetCurrentValue(-5);
  death.PerformDeath();
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(UnitDeathTest, ADiscardedWatcherNoLongerListens) {
  Base::Unit* unit = MakeUnit("Thief");
  std::vector<std::string> log;
  auto death = std::make_unique<LoggingDeath>(*unit, log);
  death.reset();
  unit->Health().SetCurrentValue(0);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace Scripts::Units::Deaths
