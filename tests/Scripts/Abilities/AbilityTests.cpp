/*
 * Checks the ability classes: a raw value clamped between zero and a raw maximum, with lists of
 * modifiers folded over them when they are read. Writes clamp the raw numbers and raise events
 * that carry the folded ones. Each kind decides which side its modifiers affect, if any. EventLog
 * and ProbeAbility record what is raised through the public events and the virtual hooks, so the
 * tests can compare order and count as well as values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Serialization/Fields.h"
#include "Engine/Serialization/Json.h"
#include "Scripts/Abilities/Ability.h"
#include "Scripts/Abilities/AbilitySettings.h"
#include "Scripts/Abilities/Ammo.h"
#include "Scripts/Abilities/Cooldown/Cooldown.h"
#include "Scripts/Abilities/Damage.h"
#include "Scripts/Abilities/DetectionRadius.h"
#include "Scripts/Abilities/Experience.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Abilities/Modifiers/DivideModifier.h"
#include "Scripts/Abilities/Modifiers/MultiplierModifier.h"
#include "Scripts/Abilities/Modifiers/PlusModifier.h"
#include "Scripts/Abilities/Resource.h"
#include "Scripts/Abilities/Speed.h"

namespace Scripts::Abilities {
namespace {

using Modifiers::DivideModifier;
using Modifiers::Modifier;
using Modifiers::MultiplierModifier;
using Modifiers::PlusModifier;
using ModifierList = std::vector<std::shared_ptr<Modifier>>;

// Both events of one ability, in the order they were raised.
class EventLog {
 public:
  // The lambdas capture this, so a log must stay where it was built and must not be copied. It
  // sees only what is raised after its construction, which is why tests create it once the
  // starting state is in place.
  explicit EventLog(Ability& ability) {
    _bag += ability.ValueChanged.Subscribe([this](float v) { entries.push_back("value " + Text(v)); });
    _bag += ability.MaxValueChanged.Subscribe([this](float v) { entries.push_back("max " + Text(v)); });
  }
  std::vector<std::string> entries;

 private:
  static std::string Text(float v) {
    // std::to_string writes six decimals. Cutting the trailing zeros turns "5.500000" into "5.5"
    // and "20.000000" into "20.", whose point the next step removes. The search stops at the
    // point, so the zero of 20 is kept.
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }
  // Declared after entries, so it is destroyed before the vector that the callbacks write to.
  engine::ConnectionBag _bag;
};

using Log = std::vector<std::string>;

// Records what the hooks receive once the first Setup has subscribed them.
class ProbeAbility : public Ability {
 public:
  // A virtual call made while the base constructor runs can't reach the overrides below, so
  // construction leaves hooks empty.
  ProbeAbility(float value, float maxValue) : Ability(value, maxValue) {}
  Log hooks;

 protected:
  // The cast drops any fraction, so tests with this class should use whole numbers.
  void OnCurrentValueChanged(float v) override { hooks.push_back("value " + std::to_string(static_cast<int>(v))); }
  void OnMaxValueChanged(float v) override { hooks.push_back("max " + std::to_string(static_cast<int>(v))); }
};

// Reads settings of type S from JSON. Fields missing from the text keep the defaults of S. The
// checks are EXPECT because the ASSERT macros can't be used in a function that returns a value.
template <class S>
S ReadSettings(const char* json) {
  S settings;
  auto doc = engine::JsonDocument::Parse(json);
  EXPECT_TRUE(doc.Ok());
  engine::ReadContext ctx;
  EXPECT_TRUE(engine::ReadFields(doc.Value().Root(), settings, ctx)) << ctx.Error().ToString();
  return settings;
}

TEST(AbilityTest, ConstructionClampsIntoRange) {
  struct Case {
    float value, max, expectedValue, expectedMax;
  } cases[] = {
      {150, 100, 100, 100},
      {-5, 100, 0, 100},
      {30, 100, 30, 100},
      {50, -10, 0, 0},
      {1, std::numeric_limits<float>::infinity(), 1, std::numeric_limits<float>::max()},
  };
  for (const Case& c : cases) {
    Resource resource(c.value, c.max);
    EXPECT_EQ(resource.CurrentValue(), c.expectedValue) << c.value << " of " << c.max;
    EXPECT_EQ(resource.MaxValue(), c.expectedMax) << c.value << " of " << c.max;
  }
}

TEST(AbilityTest, SettingsDefaultToHundredOfHundred) {
  const HealthSettings settings;
  EXPECT_EQ(settings.MaxValue(), 100);
  EXPECT_EQ(settings.DefaultValue(), 100);
  Health health(settings);
  EXPECT_EQ(health.CurrentValue(), 100);
  EXPECT_EQ(health.MaxValue(), 100);
  EXPECT_TRUE(health.IsMax());
}

TEST(AbilityTest, KindsAreBuiltFromTheirContentSetSettings) {
  // Two different numbers, so a mix-up of value and maximum would show.
  const char* json = R"({"_maxValue": 8, "_defaultValue": 3})";
  EXPECT_EQ(Speed(ReadSettings<SpeedSettings>(json)).CurrentValue(), 3);
  EXPECT_EQ(Damage(ReadSettings<DamageSettings>(json)).MaxValue(), 8);
  EXPECT_EQ(DetectionRadius(ReadSettings<DetectionRadiusSettings>(json)).CurrentValue(), 3);
  EXPECT_EQ(Cooldown::Cooldown(ReadSettings<Cooldown::CooldownSettings>(json)).MaxValue(), 8);
  EXPECT_EQ(Ammo(ReadSettings<AmmoSettings>(json)).CurrentValue(), 3);
  EXPECT_EQ(Resource(ReadSettings<ResourceSettings>(json)).MaxValue(), 8);
  EXPECT_EQ(Experience(ReadSettings<AbilitySettings>(json)).CurrentValue(), 3);
  // A default above the maximum is capped like any value.
  Health health(ReadSettings<HealthSettings>(R"({"_maxValue": 40})"));
  // Only the maximum is given, so the default value stays at 100 and is capped to 40.
  EXPECT_EQ(health.CurrentValue(), 40);
}

TEST(AbilityTest, WritesClampAndRaiseEveryTime) {
  Resource resource(50, 100);
  EventLog log(resource);
  resource.SetCurrentValue(-5);
  EXPECT_EQ(resource.CurrentValue(), 0);
  resource.SetCurrentValue(250);
  EXPECT_EQ(resource.CurrentValue(), 100);
  resource.SetCurrentValue(100);
  // The last write changes nothing and still raises, so listeners can't take an event as proof of
  // a change.
  EXPECT_EQ(log.entries, (Log{"value 0", "value 100", "value 100"}));
}

TEST(AbilityTest, LoweringTheMaximumLowersTheValueSilently) {
  Resource resource(80, 100);
  EventLog log(resource);
  resource.SetMaxValue(30);
  EXPECT_EQ(resource.CurrentValue(), 30);
  EXPECT_EQ(resource.MaxValue(), 30);
  resource.SetMaxValue(-1);
  EXPECT_EQ(resource.CurrentValue(), 0);
  EXPECT_EQ(resource.MaxValue(), 0);
  // The value fell from 80 to 30 and then to 0, but only the maximum was announced. A listener
  // that shows the value has to react to both events.
  EXPECT_EQ(log.entries, (Log{"max 30", "max 0"}));
  // Raising it again does not bring the value back.
  resource.SetMaxValue(100);
  EXPECT_EQ(resource.CurrentValue(), 0);
}

TEST(AbilityTest, LaterSetupRaisesMaximumThenValueAndKeepsModifiers) {
  Speed speed(5, 10);
  speed.SpeedModifiers().push_back(std::make_shared<MultiplierModifier>(2.0f));
  EventLog log(speed);
  speed.Setup(3, 20);
  // The event carries the folded value, 3 * 2 = 6, while the maximum has no modifiers here and
  // stays 20.
  EXPECT_EQ(log.entries, (Log{"max 20", "value 6"}));
  EXPECT_EQ(speed.SpeedModifiers().size(), 1u);

  log.entries.clear();
  speed.Setup(ReadSettings<SpeedSettings>(R"({"_maxValue": 4, "_defaultValue": 9})"));
  // 9 is capped to the new raw maximum of 4 and then doubled. The cap applies before the
  // modifiers, so the value 8 may exceed the maximum.
  EXPECT_EQ(log.entries, (Log{"max 4", "value 8"}));
}

TEST(AbilityTest, FirstSetupSubscribesTheHooksOnce) {
  ProbeAbility probe(1, 10);
  EXPECT_TRUE(probe.hooks.empty());
  probe.SetCurrentValue(4);
  probe.Setup(2, 5);
  probe.SetMaxValue(3);
  // Each change shows up once, also after Setup, so calling Setup again does not subscribe the
  // hooks a second time. The value 4 arrives before the test itself has called Setup.
  EXPECT_EQ(probe.hooks, (Log{"value 4", "max 5", "value 2", "max 3"}));
}

TEST(AbilityTest, AppendingAModifierRaisesNothingUntilRaiseEvents) {
  Damage damage(10, 10);
  EventLog log(damage);
  // The list is a plain vector, so the ability can't notice a push. Reads include the new modifier
  // at once, but listeners hear of it only through RaiseEvents.
  damage.DamageModifiers().push_back(std::make_shared<PlusModifier>(5.0f));
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(damage.CurrentValue(), 15);
  damage.RaiseEvents();
  // RaiseEvents sends the value before the maximum, the reverse of Setup.
  EXPECT_EQ(log.entries, (Log{"value 15", "max 10"}));
}

TEST(AbilityTest, ModifiersFoldInInsertionOrder) {
  Damage plusFirst(10, 10);
  plusFirst.DamageModifiers().push_back(std::make_shared<PlusModifier>(5.0f));
  plusFirst.DamageModifiers().push_back(std::make_shared<MultiplierModifier>(2.0f));
  // (10 + 5) * 2 = 30, while the other order gives 10 * 2 + 5 = 25.
  EXPECT_EQ(plusFirst.CurrentValue(), 30);

  Damage multiplyFirst(10, 10);
  multiplyFirst.DamageModifiers().push_back(std::make_shared<MultiplierModifier>(2.0f));
  multiplyFirst.DamageModifiers().push_back(std::make_shared<PlusModifier>(5.0f));
  EXPECT_EQ(multiplyFirst.CurrentValue(), 25);
}

TEST(AbilityTest, FoldedValuesAreNeitherClampedNorCompared) {
  Damage damage(100, 100);
  damage.DamageModifiers().push_back(std::make_shared<MultiplierModifier>(2.0f));
  EXPECT_EQ(damage.CurrentValue(), 200);
  EXPECT_EQ(damage.MaxValue(), 100);
  // The raw value is at its maximum, but IsMax goes by the folded one, and 200 is not 100.
  EXPECT_FALSE(damage.IsMax());

  Speed speed(1, 10);
  speed.SpeedModifiers().push_back(std::make_shared<PlusModifier>(-3.0f));
  // 1 - 3 = -2: the lower limit of zero holds for the raw value only.
  EXPECT_EQ(speed.CurrentValue(), -2);
}

TEST(AbilityTest, CooldownFoldsOnlyItsMaximumAndClampsByTheRawOne) {
  Cooldown::Cooldown cooldown(6, 10);
  cooldown.Modifiers().push_back(std::make_shared<DivideModifier>(2.0f));
  EXPECT_EQ(cooldown.MaxValue(), 5);
  // The folded maximum is 10 / 2 = 5, yet the value stays 6, and the write of 9 below passes
  // because the raw limit is still 10.
  EXPECT_EQ(cooldown.CurrentValue(), 6);
  cooldown.SetCurrentValue(9);
  EXPECT_EQ(cooldown.CurrentValue(), 9);
  EventLog log(cooldown);
  cooldown.SetMaxValue(8);
  // The raw maximum 8 is reported as 8 / 2 = 4. The raw value drops from 9 to 8 without an event.
  EXPECT_EQ(log.entries, (Log{"max 4"}));
}

// What each kind folds, and that Reset empties its lists without touching the values.
TEST(AbilityTest, EachKindFoldsItsOwnSideAndResetEmptiesItsLists) {
  struct Case {
    const char* name;
    // Builds the ability and fills the vector with pointers to its modifier lists. They point into
    // the heap object, so they stay valid when the unique_ptr is moved but not after the ability
    // is gone.
    std::function<std::unique_ptr<Ability>(std::vector<ModifierList*>&)> make;
    float expectedValue, expectedMax;
  };
  const Case cases[] = {
      {"Damage",
       [](auto& lists) {
         auto a = std::make_unique<Damage>(4.0f, 10.0f);
         lists = {&a->DamageModifiers()};
         return a;
       },
       8, 10},
      {"Speed",
       [](auto& lists) {
         auto a = std::make_unique<Speed>(4.0f, 10.0f);
         lists = {&a->SpeedModifiers()};
         return a;
       },
       8, 10},
      {"DetectionRadius",
       [](auto& lists) {
         auto a = std::make_unique<DetectionRadius>(4.0f, 10.0f);
         lists = {&a->RadiusModifiers()};
         return a;
       },
       8, 10},
      {"Cooldown",
       [](auto& lists) {
         // Here the modifier acts on the maximum: 10 * 2 = 20, and the value stays 4.
         auto a = std::make_unique<Cooldown::Cooldown>(4.0f, 10.0f);
         lists = {&a->Modifiers()};
         return a;
       },
       4, 20},
      {"Health",
       [](auto& lists) {
         auto a = std::make_unique<Health>(4.0f, 10.0f);
         // Health has two lists, and neither is folded into its value or maximum, so both numbers
         // stay as built.
         lists = {&a->HealModifiers(), &a->DamageModifiers()};
         return a;
       },
       4, 10},
  };
  for (const Case& c : cases) {
    std::vector<ModifierList*> lists;
    std::unique_ptr<Ability> ability = c.make(lists);
    for (ModifierList* list : lists) {
      // A new list already has room for four modifiers, so the first few pushes don't reallocate.
      EXPECT_GE(list->capacity(), 4u) << c.name;
      list->push_back(std::make_shared<MultiplierModifier>(2.0f));
    }
    EXPECT_EQ(ability->CurrentValue(), c.expectedValue) << c.name;
    EXPECT_EQ(ability->MaxValue(), c.expectedMax) << c.name;

    EventLog log(*ability);
    // Reset clears the lists without an event, so a listener that shows folded values has to be
    // told separately.
    ability->Reset();
    for (ModifierList* list : lists) EXPECT_TRUE(list->empty()) << c.name;
    EXPECT_EQ(ability->CurrentValue(), 4) << c.name;
    EXPECT_EQ(ability->MaxValue(), 10) << c.name;
    EXPECT_TRUE(log.entries.empty()) << c.name;
  }
}

TEST(AbilityTest, ACallerRemovesItsOwnModifierByIdentity) {
  Speed speed(10, 10);
  // The caller keeps its own shared_ptr, both to change the modifier later and to find it again
  // for removal.
  auto slow = std::make_shared<MultiplierModifier>(0.5f);
  speed.SpeedModifiers().push_back(std::make_shared<PlusModifier>(1.0f));
  speed.SpeedModifiers().push_back(slow);
  // (10 + 1) * 0.5 = 5.5. After the change below it is 11 * 0.1, read without touching the list
  // again.
  EXPECT_EQ(speed.CurrentValue(), 5.5f);
  slow->ChangeModifier(0.1f);
  EXPECT_FLOAT_EQ(speed.CurrentValue(), 1.1f);
  // shared_ptr compares by address, so this removes only this modifier and not another with an
  // equal factor.
  std::erase(speed.SpeedModifiers(), slow);
  EXPECT_EQ(speed.CurrentValue(), 11);
}

}  // namespace
}  // namespace Scripts::Abilities
