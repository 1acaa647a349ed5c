/*
 * Records the events a Health raises as short text lines, in the order they arrive, and compares
 * them with the value it ends on. Tests build a Health from a current and a maximum value,
 * subscribe the shared log through Watch, then damage, heal or fill it. Whatever happens before
 * Watch leaves no trace in the log, so each comparison covers just the calls that follow it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Abilities/Health.h"
#include "Scripts/Abilities/Modifiers/MultiplierModifier.h"
#include "Scripts/Abilities/Modifiers/PlusModifier.h"

namespace Scripts::Abilities {
namespace {

using Modifiers::MultiplierModifier;
using Modifiers::PlusModifier;
using Log = std::vector<std::string>;

class HealthTest : public ::testing::Test {
 protected:
  void Watch(Health& health) {
    // The handler keeps the bare pointer to what, which stays valid because the callers pass
    // string literals. The cast drops fractions, so 34.9 would be logged as 34.
    auto add = [this](const char* what) {
      return [this, what](float v) { log.push_back(std::string(what) + " " + std::to_string(static_cast<int>(v))); };
    };
    _bag += health.ValueChanged.Subscribe(add("value"));
    _bag += health.MaxValueChanged.Subscribe(add("max"));
    _bag += health.Damaged.Subscribe(add("damaged"));
    _bag += health.Healed.Subscribe(add("healed"));
  }
  Log log;

 private:
  // Declared after log and so destroyed before it, since members are destroyed in reverse order.
  engine::ConnectionBag _bag;
};

TEST_F(HealthTest, LethalDamageStopsAtZeroAndReportsTheWholeDamage) {
  Health health(20, 100);
  Watch(health);
  // 20 - 30 would be -10. The value is held at 0, yet Damaged carries the full 30 rather than the
  // 20 lost.
  health.ApplyDamage(30);
  EXPECT_EQ(health.CurrentValue(), 0);
  EXPECT_FALSE(health.IsAlive());
  EXPECT_EQ(log, (Log{"value 0", "damaged 30"}));
}

TEST_F(HealthTest, DamageAndHealPassThroughTheirOwnModifiers) {
  Health health(50, 100);
  health.DamageModifiers().push_back(std::make_shared<MultiplierModifier>(0.5f));
  health.HealModifiers().push_back(std::make_shared<PlusModifier>(10.0f));
  Watch(health);
  // 30 * 0.5 = 15, so 50 falls to 35.
  health.ApplyDamage(30);
  EXPECT_EQ(health.CurrentValue(), 35);
  // The heal overshoots the maximum; Healed still carries the folded heal.
  health.Heal(60);
  // 60 + 10 = 70 and 35 + 70 = 105, which is cut to 100.
  EXPECT_EQ(health.CurrentValue(), 100);
  EXPECT_EQ(log, (Log{"value 35", "damaged 15", "value 100", "healed 70"}));
  // Reads are not folded by either list.
  EXPECT_EQ(health.MaxValue(), 100);
  EXPECT_TRUE(health.IsMax());
}

TEST_F(HealthTest, IgnoredDamageAndHealChangeNothing) {
  Health health(50, 100);
  health.SetIgnoreDamage(true);
  health.SetIgnoreHeal(true);
  Watch(health);
  health.ApplyDamage(30);
  health.Heal(30);
  EXPECT_EQ(health.CurrentValue(), 50);
  EXPECT_TRUE(log.empty());

  // Ignored damage is not stored up: once the flag is cleared, a single hit takes 50 to 20.
  health.SetIgnoreDamage(false);
  health.ApplyDamage(30);
  EXPECT_EQ(health.CurrentValue(), 20);
}

TEST_F(HealthTest, UpdateHealthToMaxFillsAndRaises) {
  Health health(5, 40);
  EXPECT_TRUE(health.IsAlive());
  Watch(health);
  health.UpdateHealthToMax();
  EXPECT_EQ(health.CurrentValue(), 40);
  // Filling raises the value event without a heal event.
  EXPECT_EQ(log, (Log{"value 40"}));
}

}  // namespace
}  // namespace Scripts::Abilities
