/*
 * Follows a tower's shot from firing to damage: single-target, overlap, chain, slowing and
 * projectile shots, the time between shots, and what happens when the target or the tower
 * disappears midway. Each test sets config fields as JSON, builds a tower and enemies from them,
 * advances the world with Tick and reads the fixture's shared hit list. Tests that loop over cases
 * clear that list first and destroy the tower and enemies at the end of a round, so that one
 * round's objects do not take part in the next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Core/Time.h"
#include "tests/Scripts/TowerDefence/Towers/TowerTestSupport.h"

namespace Scripts::TowerDefence::Towers {
namespace {

using engine::Vector3;
using Units::EnemyUnit;

class TowerAttackTest : public Testing::TowerFixture {
 protected:
  // One shot per test unless the case says otherwise.
  static constexpr const char* OneShot = R"({"_maxValue":100,"_defaultValue":100})";

  // Finds effects in play whose name starts with the prefix; rfind with start position 0 can match
  // only at the beginning. Those in the templates scene are skipped because MakeEffect puts the
  // originals there, and they would be counted along with the spawned ones.
  std::vector<engine::ParticleSystem*> LiveEffects(const std::string& prefix) {
    std::vector<engine::ParticleSystem*> live;
    for (engine::ParticleSystem* effect : world.FindObjectsOfType<engine::ParticleSystem>())
      if (effect->gameObject()->scene() != templates && effect->gameObject()->name().rfind(prefix, 0) == 0)
        live.push_back(effect);
    return live;
  }
};

TEST_F(TowerAttackTest, AOneTargetShotVisitsTheTargetOnceWithTheTowersDamage) {
  // OneShot sets a cooldown of 100 seconds, far more than the one second this test runs, so a
  // second hit could only come from the same shot.
  Tower* tower = MakeTower({MakeConfig("L1", {{"_fireCooldownSettings", OneShot}})});
  MakeTarget("Thief", {0, 0, 4});
  // Its collider overlaps the target's, but its centre is slightly farther from the tower (about
  // 4.03 against 4), so Thief is the nearest enemy and the one aimed at.
  MakeTarget("Bystander", {0.5f, 0, 4});
  Tick(0.3f);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].enemy, "Thief");
  EXPECT_EQ(hits[0].sender, tower);
  EXPECT_FLOAT_EQ(hits[0].damage, 7);
  EXPECT_TRUE(tower->Attack()->InAttack()) << "cooling down";
  EXPECT_FALSE(tower->Attack()->TryPerformAttack());
  EXPECT_EQ(LiveEffects("Muzzle Effect").size(), 1u) << "one muzzle flash, gone after its duration";
  // Brings the total to 1 second. The muzzle effect lasts 0.5 seconds, so it is over by then,
  // while the tower is still cooling down.
  Tick(0.7f);
  EXPECT_EQ(hits.size(), 1u);
  EXPECT_TRUE(LiveEffects("Muzzle Effect").empty());
}

TEST_F(TowerAttackTest, ShotsAreSpacedByTheFlightPlusTheCooldown) {
  struct Case {
    const char* attackType;
    float spacing;
  };
  // Both cases use a 1-second cooldown. Type 1 sends a projectile whose flight adds about 0.4
  // seconds, hence 1.4.
  for (const Case& c : {Case{"0", 1.0f}, Case{"1", 1.4f}}) {
    SCOPED_TRACE(c.attackType);
    hits.clear();
    TowerProjectile* projectile =
        engine::GameObject::CreateInScene("Projectile", templates)->AddComponent<TowerProjectile>();
    // The type is part of the config's name, so the two rounds register their assets under
    // different names.
    Tower* tower = MakeTower({MakeConfig(std::string("L1 ") + c.attackType,
                                         {{"_attackType", c.attackType},
                                          {"_fireCooldownSettings", R"({"_maxValue":10,"_defaultValue":1})"}})});
    EXPECT_TRUE(engine::SetFieldRef(*tower->Config(), "_projectileTemplate", projectile).Ok());
    EnemyUnit* thief = MakeTarget("Thief", {0, 0, 4});
    // Long enough for three hits in the slower case, which come at roughly 0.6, 2.0 and 3.4
    // seconds.
    Tick(4.6f);
    ASSERT_GE(hits.size(), 3u);
    for (size_t i = 1; i < hits.size(); ++i) {
      const float spacing = hits[i].time - hits[i - 1].time;
      // The limits are uneven on purpose: a shot may come up to 0.11 seconds late, as time
      // advances in steps, but early only by a rounding error.
      EXPECT_GE(spacing, c.spacing - 1e-3f);
      EXPECT_LE(spacing, c.spacing + 0.11f);
    }
    engine::Object::Destroy(tower->gameObject());
    engine::Object::Destroy(thief->gameObject());
    // Gives the world a short run in which the destroyed objects go before the next round's tower
    // starts to search.
    Tick(0.05f);
  }
}

TEST_F(TowerAttackTest, AnOverlapShotHitsEveryEnemyWhoseColliderReachesIntoTheSphereOnce) {
  MakeTower({MakeConfig("L1", {{"_attackRadiusType", "1"}, {"_fireCooldownSettings", OneShot}})});
  // Both neighbours have their centres more than 1 unit from this enemy. Touching is hit only
  // because the overlap goes by collider surface; a check on centres at the same radius would miss
  // it.
  MakeTarget("Target", {0, 0, 4});
  EnemyUnit* touching = MakeTarget("Touching", {1.4f, 0, 4});  // its surface 0.9 from the target
  MakeTarget("Clear", {1.6f, 0, 4});                           // its surface 1.1 away
  // A second collider of the same enemy in the sphere: still one hit.
  touching->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.6f);
  Tick(0.5f);
  std::vector<std::string> names = HitNames();
  // Sorted because the order of hits within one overlap is not part of the test. Comparing whole
  // lists still catches an enemy that was hit twice.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Target", "Touching"}));
  for (const Testing::TowerHit& hit : hits) EXPECT_FLOAT_EQ(hit.damage, 7);
}

TEST_F(TowerAttackTest, AChainJumpsToTheNearestUnhitEnemiesAroundTheFirstTarget) {
  struct Case {
    std::vector<std::pair<std::string, Vector3>> others;
    std::vector<std::string> order;
  };
  const Vector3 target{0, 0, 4};
  // Jumps are ranked by distance from the first target, not from the enemy hit last. In the first
  // case Second (1.2 from the target) follows First (0.8), although Third is closer to First:
  // about 1.79 against 2.0. The enemies are listed out of order, so creation order cannot produce
  // the expected result.
  const std::vector<Case> cases = {
      {{{"Second", {-1.2f, 0, 4}}, {"First", {0.8f, 0, 4}}, {"Third", {0, 0, 5.6f}}},
       {"Target", "First", "Second"}},
      // Fewer unhit enemies in reach than jumps: the chain ends early.
      {{{"First", {0.8f, 0, 4}}, {"Away", {3.5f, 0, 4}}}, {"Target", "First"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order.size());
    hits.clear();
    Tower* tower = MakeTower({MakeConfig("L1 " + std::to_string(c.order.size()),
                                         {{"_chainShot", "true"}, {"_fireCooldownSettings", OneShot}})});
    std::vector<EnemyUnit*> enemies{MakeTarget("Target", target)};
    for (const auto& [name, position] : c.others) enemies.push_back(MakeTarget(name, position));
    // Chain hits are about 0.5 seconds apart, so two jumps end about 1 second after the first hit,
    // well inside this run.
    Tick(2);
    EXPECT_EQ(HitNames(), c.order);
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i].time - hits[i - 1].time, 0.5f, 0.051f);

    engine::Object::Destroy(tower->gameObject());
    for (EnemyUnit* enemy : enemies) engine::Object::Destroy(enemy->gameObject());
    Tick(0.05f);
  }
}

TEST_F(TowerAttackTest, OnlyTheMainTargetIsSlowed) {
  // The chain is on with a single jump, so Other is really hit by the same shot; otherwise its
  // missing slow-down would prove nothing.
  TowerConfig* config = MakeConfig("L1", {{"_slowDown", "true"},
                                          {"_slowDownEffectOffset", R"({"x":0,"y":2,"z":0})"},
                                          {"_chainShot", "true"},
                                          {"_chainShotCount", "1"},
                                          {"_fireCooldownSettings", OneShot}});
  EXPECT_TRUE(engine::SetFieldRef(*config, "_slowDownEffect", MakeEffect("Frost")).Ok());
  MakeTower({config});
  EnemyUnit* target = MakeTarget("Target", {0, 0, 4});
  EnemyUnit* other = MakeTarget("Other", {0.8f, 0, 4});
  // Enough for the search and the shot, but short of the chain's jump. The slow-down has just
  // begun, which is why its Duration must still lie between 1.85 and 2.
  Tick(0.2f);
  const Units::Enemies::Impacts::EnemyImpactsManager& impacts = *target->EnemyImpactsManager();
  ASSERT_TRUE(impacts.HasSlowDown());
  EXPECT_GT(impacts.ImpactRequests()[0].Duration, 1.85f);
  EXPECT_LE(impacts.ImpactRequests()[0].Duration, 2.0f);
  EXPECT_FLOAT_EQ(impacts.SlowDownModifier().Multiplier(), 0.75f);
  const engine::ParticleSystem* frost = impacts.ImpactRequests()[0].Effect.Get();
  ASSERT_NE(frost, nullptr);
  // As a child of the enemy the effect moves along with it, raised by the 2 units given in the
  // config's offset.
  EXPECT_EQ(frost->transform()->parent(), target->transform());
  EXPECT_FLOAT_EQ(frost->transform()->localPosition().y, 2);

  // At 0.8 seconds in all the jump, 0.5 seconds after the first hit, has been made.
  Tick(0.6f);
  EXPECT_EQ(HitNames(), (std::vector<std::string>{"Target", "Other"}));
  EXPECT_FALSE(other->EnemyImpactsManager()->HasSlowDown());
}

TEST_F(TowerAttackTest, AProjectileWhoseTargetDiesInFlightDealsNothing) {
  TowerProjectile* projectile =
      engine::GameObject::CreateInScene("Projectile", templates)->AddComponent<TowerProjectile>();
  // Slow-down and chain are on so that an empty hit list also rules out a jump to Other from a
  // target that is gone.
  TowerConfig* config = MakeConfig("L1", {{"_attackType", "1"},
                                          {"_slowDown", "true"},
                                          {"_chainShot", "true"},
                                          {"_fireCooldownSettings", OneShot}});
  EXPECT_TRUE(engine::SetFieldRef(*config, "_projectileTemplate", projectile).Ok());
  MakeTower({config});
  EnemyUnit* target = MakeTarget("Target", {0, 0, 4});
  MakeTarget("Other", {0.8f, 0, 4});
  // Falls between launch, just after the first search at about 0.15 seconds, and landing some 0.4
  // seconds later.
  Tick(0.25f);
  std::vector<TowerProjectile*> flying = world.FindObjectsOfType<TowerProjectile>();
  // The search of the world also returns the template itself; removing it leaves the projectile in
  // flight.
  std::erase_if(flying, [&](TowerProjectile* p) { return p->gameObject()->scene() == templates; });
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_EQ(flying[0]->transform()->parent(), target->transform()) << "it rides with its target";
  // A Ref tests false once its object is destroyed, which a raw pointer could not show.
  const engine::Ref<TowerProjectile> inFlight(flying[0]);

  // The projectile is a child of the target and goes with it. The following 1.5 seconds cover the
  // rest of the flight plus a chain jump, so a late hit would show up.
  engine::Object::Destroy(target->gameObject());
  Tick(1.5f);
  EXPECT_TRUE(hits.empty());
  EXPECT_FALSE(inFlight);
}

TEST_F(TowerAttackTest, AProjectileLandsOnItsTargetAndIsRemoved) {
  TowerProjectile* projectile =
      engine::GameObject::CreateInScene("Projectile", templates)->AddComponent<TowerProjectile>();
  TowerConfig* config = MakeConfig("L1", {{"_attackType", "1"}, {"_fireCooldownSettings", OneShot}});
  EXPECT_TRUE(engine::SetFieldRef(*config, "_projectileTemplate", projectile).Ok());
  EXPECT_TRUE(engine::SetFieldRef(*config, "_hitEffect", MakeEffect("Hit Effect")).Ok());
  MakeTower({config});
  EnemyUnit* target = MakeTarget("Target", {0, 0, 4});
  Tick(0.3f);
  std::vector<TowerProjectile*> flying = world.FindObjectsOfType<TowerProjectile>();
  std::erase_if(flying, [&](TowerProjectile* p) { return p->gameObject()->scene() == templates; });
  ASSERT_EQ(flying.size(), 1u);
  const engine::Ref<TowerProjectile> inFlight(flying[0]);
  // Takes the total to 0.6 seconds, just past the landing, while the hit effect with its 0.5
  // seconds is still there to be found.
  Tick(0.3f);
  ASSERT_EQ(HitNames(), std::vector<std::string>{"Target"});
  EXPECT_FALSE(inFlight);
  const std::vector<engine::ParticleSystem*> effects = LiveEffects("Hit Effect");
  ASSERT_EQ(effects.size(), 1u);
  // The effect belongs 1 unit above the enemy's foot position, not at the position itself.
  EXPECT_LT(Vector3::Distance(effects[0]->transform()->position(), target->transform()->position() + Vector3(0, 1, 0)),
            0.05f);
}

TEST_F(TowerAttackTest, ARaycastHitEffectAppearsWhereTheRayMeetsTheTarget) {
  // Runs without a hit effect as well, since a config that leaves the field unset must still deal
  // its hit.
  for (const bool withEffect : {false, true}) {
    SCOPED_TRACE(withEffect);
    hits.clear();
    TowerConfig* config = MakeConfig(withEffect ? "With" : "Without", {{"_fireCooldownSettings", OneShot}});
    if (withEffect) {
      EXPECT_TRUE(engine::SetFieldRef(*config, "_hitEffect", MakeEffect("Hit Effect")).Ok());
    }
    Tower* tower = MakeTower({config});
    // Placed at height 1, level with the muzzle, so the ray runs straight along +z and reaches the
    // sphere of radius 0.5 at z = 4 - 0.5 = 3.5.
    EnemyUnit* target = MakeTarget("Target", {0, 1, 4});
    Tick(0.5f);
    ASSERT_EQ(hits.size(), 1u);
    const std::vector<engine::ParticleSystem*> effects = LiveEffects("Hit Effect");
    ASSERT_EQ(effects.size(), withEffect ? 1u : 0u);
    if (withEffect) {
      // The muzzle is at (0, 1, 0.5); the ray meets the sphere's near face.
      EXPECT_NEAR(effects[0]->transform()->position().z, 3.5f, 0.01f);
      EXPECT_NEAR(effects[0]->transform()->position().y, 1, 0.01f);
    }
    engine::Object::Destroy(tower->gameObject());
    engine::Object::Destroy(target->gameObject());
    Tick(0.05f);
  }
}

TEST_F(TowerAttackTest, DestroyingTheTowerEndsItsCycle) {
  TowerProjectile* projectile =
      engine::GameObject::CreateInScene("Projectile", templates)->AddComponent<TowerProjectile>();
  // The cooldown stays at the fixture's 0, so a cycle that outlived the tower would have time for
  // several shots in the 2 seconds that follow.
  TowerConfig* config = MakeConfig("L1", {{"_attackType", "1"}, {"_chainShot", "true"}});
  EXPECT_TRUE(engine::SetFieldRef(*config, "_projectileTemplate", projectile).Ok());
  Tower* tower = MakeTower({config});
  MakeTarget("Target", {0, 0, 4});
  MakeTarget("Other", {0.8f, 0, 4});
  // No damage can have landed yet, as the flight alone takes about 0.4 seconds. The empty list at
  // the end therefore covers both the shot under way and later ones.
  Tick(0.2f);
  engine::Object::Destroy(tower->gameObject());
  Tick(2);
  EXPECT_TRUE(hits.empty());
}

}  // namespace
}  // namespace Scripts::TowerDefence::Towers
