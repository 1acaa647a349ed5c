/*
 * Follows the hero between walking and aiming. While he holds a weapon, a search on a cool-down
 * looks for enemies within its radius; a find puts him into the attack state, where he turns,
 * blends into the pose and shoots, and a search that finds none sends him back. The tests step
 * frames until a switch is due, then compare the state, the target, the enemy's ring, the speed
 * modifiers and the ammo. A wait of 11 frames, 0.22 s, stands for one search, as the cool-down is
 * 0.2 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Abilities/Modifiers/PlusModifier.h"
#include "Scripts/Abilities/Ammo.h"
#include "Scripts/Abilities/Speed.h"
#include "Scripts/Attacks/Base/Projectile/ProjectileAttackSettings.h"
#include "Scripts/Attacks/Base/Raycast/RaycastAttackSettings.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerViewController.h"
#include "Scripts/Units/Player/States/AttackEnemyState.h"
#include "Scripts/Units/Player/States/DefaultState.h"
#include "Scripts/Weapons/Data/WeaponCooldownSettings.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/WeaponView.h"
#include "tests/Scripts/Units/Player/PlayerTestSupport.h"

namespace Scripts::Units::Player {
namespace {

using States::AttackEnemyState;
using States::DefaultState;

// The hero stands at the origin facing +z; gravity is off so that searches measure from there.
class PlayerStatesTest : public Testing::HeroFixture {
 protected:
  // The movement settings are written before MakeHero, so he has them from his first frame. A
  // caller that passes its own text has to switch gravity off in it as well.
  void MakeAimingHero(const std::string& movement = R"({"_applyGravity":false})") {
    SetField(*config, "_movementSettings", movement);
    MakeHero();
  }
  AttackEnemyState& Aim() { return hero->StateMachine().GetState<AttackEnemyState>(); }
  bool Aiming() { return hero->StateMachine().IsInState<AttackEnemyState>(); }

  // Frames until the weapon spends its first round; -1 when it never does within the limit.
  int FramesToFirstShot(Weapons::Weapon& weapon, int limit) {
    // A shot is noticed by the drop in ammo, so the count is taken before the first frame. Frames
    // count from 1: a shot in the very next frame returns 1.
    const float ammo = weapon.Ammo().CurrentValue();
    for (int frame = 1; frame <= limit; ++frame) {
      Frames(1);
      if (weapon.Ammo().CurrentValue() < ammo) return frame;
    }
    return -1;
  }
};

TEST_F(PlayerStatesTest, WithoutAWeaponTheHeroNeverAims) {
  MakeAimingHero();
  EnemyUnit* enemy = MakeEnemy("Thief", {0, 0, 1});
  // 50 frames are 1 s, time for several searches with an enemy 1 m away, so it is the missing
  // weapon that keeps him from aiming.
  Frames(50);
  EXPECT_TRUE(hero->StateMachine().IsInState<DefaultState>());
  EXPECT_FALSE(hero->HasTarget());
  EXPECT_FALSE(Selected(enemy));
  EXPECT_TRUE(hero->Speed().SpeedModifiers().empty());
}

TEST_F(PlayerStatesTest, TheSearchThatFindsAnEnemyAtTheRadiusSwitchesStateInTheSameStep) {
  MakeAimingHero();
  GiveWeapon();
  EnemyUnit* enemy = MakeEnemy("Thief", {3, 0, 4});  // exactly 5 m, the weapon's radius
  int frame = 0;
  // The limit of 20 ends the loop if no enemy is ever found. State and target are compared after
  // each frame, so a frame with a target but still the old state fails.
  while (!hero->HasTarget() && frame < 20) {
    Frames(1);
    ++frame;
    EXPECT_EQ(Aiming(), hero->HasTarget()) << "frame " << frame;
  }
  EXPECT_LE(frame * kDt, 0.2f + kDt) << "within the cool-down, give or take a frame of rounding";
  EXPECT_TRUE(Aiming());
  EXPECT_EQ(hero->GetTarget(), enemy);
  EXPECT_EQ(Aim().CurrentEnemy(), enemy);
  EXPECT_TRUE(Selected(enemy));
  EXPECT_TRUE(hero->ViewController().EnterAim());
}

TEST_F(PlayerStatesTest, TheFirstShotWaitsForTheAimTimeTheFacingAndTheBlend) {
  // Enemy behind and to the side, so the view must turn first.
  struct Case {
    const char* name;
    std::string movement;
    int minFrames;  // in the state, the entering frame included
  };
  // A shot needs all three conditions, and each row makes another one the slowest. 0.25 s takes 13
  // frames, as 12 are only 0.24 s; a lerp speed of 1 stretches the turn or the blend well past
  // that.
  const std::vector<Case> cases = {
      {"the aim time: 0.25 s", R"({"_applyGravity":false})", 13},
      {"a slow turn: the facing", R"({"_applyGravity":false,"_lerpSpeedLookAt":1})", 40},
      {"a slow blend: the state factor", R"({"_applyGravity":false,"_lerpSpeedAnimatorStateChange":1})", 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeAimingHero(c.movement);
    Weapons::Weapon* weapon = GiveWeapon();
    EnemyUnit* enemy = MakeEnemy("Thief", {-3, 0, -4});
    while (!Aiming()) Frames(1);
    // The loop above ended with the entering frame, which counts too, hence the + 1. If no shot
    // came, -1 + 1 = 0 and the ASSERT ends the test.
    const int frames = FramesToFirstShot(*weapon, 400) + 1;
    ASSERT_GT(frames, 1);
    EXPECT_GE(frames, c.minFrames);
    EXPECT_GE(Aim().Duration(), 0.25f);
    EXPECT_GE(Aim().DirectionEqualityPercent(), 0.8f);
    EXPECT_LT(std::abs(hero->ViewController().StateFactor() - 1), 0.2f);
    EXPECT_TRUE(animator->GetBool("Aim"));
    // Both go, so the next row starts with one hero at the origin and one enemy to find.
    engine::Object::DestroyImmediate(enemy->gameObject());
    engine::Object::DestroyImmediate(hero->gameObject());
  }
}

TEST_F(PlayerStatesTest, AimingSlowsTheHeroAndLeavingTakesOnlyItsOwnModifierAway) {
  MakeAimingHero();
  GiveWeapon();
  auto upgrade = std::make_shared<Abilities::Modifiers::PlusModifier>(1.0f);
  // Added before he aims, so leaving the state by clearing the whole list would lose it. Aiming
  // then gives (4 + 1) x 0.6 = 3.
  hero->Speed().SpeedModifiers().push_back(upgrade);
  EnemyUnit* enemy = MakeEnemy("Thief", {0, 0, -4});
  while (!Aiming()) Frames(1);
  EXPECT_FLOAT_EQ(hero->Speed().CurrentValue(), 5 * 0.6f);

  struct Step {
    float deflection;
    float factor;
  };
  // Full deflection covers 3 x 0.02 = 0.06 m in the frame, half covers 0.03 m. The animator's
  // factor is reduced alike, 0.6 x deflection, so the walk clip follows the slower pace.
  for (const Step& s : {Step{1, 0.6f}, Step{0.5f, 0.3f}}) {
    input->axis = {s.deflection, 0};
    const engine::Vector3 start = hero->transform()->position();
    Frames(1);
    EXPECT_NEAR(hero->transform()->position().x - start.x, 5 * 0.6f * s.deflection * kDt, 1e-4f);
    EXPECT_NEAR(MovementFactor(), s.factor, 1e-5f);
  }
  input->axis = {};

  // Far outside the radius of 5, so the next search finds nobody. The stick was released first to
  // keep the hero in place meanwhile.
  enemy->transform()->SetPosition({0, 0, -40});
  Frames(11);
  EXPECT_TRUE(hero->StateMachine().IsInState<DefaultState>());
  ASSERT_EQ(hero->Speed().SpeedModifiers().size(), 1u);
  EXPECT_EQ(hero->Speed().SpeedModifiers().front(), upgrade);
  EXPECT_FLOAT_EQ(hero->Speed().CurrentValue(), 5);
  EXPECT_FALSE(Selected(enemy));
  EXPECT_FALSE(hero->ViewController().EnterAim());
  EXPECT_EQ(hero->ViewController().SpeedMultiplier(), 1);
  EXPECT_EQ(hero->ViewController().StateFactor(), 0) << "set back on leaving, eased only from there";

  input->axis = {1, 0};
  Frames(1);
  EXPECT_NEAR(MovementFactor(), 1, 1e-5f);
}

TEST_F(PlayerStatesTest, ANewTargetIsTakenOverWithoutLeavingTheAttackState) {
  MakeAimingHero();
  GiveWeapon();
  EnemyUnit* first = MakeEnemy("First", {0, 1, 3});
  // The first enemy is nearer, the root of 10 or about 3.16 m against the root of 17 or about 4.12
  // m, and both are within 5 m.
  EnemyUnit* second = MakeEnemy("Second", {1, 0, 4});
  while (!Aiming()) Frames(1);
  ASSERT_EQ(Aim().CurrentEnemy(), first);
  int switches = 0;
  // Subscribed once he is aiming, so entering is not counted. A count of 0 shows that the target
  // is exchanged inside the state; leaving and entering again would count 2.
  hero->StateMachine().stateChanged().Subscribe([&](engine::IState<PlayerUnit>&) { ++switches; });

  first->Health().SetCurrentValue(0);  // killed by a tower
  Frames(11);
  EXPECT_TRUE(Aiming());
  EXPECT_EQ(switches, 0);
  EXPECT_EQ(Aim().CurrentEnemy(), second);
  EXPECT_FALSE(Selected(first));
  EXPECT_TRUE(Selected(second));

  // A target destroyed between two searches: skipped until the next search finds none.
  engine::Object::DestroyImmediate(second->gameObject());
  Frames(1);
  EXPECT_TRUE(Aiming());
  EXPECT_EQ(Aim().CurrentEnemy(), nullptr);
  Frames(11);
  EXPECT_TRUE(hero->StateMachine().IsInState<DefaultState>());
  EXPECT_TRUE(hero->Speed().SpeedModifiers().empty());
}

TEST_F(PlayerStatesTest, ATargetKilledSinceTheSearchIsNotShotAgain) {
  // With 1 s between searches, the 0.2 s after the kill pass before the next one. He is still
  // aiming then, so the unchanged ammo shows that the attack itself looks at the enemy's life and
  // does not rely on the search.
  SetField(*config, "_checkForEnemiesCooldown", "1");
  MakeAimingHero();
  Weapons::Weapon* weapon = GiveWeapon();
  EnemyUnit* enemy = MakeEnemy("Thief", {0, 0, 3});
  ASSERT_GT(FramesToFirstShot(*weapon, 100), 0);

  enemy->Health().SetCurrentValue(0);  // killed by a tower, well before the next search
  // Read after the kill, so that shots fired up to then do not count.
  const float ammo = weapon->Ammo().CurrentValue();
  Frames(10);
  EXPECT_TRUE(Aiming());
  EXPECT_EQ(weapon->Ammo().CurrentValue(), ammo);
}

TEST_F(PlayerStatesTest, PuttingTheWeaponAwayEndsTheAimAtTheNextSearch) {
  MakeAimingHero();
  GiveWeapon();
  EnemyUnit* enemy = MakeEnemy("Thief", {0, 0, 2});
  while (!Aiming()) Frames(1);
  // The enemy is alive and 2 m away, so it is the missing weapon and not a lost target that ends
  // the aim.
  hero->WeaponAttack().DisposeWeapon();
  Frames(11);
  EXPECT_TRUE(hero->StateMachine().IsInState<DefaultState>());
  EXPECT_FALSE(Selected(enemy));
  EXPECT_EQ(hero->GetTarget(), enemy) << "without a weapon the last target is kept";
  EXPECT_FALSE(animator->GetBool("HoldWeapon"));
  EXPECT_FALSE(animator->GetBool("Aim"));
}

TEST_F(PlayerStatesTest, AimingTurnsTheViewToTheEnemyPlusTheWeaponsOffset) {
  MakeAimingHero();
  // The enemy lies in the direction (4, 0, 3) / 5 = (0.8, 0, 0.6), and the weapon's 20 degrees
  // hold the view aside from it by that angle. The 4 s that follow let the turn settle.
  GiveWeapon(20);
  MakeEnemy("Thief", {4, 0, 3});
  Frames(200);
  ASSERT_TRUE(Aiming());
  EXPECT_NEAR(engine::Vector3::Angle(view->forward(), {0.8f, 0, 0.6f}), 20, 0.5f);
}

}  // namespace
}  // namespace Scripts::Units::Player
