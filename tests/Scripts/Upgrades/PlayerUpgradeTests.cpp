/*
 * Checks upgrades that a player picks for a hero: each kind changes one value of the hero or of
 * the weapon he holds. Most kinds append a modifier to an ability, which Cancel later removes,
 * while the ammo kind writes a new rounded maximum. The fixture builds a hero with a model, a
 * weapon point and a weapon; Make creates upgrade assets with a chosen operation and value, and
 * tests apply them through UpgradePlayer. Weapon kinds need a current weapon and report an error
 * without one.
 */
#include "Scripts/Upgrades/PlayerUpgrade.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Abilities/Ammo.h"
#include "Scripts/Abilities/Cooldown/Cooldown.h"
#include "Scripts/Abilities/Damage.h"
#include "Scripts/Abilities/DetectionRadius.h"
#include "Scripts/Abilities/Speed.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/RegisterScriptTypes.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Player/TemporaryUpgrades.h"
#include "Scripts/Upgrades/PlayerUpgrades.h"
#include "Scripts/Upgrades/PlayerUpgradesPreset.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Weapons/WeaponPoint.h"
#include "Scripts/Units/Base/UnitView.h"
#include "Scripts/Units/Base/UnitViewManager.h"

namespace Scripts::Upgrades {
namespace {

using Abilities::Ability;
using Core::Enumerations::MathOperation;
using Core::Enumerations::RoundType;

// Counts both events of an ability.
struct EventCounter {
  explicit EventCounter(Ability& ability) {
    ability.ValueChanged.Subscribe([this](float value) {
      ++values;
      lastValue = value;
    });
    ability.MaxValueChanged.Subscribe([this](float value) {
      ++maxima;
      lastMax = value;
    });
  }
  int values = 0;
  int maxima = 0;
  // Starts at -1, which no expected value equals, so an event that never came cannot pass for one
  // with the right number.
  float lastValue = -1;
  float lastMax = -1;
};

// A hero holding a weapon made from a template: damage 100, radius 100, attack cool-down 0.5 s,
// reload 2 s, magazine 8; hero speed 4.
class PlayerUpgradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterScriptTypes(world.Service<engine::TypeRegistry>());
    engine::GameObject* heroObject = engine::GameObject::Create("Hero");
    // Weapons go to the weapon point under the hero's model.
    auto* heroViews = heroObject->AddComponent<Units::Base::UnitViewManager>();
    engine::GameObject* heroModel = engine::GameObject::Create("View", heroObject->transform());
    heroModel->AddComponent<Units::Base::UnitView>();
    engine::GameObject::Create("Weapon Point", heroModel->transform())->AddComponent<Weapons::WeaponPoint>();
    hero = heroObject->AddComponent<Units::Player::PlayerUnit>();
    EXPECT_TRUE(engine::SetFieldRef(*hero, "_viewManager", heroViews).Ok());
    // The view and its weapon point must exist before this call, and the call must come before
    // ChangeWeapon, which places the weapon under that view.
    heroViews->Init();
    hero->Speed().Setup(4, 4);

    engine::GameObject* templateObject = engine::GameObject::CreateInScene("Rifle", world.CreateHiddenScene("Templates"));
    weaponTemplate = templateObject->AddComponent<Weapons::Weapon>();
    templateObject->SetActive(false);
    hero->WeaponAttack().ChangeWeapon(weaponTemplate);
    weapon = hero->WeaponAttack().CurrentWeapon();
    ASSERT_NE(weapon, nullptr);
    // Only the cool-downs are set here. Damage 100, radius 100 and the magazine of 8 are what a
    // weapon starts with when its template has no levels.
    weapon->AttackCooldown().Setup(0.5f, 0.5f);
    weapon->ReloadingCooldown().Setup(2, 2);
  }

  template <class T>
  T* Make(MathOperation operation, float value) {
    // The database owns the asset, so the returned pointer is good for as long as the world is.
    // The counter gives each asset a name of its own, even when one test makes the same kind
    // twice.
    T* upgrade = world.Service<engine::AssetDatabase>().Add("upgrade" + std::to_string(++made), std::make_unique<T>()).Get();
    EXPECT_TRUE(engine::SetField(*upgrade, "_mathOperation", std::to_string(static_cast<int>(operation))).Ok());
    // The value travels as text with six decimals, so 1.5 becomes "1.500000". Values needing more
    // digits would be rounded before the upgrade sees them.
    EXPECT_TRUE(engine::SetField(*upgrade, "_value", std::to_string(value)).Ok());
    return upgrade;
  }

  engine::World world;
  Units::Player::PlayerUnit* hero = nullptr;
  Weapons::Weapon* weaponTemplate = nullptr;
  Weapons::Weapon* weapon = nullptr;
  int made = 0;
};

TEST_F(PlayerUpgradeTest, ANewUpgradeAddsOneAndContentSetsEveryField) {
  auto* upgrade = world.Service<engine::AssetDatabase>().Add("ammo", std::make_unique<PlayerAmmoUpgrade>()).Get();
  EXPECT_EQ(upgrade->MathOperation(), MathOperation::Plus);
  EXPECT_EQ(upgrade->Value(), 1);
  EXPECT_EQ(upgrade->RoundType(), RoundType::Default);

  auto* icon = world.Service<engine::AssetDatabase>().Add("icon", std::make_unique<engine::Sprite>()).Get();
  ASSERT_TRUE(engine::SetFieldRef(*upgrade, "_icon", icon).Ok());
  ASSERT_TRUE(engine::SetField(*upgrade, "_title", "Bigger Magazine").Ok());
  ASSERT_TRUE(engine::SetField(*upgrade, "_description", "+50% ammo").Ok());
  // Enumerations are written as their numbers: 2 is read back as Multiply, and the 1 given to the
  // rounding field below as ToInt.
  ASSERT_TRUE(engine::SetField(*upgrade, "_mathOperation", "2").Ok());
  ASSERT_TRUE(engine::SetField(*upgrade, "_value", "1.5").Ok());
  ASSERT_TRUE(engine::SetField(*upgrade, "_roundType", "1").Ok());
  EXPECT_EQ(upgrade->Icon(), icon);
  EXPECT_EQ(upgrade->Title(), "Bigger Magazine");
  EXPECT_EQ(upgrade->Description(), "+50% ammo");
  EXPECT_EQ(upgrade->MathOperation(), MathOperation::Multiply);
  EXPECT_EQ(upgrade->Value(), 1.5f);
  EXPECT_EQ(upgrade->RoundType(), RoundType::ToInt);
}

TEST_F(PlayerUpgradeTest, ContentNamesEveryKindAndThePresetAndALevelOffersItsPreset) {
  const engine::TypeRegistry& registry = world.Service<engine::TypeRegistry>();
  for (const char* name : {"PlayerDamageUpgrade", "PlayerAttackCooldownUpgrade", "PlayerReloadingTimeUpgrade",
                           "PlayerAttackRadiusUpgrade", "PlayerSpeedUpgrade", "PlayerAmmoUpgrade", "PlayerUpgradesPreset"})
    EXPECT_NE(registry.Find(name), nullptr) << name;

  auto& assets = world.Service<engine::AssetDatabase>();
  PlayerUpgrade* damage = Make<PlayerDamageUpgrade>(MathOperation::Plus, 10);
  PlayerUpgrade* speed = Make<PlayerSpeedUpgrade>(MathOperation::Multiply, 2);
  auto* preset = assets.Add("preset", std::make_unique<PlayerUpgradesPreset>()).Get();
  ASSERT_TRUE(engine::SetFieldRefs(*preset, "_playerUpgrades", {damage, speed}).Ok());
  auto* level = assets.Add("level", std::make_unique<Levels::LevelConfig>()).Get();
  // A level without a preset answers null, so code that offers upgrades has to check for it.
  EXPECT_EQ(level->PlayerUpgradesPreset(), nullptr);
  ASSERT_TRUE(engine::SetFieldRef(*level, "_playerUpgradesPreset", preset).Ok());

  ASSERT_EQ(level->PlayerUpgradesPreset(), preset);
  ASSERT_EQ(preset->Upgrades().size(), 2u);
  EXPECT_EQ(preset->Upgrades()[0].Get(), damage);
  EXPECT_EQ(preset->Upgrades()[1].Get(), speed);
}

TEST_F(PlayerUpgradeTest, CreateModifierHoldsTheValueForEachOperationAndRejectsOthers) {
  struct Row {
    MathOperation operation;
    float expected;  // applied to 12
  };
  for (const Row& row : {Row{MathOperation::Plus, 15}, Row{MathOperation::Minus, 9}, Row{MathOperation::Multiply, 36},
                         Row{MathOperation::Divide, 4}}) {
    PlayerUpgrade* upgrade = Make<PlayerSpeedUpgrade>(row.operation, 3);
    // Two modifiers are taken from one upgrade asset to show that the asset keeps no shared
    // instance. The pointers are compared by address, so equal contents would not make them equal.
    auto first = upgrade->CreateModifier();
    auto second = upgrade->CreateModifier();
    EXPECT_EQ(first->GetModifiedValue(12), row.expected) << static_cast<int>(row.operation);
    EXPECT_NE(first, second) << "each choice needs a modifier of its own";
  }
  // Setting the field accepts the number 7, since Make expects success. The bad operation comes to
  // light only when a modifier is asked for, as an exception.
  PlayerUpgrade* broken = Make<PlayerSpeedUpgrade>(static_cast<MathOperation>(7), 3);
  EXPECT_THROW(broken->CreateModifier(), std::out_of_range);
}

TEST_F(PlayerUpgradeTest, TheSameDamageUpgradeTwiceAppendsTwoModifiersFoldedInListOrder) {
  PlayerUpgrade* plus = Make<PlayerDamageUpgrade>(MathOperation::Plus, 10);
  PlayerUpgrade* twice = Make<PlayerDamageUpgrade>(MathOperation::Multiply, 2);
  // One asset applied twice must count twice: two list entries and 100 + 10 + 10 = 120. Dropping
  // duplicates by asset would give 110.
  plus->UpgradePlayer(*hero);
  plus->UpgradePlayer(*hero);
  EXPECT_EQ(weapon->Damage().DamageModifiers().size(), 2u);
  EXPECT_EQ(weapon->Damage().CurrentValue(), 120);
  twice->UpgradePlayer(*hero);
  // (100 + 10 + 10) * 2, not 100 * 2 + 20.
  EXPECT_EQ(weapon->Damage().CurrentValue(), 240);
}

// Which value each kind changes, and that only the radius and reload kinds raise events at once.
TEST_F(PlayerUpgradeTest, EachKindChangesItsOwnValueAndOnlyRadiusAndReloadRaiseEvents) {
  // The callables run inside the loop, so each upgrade is made and each value read at its own
  // turn. For the two cool-downs the value read is the maximum, which is the waiting time; for the
  // others it is the current value.
  struct Row {
    const char* kind;
    std::function<PlayerUpgrade*()> make;
    std::function<Ability&()> target;
    std::function<float()> read;
    float expected;
    bool raisesEvents;
  };
  // Expected values from the fixture's starting ones: 100 * 1.5 = 150, 0.5 * 0.5 = 0.25, 2 - 0.5 =
  // 1.5, 100 + 20 = 120 and 4 / 2 = 2.
  const Row rows[] = {
      {"damage", [&] { return Make<PlayerDamageUpgrade>(MathOperation::Multiply, 1.5f); },
       [&]() -> Ability& { return weapon->Damage(); }, [&] { return weapon->Damage().CurrentValue(); }, 150, false},
      {"attack cool-down", [&] { return Make<PlayerAttackCooldownUpgrade>(MathOperation::Multiply, 0.5f); },
       [&]() -> Ability& { return weapon->AttackCooldown(); }, [&] { return weapon->AttackCooldown().MaxValue(); }, 0.25f,
       false},
      {"reload", [&] { return Make<PlayerReloadingTimeUpgrade>(MathOperation::Minus, 0.5f); },
       [&]() -> Ability& { return weapon->ReloadingCooldown(); }, [&] { return weapon->ReloadingCooldown().MaxValue(); },
       1.5f, true},
      {"radius", [&] { return Make<PlayerAttackRadiusUpgrade>(MathOperation::Plus, 20); },
       [&]() -> Ability& { return weapon->DetectionRadius(); }, [&] { return weapon->DetectionRadius().CurrentValue(); },
       120, true},
      {"speed", [&] { return Make<PlayerSpeedUpgrade>(MathOperation::Divide, 2); },
       [&]() -> Ability& { return hero->Speed(); }, [&] { return hero->Speed().CurrentValue(); }, 2, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    // Subscribed before the upgrade is applied, so the counts cover just the events it raises.
    // Damage, attack cool-down and speed must stay silent, though their values change.
    EventCounter counter(row.target());
    row.make()->UpgradePlayer(*hero);
    EXPECT_FLOAT_EQ(row.read(), row.expected);
    EXPECT_EQ(counter.values, row.raisesEvents ? 1 : 0);
    EXPECT_EQ(counter.maxima, row.raisesEvents ? 1 : 0);
    if (row.raisesEvents) {
      // Listeners get the processed values.
      EXPECT_FLOAT_EQ(&row.target() == &weapon->ReloadingCooldown() ? counter.lastMax : counter.lastValue, row.expected);
    }
  }
  // Nothing leaked into the other values.
  EXPECT_EQ(weapon->Ammo().MaxValue(), 8);
  // The magazine must still be full as well as 8 in size, which shows that the reload upgrade did
  // not touch the rounds.
  EXPECT_TRUE(weapon->Ammo().IsMax());
}

TEST_F(PlayerUpgradeTest, AnAmmoUpgradeSetsTheRoundedMaximumItself) {
  struct Row {
    float maximum;
    MathOperation operation;
    float value;
    RoundType round;
    float expected;
  };
  // Both rounding types give whole numbers. Only the first row tells halves-to-even from
  // halves-up, since 10.5 becomes 10 and not 11; 13.5 and 5.5 go to 14 and 6 under either rule.
  const Row rows[] = {
      {7, MathOperation::Multiply, 1.5f, RoundType::ToInt, 10},    // 10.5: halves go to even
      {9, MathOperation::Multiply, 1.5f, RoundType::Default, 14},  // 13.5
      {8, MathOperation::Divide, 3, RoundType::ToInt, 3},          // 2.67
      {8, MathOperation::Plus, 4, RoundType::Default, 12},
      {8, MathOperation::Minus, 2.5f, RoundType::Default, 6},      // 5.5
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    // Setting the magazine up again for each row keeps the rows apart, because an ammo upgrade
    // builds on whatever maximum it finds.
    weapon->Ammo().Setup(row.maximum, row.maximum);
    auto* upgrade = Make<PlayerAmmoUpgrade>(row.operation, row.value);
    ASSERT_TRUE(engine::SetField(*upgrade, "_roundType", std::to_string(static_cast<int>(row.round))).Ok());
    upgrade->UpgradePlayer(*hero);
    EXPECT_EQ(weapon->Ammo().MaxValue(), row.expected);
  }
  // A second choice builds on the raised maximum.
  weapon->Ammo().Setup(8, 8);
  // The maximum goes 8, 10, 12: the second use reads the result of the first, so picking the same
  // upgrade again is never lost.
  auto* plusTwo = Make<PlayerAmmoUpgrade>(MathOperation::Plus, 2);
  plusTwo->UpgradePlayer(*hero);
  plusTwo->UpgradePlayer(*hero);
  EXPECT_EQ(weapon->Ammo().MaxValue(), 12);
}

TEST_F(PlayerUpgradeTest, AnAmmoUpgradeDividingByZeroLeavesTheMagazineAndIsReported) {
  weapon->Ammo().Setup(8, 8);
  engine::LogCapture log;
  // Both rounding types are tried because each has to stop before the division. Each attempt
  // leaves the maximum at 8 and logs one error, which makes the two counted below.
  for (RoundType round : {RoundType::Default, RoundType::ToInt}) {
    auto* upgrade = Make<PlayerAmmoUpgrade>(MathOperation::Divide, 0);
    ASSERT_TRUE(engine::SetField(*upgrade, "_roundType", std::to_string(static_cast<int>(round))).Ok());
    upgrade->UpgradePlayer(*hero);
    EXPECT_EQ(weapon->Ammo().MaxValue(), 8);
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
  EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Error, "divides by zero"));
}

TEST_F(PlayerUpgradeTest, WeaponKindsWithoutAWeaponChangeNothingAndSpeedStillApplies) {
  // The weapon object is destroyed only when the world next ticks. No tick happens in this test,
  // so the weapon pointer can still be read further down.
  hero->WeaponAttack().DisposeWeapon();
  engine::LogCapture log;
  // The casts give the braced list a single element type, without which it could not be deduced
  // from five different pointer types.
  for (PlayerUpgrade* upgrade :
       {static_cast<PlayerUpgrade*>(Make<PlayerDamageUpgrade>(MathOperation::Plus, 1)),
        static_cast<PlayerUpgrade*>(Make<PlayerAttackCooldownUpgrade>(MathOperation::Plus, 1)),
        static_cast<PlayerUpgrade*>(Make<PlayerReloadingTimeUpgrade>(MathOperation::Plus, 1)),
        static_cast<PlayerUpgrade*>(Make<PlayerAttackRadiusUpgrade>(MathOperation::Plus, 1)),
        static_cast<PlayerUpgrade*>(Make<PlayerAmmoUpgrade>(MathOperation::Plus, 1))})
    upgrade->UpgradePlayer(*hero);
  // One error for each of the five weapon kinds. The speed upgrade below needs no weapon and takes
  // the hero from 4 to 5.
  EXPECT_EQ(log.Count(engine::LogType::Error), 5);
  EXPECT_TRUE(weapon->Damage().DamageModifiers().empty());
  EXPECT_EQ(weapon->Ammo().MaxValue(), 8);

  Make<PlayerSpeedUpgrade>(MathOperation::Plus, 1)->UpgradePlayer(*hero);
  EXPECT_EQ(hero->Speed().CurrentValue(), 5);
}

TEST_F(PlayerUpgradeTest, CancelRemovesEveryModifierOfTheHeroAndHisWeapon) {
  // Each of these kinds leaves a modifier behind. The ammo kind is not among them, as it changes
  // the maximum itself.
  Make<PlayerDamageUpgrade>(MathOperation::Plus, 10)->UpgradePlayer(*hero);
  Make<PlayerAttackCooldownUpgrade>(MathOperation::Multiply, 0.5f)->UpgradePlayer(*hero);
  Make<PlayerReloadingTimeUpgrade>(MathOperation::Multiply, 0.5f)->UpgradePlayer(*hero);
  Make<PlayerAttackRadiusUpgrade>(MathOperation::Plus, 20)->UpgradePlayer(*hero);
  Make<PlayerSpeedUpgrade>(MathOperation::Multiply, 2)->UpgradePlayer(*hero);

  // One call has to reach both owners, the hero for his speed and his current weapon for the other
  // four values.
  hero->TemporaryUpgrades().Cancel();
  EXPECT_EQ(weapon->Damage().CurrentValue(), 100);
  EXPECT_EQ(weapon->AttackCooldown().MaxValue(), 0.5f);
  EXPECT_EQ(weapon->ReloadingCooldown().MaxValue(), 2);
  EXPECT_EQ(weapon->DetectionRadius().CurrentValue(), 100);
  EXPECT_EQ(hero->Speed().CurrentValue(), 4);

  // The next level's upgrades start from the plain values.
  Make<PlayerSpeedUpgrade>(MathOperation::Plus, 1)->UpgradePlayer(*hero);
  EXPECT_EQ(hero->Speed().CurrentValue(), 5);
}

TEST_F(PlayerUpgradeTest, CancelAfterTheWeaponWasPutAwayStillResetsTheHero) {
  // Speed goes from 4 to 8, so a Cancel that gave up at the missing weapon would leave 8 behind.
  Make<PlayerSpeedUpgrade>(MathOperation::Multiply, 2)->UpgradePlayer(*hero);
  hero->WeaponAttack().DisposeWeapon();
  hero->TemporaryUpgrades().Cancel();  // same frame: the weapon is being destroyed
  EXPECT_EQ(hero->Speed().CurrentValue(), 4);
  // The first Cancel ran while the weapon was still waiting to be destroyed; this tick removes it
  // for good. Both states have to be handled, so the upgrade and Cancel are repeated.
  world.Tick(0.1f);
  Make<PlayerSpeedUpgrade>(MathOperation::Multiply, 2)->UpgradePlayer(*hero);
  hero->TemporaryUpgrades().Cancel();  // the weapon is gone
  EXPECT_EQ(hero->Speed().CurrentValue(), 4);
}

}  // namespace
}  // namespace Scripts::Upgrades
