/*
 * Sends hits to an enemy through its attack visitor and checks the results: health lost, death
 * raised, last attacker remembered, number shown, effect played and view scaled. SetUp places a
 * 100-health enemy at (4, 0, 0) with a hero and a tower as possible senders. Each test calls Visit
 * with one of them and then looks for messages and effects in the world. Who sends the hit
 * matters, since the hero's hits show a number and the tower's do not.
 */
#include "Scripts/Attacks/Visitors/UnitAttackVisitor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/MathTestUtil.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Abilities/Modifiers/MultiplierModifier.h"
#include "Scripts/Units/Deaths/UnitDeath.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "tests/Scripts/Units/Base/UnitTestSupport.h"

namespace Scripts::Attacks::Visitors {
namespace {

using engine::Vector3;

// Replaces the death reaction with a counter, so a test can tell one death from a second one
// caused by a later hit.
class CountingDeath : public Units::Deaths::UnitDeath {
 public:
  using UnitDeath::UnitDeath;
  int deaths = 0;

 protected:
  void OnDeath() override { ++deaths; }
};

class UnitAttackVisitorTest : public Units::Testing::UnitFixture {
 protected:
  void SetUp() override {
    // The hero carries a PlayerUnit while the tower is a bare object; that difference decides
    // whether a hit shows a number.
    hero = engine::GameObject::Create("Hero")->AddComponent<Units::Player::PlayerUnit>();
    tower = engine::GameObject::Create("Tower");
    // The visitor used below belongs to this enemy, so the enemy is made before the visitor's
    // fields are filled.
    enemy = MakeTarget("Thief", {4, 0, 0}, MakeConfig("config.thief", 100));
    ASSERT_TRUE(engine::SetFieldRef(*visitor, "_hitMessageOnDamage", MakeHitTemplate()).Ok());
    SetEffectTemplate(*visitor, MakeEffectTemplate());
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (HitMessages::HitMessage* message : world.FindObjectsOfType<HitMessages::HitMessage>())
      texts.push_back(message->Label()->text());
    return texts;
  }

  Units::Player::PlayerUnit* hero = nullptr;
  engine::GameObject* tower = nullptr;
  Units::EnemyUnit* enemy = nullptr;
};

TEST_F(UnitAttackVisitorTest, ItFindsItsUnitAndColliderAndIsTheTargetsReceiver) {
  EXPECT_EQ(visitor->Unit(), enemy);
  EXPECT_EQ(visitor->Collider(), enemy->gameObject()->GetComponent<engine::Collider>());
  EXPECT_EQ(enemy->gameObject()->GetComponent<Interfaces::IAttackVisitor>(), visitor);
  EXPECT_EQ(visitor->LastAttacker(), nullptr);
}

TEST_F(UnitAttackVisitorTest, ThreeHitsOf40KillOnceAndAFourthChangesNothing) {
  CountingDeath death(*enemy);
  // Health goes 100, 60, 20 and then stops at 0. The third message still reads 40, the full
  // damage, not the 20 that was left.
  for (int i = 0; i < 3; ++i) visitor->Visit(hero, 40);
  EXPECT_FLOAT_EQ(enemy->Health().CurrentValue(), 0);
  EXPECT_EQ(death.deaths, 1);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"40", "40", "40"}));
  EXPECT_EQ(EffectCount(), 3u);
  EXPECT_EQ(visitor->LastAttacker(), hero);

  visitor->Visit(hero, 40);
  // The tower strikes too, because another hit by the hero alone could not show whether a refused
  // hit replaces the last attacker.
  visitor->Visit(tower, 40);
  EXPECT_EQ(death.deaths, 1);
  EXPECT_EQ(HitMessageCount(), 3u);
  EXPECT_EQ(EffectCount(), 3u);
  EXPECT_EQ(visitor->LastAttacker(), hero) << "a refused hit names no attacker";
}

TEST_F(UnitAttackVisitorTest, TheHerosNumberIsRoundedHalfToEven) {
  struct Case {
    float damage;
    const char* text;
  };
  // Ties go to the even neighbour: 12.5 becomes 12 but 13.5 becomes 14, and -1.5 becomes -2. The
  // last case checks that a large number is written out in full, with no exponent or separators.
  for (const Case& c : {Case{12.5f, "12"}, Case{13.5f, "14"}, Case{0.5f, "0"}, Case{2.6f, "3"}, Case{-1.5f, "-2"},
                        Case{1234567.0f, "1234567"}})
    EXPECT_EQ(UnitAttackVisitor::DamageText(c.damage), c.text) << c.damage;

  visitor->Visit(hero, 12.5f);
  EXPECT_EQ(Messages(), std::vector<std::string>{"12"});
  // Above the unit by the offset, within the message's random spread.
  HitMessages::HitMessage* message = world.FindObjectOfType<HitMessages::HitMessage>();
  // The enemy stands at (4, 0, 0), so the message is centred 2 units above it and may stray up to
  // 0.75 from there.
  EXPECT_LE(Vector3::Distance(message->transform()->position(), Vector3(4, 2, 0)), 0.75f + 1e-4f);
}

TEST_F(UnitAttackVisitorTest, TheNumberIsTheDamageBeforeTheHealthsModifiers) {
  // The modifier halves the damage inside the health: 40 costs only 20 and leaves 80, while the
  // message keeps 40.
  enemy->Health().DamageModifiers().push_back(std::make_shared<Abilities::Modifiers::MultiplierModifier>(0.5f));
  visitor->Visit(hero, 40);
  EXPECT_EQ(Messages(), std::vector<std::string>{"40"});
  EXPECT_FLOAT_EQ(enemy->Health().CurrentValue(), 80);
}

TEST_F(UnitAttackVisitorTest, ATowersHitShowsNoNumberButPopsTheViewAndPlaysTheEffect) {
  engine::Transform* view = enemy->ViewManager()->CurrentView()->transform();
  visitor->Visit(tower, 25);
  EXPECT_EQ(HitMessageCount(), 0u);
  EXPECT_EQ(visitor->LastAttacker(), tower);
  EXPECT_FLOAT_EQ(enemy->Health().CurrentValue(), 75);
  ASSERT_EQ(EffectCount(), 1u);
  // Unlike the message, the effect plays at the unit's own position, with no offset.
  EXPECT_TRUE(Near(world.FindObjectOfType<engine::ParticleSystem>()->transform()->position(), Vector3(4, 0, 0)));

  // The pop peaks at 1.1 times the size after 0.1 seconds and is back to normal after another 0.1.
  Tick(0.1f);
  EXPECT_TRUE(Near(view->localScale(), Vector3(1.1f, 1.1f, 1.1f), 1e-3f));
  Tick(0.1f);
  EXPECT_TRUE(Near(view->localScale(), Vector3::one, 1e-3f));
}

TEST_F(UnitAttackVisitorTest, AHitThatKillsRaisesTheDeathBeforeTheEffectPlays) {
  CountingDeath death(*enemy);
  // A start value the check below cannot accept, so the test also fails if the death event is
  // never raised.
  size_t effectsAtDeath = 99;
  auto connection = death.DeathPerformed.Subscribe([&](Units::Deaths::UnitDeath*) { effectsAtDeath = EffectCount(); });
  // 150 exceeds the 100 health, so a single hit kills. The subscriber counts effects while the
  // death is being raised, and the effect of this same hit must not exist yet.
  visitor->Visit(tower, 150);
  EXPECT_EQ(effectsAtDeath, 0u);
  EXPECT_EQ(EffectCount(), 1u);
}

}  // namespace
}  // namespace Scripts::Attacks::Visitors
