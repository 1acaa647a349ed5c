/*
 * Checks how a tower picks its level, finds and drops targets, aims, and moves its turret when
 * idle. Level tests work through the save key: the stored level selects the config, and raising
 * the level writes it back. The other tests place enemies, advance time and compare the tower's
 * current target or the recorded hits. Their tick lengths are chosen around the search interval,
 * 0.15 seconds unless a config sets another, so changing that default shifts what they see.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "tests/Scripts/TowerDefence/Towers/TowerTestSupport.h"
#include "Scripts/Abilities/Health.h"

namespace Scripts::TowerDefence::Towers {
namespace {

using engine::Vector3;
using Progression::GameProgression;

class TowerTest : public Testing::TowerFixture {
 protected:
  // A turret that never turns: it keeps facing +z, so aim angles stay where the test puts them.
  TowerConfig* FixedTurretConfig(const std::string& name) {
    return MakeConfig(name, {{"_lookAtEnemySpeed", "0"}, {"_lookAtRandomPointSpeed", R"({"x":0,"y":0})"}});
  }

  // Measures from +z, the way the turret faces, toward +x; hence sine for x and cosine for z. An
  // angle of 90 at distance 3 gives about (3, 0, 0).
  static Vector3 AtAngle(float degrees, float distance) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    return {distance * std::sin(radians), 0, distance * std::cos(radians)};
  }

  // Looks at direct children only, not deeper in the hierarchy.
  int ChildrenNamed(const Tower& tower, const std::string& name) {
    int count = 0;
    for (int i = 0; i < tower.transform()->childCount(); ++i)
      if (tower.transform()->GetChild(i)->gameObject()->name() == name) ++count;
    return count;
  }
};

TEST_F(TowerTest, TheStoredLevelPicksItsConfigClampedIntoTheList) {
  TowerConfig* first = MakeConfig("L1", {{"_damageSettings", R"({"_maxValue":5,"_defaultValue":5})"}});
  TowerConfig* second = MakeConfig("L2", {{"_damageSettings", R"({"_maxValue":9,"_defaultValue":9})"}});
  TowerConfig* third = MakeConfig("L3", {{"_damageSettings", R"({"_maxValue":14,"_defaultValue":14})"}});
  struct Case {
    int stored;  // 0: nothing stored
    int level;
    TowerConfig* config;
  };
  // Nothing stored counts as level 1, 2 is taken as it is, and 7 is cut to 3, the number of
  // configs.
  for (const Case& c : {Case{0, 1, first}, Case{2, 2, second}, Case{7, 3, third}}) {
    SCOPED_TRACE(c.stored);
    // Removes the level stored by the previous case. The last case's 7 stays behind on purpose,
    // for the check after the loop.
    engine::PlayerPrefs::DeleteAll();
    if (c.stored > 0) GameProgression::SetLevel(*saveKey, c.stored);
    Tower* tower = MakeTower({first, second, third});
    EXPECT_EQ(tower->CurrentLevel(), c.level);
    EXPECT_EQ(tower->Config(), c.config);
    EXPECT_FLOAT_EQ(tower->Damage()->CurrentValue(), c.config->DamageSettings().DefaultValue());
    ASSERT_NE(tower->View(), nullptr);
    EXPECT_EQ(tower->View()->transform()->parent(), tower->transform());
  }

  // Clamped to the last level: raising it does nothing, not even to the stored value.
  Tower* top = MakeTower({first, second, third});
  // Kept to show that UpLevel at the top does not even rebuild the model: the same view must still
  // be there afterwards.
  TowerView* view = top->View();
  top->UpLevel();
  EXPECT_EQ(top->CurrentLevel(), 3);
  EXPECT_EQ(top->Config(), third);
  EXPECT_EQ(top->View(), view);
  EXPECT_EQ(GameProgression::GetLevel(*saveKey), 7);
}

TEST_F(TowerTest, UpLevelStoresTheNextLevelAndSwapsTheModelButKeepsTheFirstIntervals) {
  TowerConfig* first = MakeConfig("L1");
  TowerConfig* second = MakeConfig("L2", {{"_damageSettings", R"({"_maxValue":20,"_defaultValue":20})"},
                                          {"_radiusSettings", R"({"_maxValue":15,"_defaultValue":15})"},
                                          {"_fireCooldownSettings", R"({"_maxValue":3,"_defaultValue":2})"},
                                          {"_checkForEnemiesCooldown", "0.5"}});
  Tower* tower = MakeTower({first, second});
  // Held as a Ref so that the test can see the old model go; the attack is a plain pointer because
  // the same object has to survive the change.
  const engine::Ref<TowerView> oldView(tower->View());
  const TowerAttack* attack = tower->Attack();
  // Doubles the damage before the change: with the second level's 20 the result must be 40, so the
  // modifier has to outlive the new numbers.
  tower->Damage()->DamageModifiers().push_back(std::make_shared<Abilities::Modifiers::MultiplierModifier>(2.0f));

  tower->UpLevel();
  EXPECT_EQ(tower->CurrentLevel(), 2);
  EXPECT_EQ(GameProgression::GetLevel(*saveKey), 2);
  EXPECT_EQ(tower->Config(), second);
  EXPECT_NE(tower->View(), oldView.Get());
  EXPECT_EQ(tower->View()->transform()->parent(), tower->transform());
  // New numbers, modifiers kept.
  EXPECT_FLOAT_EQ(tower->Damage()->CurrentValue(), 40);
  EXPECT_FLOAT_EQ(tower->Radius()->CurrentValue(), 15);
  EXPECT_FLOAT_EQ(tower->AttackCooldown()->CurrentValue(), 2);
  EXPECT_EQ(tower->Attack(), attack);
  // The second config asks for 0.5, but the search timer keeps the interval it got from the first
  // level.
  EXPECT_FLOAT_EQ(tower->SearchTimer().Cooldown(), 0.15f);
  // Changing the level must not add a second look-at point beside the first.
  EXPECT_EQ(ChildrenNamed(*tower, Tower::LookAtPointName), 1);

  Tick(0.05f);
  EXPECT_FALSE(oldView) << "the old model is destroyed";

  // The shop item raises the stored level itself and then asks the tower to follow it.
  tower->Setup(first);
  GameProgression::SetLevel(*saveKey, 2);
  // Setup had put the tower back on the first config, so ending on the second shows that the
  // stored level 2 was read.
  tower->UpdateLevel();
  EXPECT_EQ(tower->Config(), second);
}

TEST_F(TowerTest, AnUninitialisedTowerDoesNothing) {
  Tower* tower = MakeTower({MakeConfig("L1")}, false);
  MakeTarget("Thief", {0, 0, 3});
  Tick(1);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(tower->View(), nullptr);
  EXPECT_EQ(tower->CurrentLevel(), 0);
  // No children means that neither the model nor the look-at point exists before Initialize.
  EXPECT_EQ(tower->transform()->childCount(), 0);
}

TEST_F(TowerTest, TheRangeIncludesItsEdge) {
  for (const float distance : {10.0f, 10.001f}) {
    SCOPED_TRACE(distance);
    Tower* tower = MakeTower({MakeConfig("L1 " + std::to_string(distance))});
    Units::EnemyUnit* thief = MakeTarget("Thief", {0, 0, distance});
    Tick(0.25f);
    // Range is measured to the enemy's position, not to its collider: at 10.001 the sphere of
    // radius 0.5 reaches in to about 9.5, and still the enemy is not taken.
    EXPECT_EQ(tower->CurrentTarget(), distance <= 10.0f ? thief : nullptr);
    engine::Object::Destroy(tower->gameObject());
    engine::Object::Destroy(thief->gameObject());
    Tick(0.05f);
  }
}

TEST_F(TowerTest, TheSearchRunsOnItsTimerAndFollowsTheNearestEnemy) {
  Tower* tower = MakeTower({MakeConfig("L1")});
  // Lets one search pass with nobody there. The next is not due before about 0.3 seconds, so the
  // enemies added now are still unseen at 0.25 and found by 0.4.
  Tick(0.2f);
  // Created before the nearer one, so that picking Near cannot come from creation order.
  Units::EnemyUnit* far = MakeTarget("Far", {0, 0, 6});
  Units::EnemyUnit* near = MakeTarget("Near", {0, 0, 4});
  Tick(0.05f);
  EXPECT_EQ(tower->CurrentTarget(), nullptr) << "not searched again yet";
  Tick(0.15f);
  EXPECT_EQ(tower->CurrentTarget(), near);

  engine::Object::Destroy(near->gameObject());
  Tick(0.2f);
  EXPECT_EQ(tower->CurrentTarget(), far);
}

TEST_F(TowerTest, ATargetKilledSinceTheSearchIsNotShotAgain) {
  Tower* tower = MakeTower({MakeConfig(
      "L1", {{"_checkForEnemiesCooldown", "1"}, {"_fireCooldownSettings", R"({"_maxValue":10,"_defaultValue":0.1})"}})});
  Units::EnemyUnit* thief = MakeTarget("Thief", {0, 0, 4});
  // The first search comes at 1 second and the shot right after it; the cooldown of 0.1 has not
  // run out yet.
  Tick(1.05f);
  ASSERT_EQ(hits.size(), 1u);
  // Killed by someone else; its body lies there until it is removed.
  thief->Health().SetCurrentValue(0);
  // Ends at about 1.65 seconds, before the next search at about 2. The cooldown would allow
  // several more shots in that time, so only a check of the held target between searches keeps the
  // count at 1.
  Tick(0.6f);
  EXPECT_EQ(hits.size(), 1u);
  EXPECT_EQ(tower->CurrentTarget(), nullptr);
  EXPECT_FALSE(tower->Attack()->InAttack());
}

TEST_F(TowerTest, ASlowingTowerSkipsSlowedEnemiesUntilTheirSlowDownEnds) {
  Tower* tower = MakeTower({MakeConfig("L1", {{"_slowDown", "true"}})});
  Units::EnemyUnit* thief = MakeTarget("Thief", {0, 0, 4});
  Units::Enemies::Impacts::SlowDown slowDown;
  slowDown.Multiplier = 0.5f;
  slowDown.Duration = 1;
  // Applied by hand before the first search, so the enemy is already slowed when the tower looks
  // for it.
  thief->EnemyImpactsManager()->ApplyImpact(slowDown);

  Tick(0.5f);
  EXPECT_EQ(tower->CurrentTarget(), nullptr);
  EXPECT_TRUE(hits.empty());
  Tick(0.8f);
  // Found once free, shot and slowed again: then it is skipped once more.
  ASSERT_FALSE(hits.empty());
  // Hit times are world time, so nothing before 1.0 means no shot while the first slow-down
  // lasted.
  EXPECT_GE(hits[0].time, 1.0f);
  // The multiplier is now 0.75 and not the 0.5 set by hand, so this slow-down comes from the
  // tower's own shot.
  EXPECT_FLOAT_EQ(thief->EnemyImpactsManager()->SlowDownModifier().Multiplier(), 0.75f);
  EXPECT_EQ(tower->CurrentTarget(), nullptr);
}

TEST_F(TowerTest, TheTowerFiresOnlyWithinTheAimGate) {
  struct Case {
    float degrees;
    bool fires;
  };
  // The limit lies between 15 and 25 degrees; 25 is tried on both sides because the angle must
  // count without its sign.
  for (const Case& c : {Case{15, true}, Case{25, false}, Case{-25, false}}) {
    SCOPED_TRACE(c.degrees);
    hits.clear();
    Tower* tower = MakeTower({FixedTurretConfig("L1 " + std::to_string(c.degrees))});
    Units::EnemyUnit* thief = MakeTarget("Thief", AtAngle(c.degrees, 3));
    Tick(1);
    EXPECT_EQ(tower->CurrentTarget(), thief) << "tracked in any case";
    EXPECT_EQ(!hits.empty(), c.fires);

    // The turret does not turn by itself here, so it is turned by hand through 0.3 of the angle:
    // 25 * 0.3 = 7.5 degrees, which leaves 17.5 to the target and is enough to fire.
    if (!c.fires) {
      // Once the turret has come round to within the gate, it fires.
      tower->View()->RotatingTurret()->SetLocalRotation(engine::Quaternion::Euler(0, c.degrees * 0.3f, 0));
      Tick(0.1f);
      EXPECT_FALSE(hits.empty());
    }
    engine::Object::Destroy(tower->gameObject());
    engine::Object::Destroy(thief->gameObject());
    Tick(0.05f);
  }
}

TEST_F(TowerTest, WithoutATargetTheTurretIdlesTowardAWanderingPointAtItsFoot) {
  Tower* tower = MakeTower({MakeConfig("L1")});
  ASSERT_EQ(ChildrenNamed(*tower, Tower::LookAtPointName), 1);
  engine::Transform* point = tower->LookAtPoint();
  // Read from the tower because it is not a fixed number; it may be anything from 2.5 to 3.5
  // seconds.
  const float interval = tower->IdleTimer().Cooldown();
  EXPECT_GE(interval, 2.5f);
  EXPECT_LE(interval, 3.5f);

  std::vector<Vector3> spots;
  for (int i = 0; i < 3; ++i) {
    // Local to the tower: the point stays at foot height, within a circle of radius 1 around it.
    const Vector3 spot = point->localPosition();
    EXPECT_FLOAT_EQ(spot.y, 0);
    EXPECT_LE(Vector3(spot.x, 0, spot.z).magnitude(), 1.0f);
    spots.push_back(spot);
    // Runs slightly past one interval, so the point has moved before the next sample is taken.
    Tick(interval + 0.1f);
  }
  // Gives the turret time to turn toward the latest spot before its direction is checked.
  Tick(2);
  EXPECT_NE(spots[0], spots[1]);
  EXPECT_NE(spots[1], spots[2]);

  // The turret keeps its height and turns toward the point's bearing.
  const engine::Transform* turret = tower->View()->RotatingTurret();
  const Vector3 toPoint = point->position() - turret->position();
  const Vector3 forward = turret->forward();
  // Height is dropped from both directions because the point lies on the ground and the turret
  // stands 1 above it. The 45 degrees are generous, as the turret may still be turning.
  EXPECT_LT(Vector3::Angle(Vector3(toPoint.x, 0, toPoint.z), Vector3(forward.x, 0, forward.z)), 45.0f);
  EXPECT_NEAR(forward.y, 0, 1e-3f);
  EXPECT_TRUE(hits.empty());
}

}  // namespace
}  // namespace Scripts::TowerDefence::Towers
