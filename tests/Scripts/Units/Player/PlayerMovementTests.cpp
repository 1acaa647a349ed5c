/*
 * Drives a hero with stick values set by the test and checks where the frames take him, which way
 * his view turns and what the animator is told. Stick x and y become world x and z, and walking
 * brings a downward pull that a resting hero does not get. Movement keeps the raw stick direction
 * while the mover keeps the last one it walked, and the tests hold the two apart. The later tests
 * cover the cross-fades of the one-shot animations and the helpers that turn and place the hero.
 */
#include "Scripts/Units/Player/PlayerMovement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Math/Mathf.h"
#include "Scripts/Attacks/Base/Projectile/ProjectileAttackSettings.h"
#include "Scripts/Attacks/Base/Raycast/RaycastAttackSettings.h"
#include "Scripts/Core/Movables/IMovable.h"
#include "Scripts/Units/Player/Extensions/PlayerExtensions.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/States/DefaultState.h"
#include "Scripts/Weapons/Data/WeaponCooldownSettings.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/WeaponView.h"
#include "tests/Scripts/Units/Player/PlayerTestSupport.h"

namespace Scripts::Units::Player {
namespace {

using Testing::HeroFixture;

class PlayerMovementTest : public HeroFixture {};

TEST_F(PlayerMovementTest, OneFrameOfStickInputMovesTheCapsuleOnTheWorldPlane) {
  // Speed 4, gravity 10 x 2, frame 0.02 s. With the magnitude applied, the deflection scales the speed
  // (half deflection, half speed); without it the hero walks at full speed whatever the deflection.
  struct Case {
    const char* name;
    engine::Vector2 axis;
    std::string settings;
    engine::Vector3 moved;
    // The direction the mover last walked with. It stays zero for a new hero inside the dead zone,
    // and it keeps the half deflection even where the speed ignores it.
    engine::Vector3 moverDirection;
  };
  // Half right gives 4 x 0.5 x 0.02 = 0.04 m, or 4 x 0.02 = 0.08 m when the magnitude is ignored.
  // The pull is 20 x 0.02 = 0.4 m in the frame, and 30 x 0.02 = 0.6 m at scale 3. Inside the dead
  // zone not even the pull applies.
  const std::vector<Case> cases = {
      {"inside the dead zone", {0.02f, 0}, "{}", {0, 0, 0}, {0, 0, 0}},
      {"no input", {0, 0}, "{}", {0, 0, 0}, {0, 0, 0}},
      {"half right", {0.5f, 0}, "{}", {0.04f, -0.4f, 0}, {0.5f, 0, 0}},
      {"half along the diagonal", {0.3f, 0.4f}, "{}", {0.024f, -0.4f, 0.032f}, {0.3f, 0, 0.4f}},
      {"straight up is world +z", {0, 1}, "{}", {0, -0.4f, 0.08f}, {0, 0, 1}},
      {"half without the magnitude", {0.5f, 0}, R"({"_applyDirectionMagnitude":false})", {0.08f, -0.4f, 0}, {0.5f, 0, 0}},
      {"no gravity", {0, 1}, R"({"_applyGravity":false})", {0, 0, 0.08f}, {0, 0, 1}},
      {"stronger gravity", {0, 1}, R"({"_applyGravity":true,"_gravityScale":3})", {0, -0.6f, 0.08f}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows write to the one config, so the last row turns gravity on by name after the row
    // before it switched it off.
    SetField(*config, "_movementSettings", c.settings);
    input->axis = c.axis;
    MakeHero();
    const engine::Vector3 start = hero->transform()->position();
    Frames(1);
    const engine::Vector3 moved = hero->transform()->position() - start;
    EXPECT_NEAR(moved.x, c.moved.x, 1e-4f);
    EXPECT_NEAR(moved.y, c.moved.y, 1e-4f);
    EXPECT_NEAR(moved.z, c.moved.z, 1e-4f);
    EXPECT_EQ(hero->Movement().Direction(), engine::Vector3(c.axis.x, 0, c.axis.y)) << "written before the dead-zone test";
    EXPECT_EQ(hero->Movable().Direction(), c.moverDirection);
    // The hero carries his own driver and all heroes read the same input; left alive, this one
    // would walk on with the next row's stick.
    engine::Object::DestroyImmediate(hero->gameObject());
  }
}

// The stick falls to 0.01, inside the dead zone, without reaching zero. The mover is left with
// (0.6, 0, 0.8) while Movement already reports the small value, so the two must not be used in
// place of each other.
TEST_F(PlayerMovementTest, TheMoverKeepsItsLastDirectionWhenTheStickComesBack) {
  MakeHero();
  input->axis = {0.6f, 0.8f};
  Frames(3);
  input->axis = {0.01f, 0};
  Frames(2);
  EXPECT_EQ(hero->Movable().Direction(), engine::Vector3(0.6f, 0, 0.8f));
  EXPECT_EQ(hero->Movement().Direction(), engine::Vector3(0.01f, 0, 0)) << "not zero: standing zones still wait";
}

// Gravity is on here, as the settings are untouched. A pull of 0.4 m in each of 20 frames would be
// 8 m, so an exact zero means it comes only along with a walking step.
TEST_F(PlayerMovementTest, AHeroStandingStillIsNotPulledDown) {
  MakeHero();
  Frames(20);
  EXPECT_EQ(hero->transform()->position(), engine::Vector3::zero);
}

TEST_F(PlayerMovementTest, TheWalkFactorFollowsTheDeflectionAndTheAnimatorSeesNoAimWithoutAWeapon) {
  MakeHero();
  // One frame per value is enough: the factor is written straight from the stick, with no easing.
  for (float deflection : {0.0f, 0.5f, 1.0f}) {
    input->axis = {0, deflection};
    Frames(1);
    EXPECT_FLOAT_EQ(MovementFactor(), deflection);
  }
  EXPECT_FALSE(animator->GetBool("Aim"));
  EXPECT_FALSE(animator->GetBool("HoldWeapon"));
  GiveWeapon();
  Frames(1);
  EXPECT_TRUE(animator->GetBool("HoldWeapon"));
}

// Input along one axis moves the hero but leaves his view alone, so with (1, 0) he slides sideways
// still facing +z. DeltaAngle must then read 0 and not the last turn made.
TEST_F(PlayerMovementTest, TheViewTurnsOnlyWhenBothGroundComponentsAreNonZero) {
  MakeHero();
  for (engine::Vector2 axis : {engine::Vector2{0, 1}, engine::Vector2{1, 0}, engine::Vector2{0, -1}, engine::Vector2{-0.3f, 0}}) {
    input->axis = axis;
    Frames(5);
    EXPECT_EQ(view->forward(), engine::Vector3(0, 0, 1)) << axis.x << ", " << axis.y;
    EXPECT_EQ(hero->DeltaAngle(), 0);
  }

  input->axis = {0.6f, 0.8f};
  const float yawBefore = view->eulerAngles().y;
  Frames(1);
  // The difference is wrapped to half a turn either way, so a yaw going from 0 to 350 counts as
  // -10 and can be compared with the signed turn the hero reports.
  const float turned = engine::Mathf::DeltaAngle(yawBefore, view->eulerAngles().y);
  EXPECT_GT(std::abs(turned), 1.0f);
  EXPECT_NEAR(hero->DeltaAngle(), turned, 1e-3f);
  EXPECT_EQ(hero->GetDeltaRotationAngle(), hero->DeltaAngle());

  // Straight along an axis again: no turn reported, the facing stays.
  input->axis = {0, 1};
  const engine::Vector3 facing = view->forward();
  Frames(1);
  EXPECT_EQ(hero->DeltaAngle(), 0);
  EXPECT_EQ(view->forward(), facing);
}

TEST_F(PlayerMovementTest, WalkingTheViewSettlesTheYawOffsetBesideTheDirection) {
  SetField(*config, "_movementSettings", R"({"_viewRotationYOffset":30,"_applyGravity":false})");
  MakeHero();
  input->axis = {0.6f, 0.8f};
  // The view eases towards its goal, so it gets 4 s to settle. Vector3::Angle has no sign: the
  // check fixes the size of the offset, 30 degrees, but not its side.
  Frames(200);
  EXPECT_NEAR(engine::Vector3::Angle(view->forward(), {0.6f, 0, 0.8f}), 30, 0.5f);
  EXPECT_NEAR(hero->DeltaAngle(), 0, 0.05f) << "settled";
}

// Without a config no state is entered, so the hero has none that could aim, although he holds a
// weapon and the thief stands about 1.4 m away. Walking does not depend on the states. The
// position bounds are loose because only the direction of travel matters here.
TEST_F(PlayerMovementTest, AHeroWithoutAConfigWalksWithTheDefaultsAndNeverAims) {
  MakeHero(false);
  GiveWeapon();
  MakeEnemy("Thief", {1, 0, 1});
  input->axis = {0, 1};
  Frames(30);
  EXPECT_EQ(hero->StateMachine().CurrentState(), nullptr);
  EXPECT_LT(hero->transform()->position().y, -1) << "pulled down while walking";
  EXPECT_GT(hero->transform()->position().z, 0);
}

class PlayerAnimatorTest : public HeroFixture {};

// Attack, reload and idle belong on layer 1, the upgrade states on layer 0. Idle exists on both
// layers under one name and so one hash, which means only the recorded layer tells which was
// played.
TEST_F(PlayerAnimatorTest, TheOneShotStatesCrossFadeOnTheirLayers) {
  MakeHero();
  EXPECT_EQ(playerAnimator->UpgradeAnimationHashes(),
            (std::vector<int>{engine::Animator::StringToHash("Dance"), engine::Animator::StringToHash("Flex")}));
  // Drops whatever making the hero may have logged, so that the count is exactly 3 + 20 = 23 and
  // the first three records are the calls below in their order.
  animator->ClearTransitionLog();
  playerAnimator->AttackAnimation();
  playerAnimator->ReloadingAnimation();
  playerAnimator->IdleAnimation();
  // The test does not fix which of the two states is picked, so it asks often: with an even random
  // pick, 20 calls miss one of them with a chance of 2 in 2^20, about one in 500,000.
  for (int i = 0; i < 20; ++i) playerAnimator->UpgradeAnimation();

  const std::vector<engine::AnimatorTransitionRecord>& log = animator->transitionLog();
  ASSERT_EQ(log.size(), 23u);
  const int expected[] = {engine::Animator::StringToHash("Attack"), engine::Animator::StringToHash("Reloading"),
                          engine::Animator::StringToHash("Idle")};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(log[i].stateHash, expected[i]);
    EXPECT_EQ(log[i].layer, 1);
    EXPECT_EQ(log[i].kind, engine::AnimatorTransitionKind::CrossFade);
  }
  std::vector<int> upgrades;
  for (size_t i = 3; i < log.size(); ++i) {
    EXPECT_EQ(log[i].layer, 0);
    upgrades.push_back(log[i].stateHash);
  }
  for (int hash : playerAnimator->UpgradeAnimationHashes())
    EXPECT_NE(std::find(upgrades.begin(), upgrades.end(), hash), upgrades.end()) << "both upgrade states come up";
}

TEST_F(PlayerAnimatorTest, WithoutUpgradeStatesNothingPlays) {
  MakeHero();
  EXPECT_TRUE(engine::SetField(*playerAnimator, "_upgradeAnimationKeys", "[]").Ok());
  // Awake already ran with two keys when MakeHero switched the hero on. It runs again so that the
  // emptied list takes effect; the call below must then do nothing instead of picking from an
  // empty list.
  playerAnimator->Awake();
  animator->ClearTransitionLog();
  playerAnimator->UpgradeAnimation();
  EXPECT_TRUE(animator->transitionLog().empty());
}

class PlayerExtensionsTest : public HeroFixture {};

TEST_F(PlayerExtensionsTest, RotateToCameraFollowsTheAnglesPast360AndMoveToKeepsTheHeight) {
  MakeHero();
  hero->transform()->SetLocalPosition({0, 2, 0});
  SetField(*config, "_movementSettings", R"({"_applyGravity":false})");
  // 400 degrees is a full turn and 40 more. After 13 frames, 0.26 of 0.5 s, an even turn stands at
  // 208; the short way to 40 would stand near 21 and fail the lower bound.
  Extensions::PlayerExtensions::RotateToCamera(*hero, {0, 400, 0}, 0.5f);
  // Only x and z are taken from the target: the 9 is dropped and the hero keeps his height of 2.
  Extensions::PlayerExtensions::MoveTo(*hero, {5, 9, -3});
  Frames(13);  // just past half way: the long way round passes 180
  EXPECT_GT(view->localEulerAngles().y, 180);
  EXPECT_LT(view->localEulerAngles().y, 240);
  Frames(20);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(view->localEulerAngles().y, 40), 0, 0.01f);
  EXPECT_EQ(hero->transform()->localPosition(), engine::Vector3(5, 2, -3));
}

}  // namespace
}  // namespace Scripts::Units::Player
