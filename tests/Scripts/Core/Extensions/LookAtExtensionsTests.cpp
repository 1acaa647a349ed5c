/*
 * Checks the helpers that turn a transform toward a point, the pitch-limited one also in a
 * parent's space. The share of the turn made in one call is frame time times speed, so with the
 * fixture's 0.1 s frame a speed of 10 finishes the turn and a speed of 1 makes a tenth of it.
 * Angles and directions are compared with a small tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Core.h"
#include "Engine/Math/MathTestUtil.h"
#include "Scripts/Core/Extensions/LookAtExtensions.h"

namespace Scripts::Core::Extensions {
namespace {

using engine::Quaternion;
using engine::Vector3;

// One frame of 0.1 s sets the frame time the turning steps read.
class LookAtExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override { world.Tick(0.1f); }

  engine::World world;
  engine::Transform* unit = engine::GameObject::Create("Unit")->transform();
};

TEST_F(LookAtExtensionsTest, AFullStepFacesTheTargetOnTheFlatWhenHeightIsIgnored) {
  LookAtExtensions::LookAtWithLerp(unit, Vector3(5, 3, 0), 10, 0, true, 0, 0);
  EXPECT_TRUE(Near(unit->forward(), Vector3(1, 0, 0)));
}

TEST_F(LookAtExtensionsTest, APartialStepTurnsByFrameTimeTimesSpeed) {
  LookAtExtensions::LookAtWithLerp(unit, Vector3(5, 0, 0), 1, 0, true, 0, 0);
  // A tenth of the 90 degree turn from +z to +x.
  EXPECT_NEAR(Vector3::Angle(unit->forward(), Vector3::forward), 9.0f, 0.05f);
}

TEST_F(LookAtExtensionsTest, HeightIsClampedWhenNotIgnored) {
  // Normalised, the target's height is about 0.995, far over the upper limit of 0.2.
  const Vector3 target(0, 10, 1);
  LookAtExtensions::LookAtWithLerp(unit, target, 10, 0, false, -0.2f, 0.2f);
  const Vector3 d = target.normalized();
  EXPECT_TRUE(Near(unit->forward(), Vector3(d.x, 0.2f, d.z).normalized()));
}

TEST_F(LookAtExtensionsTest, TheYawOffsetIsAddedAfterTurning) {
  LookAtExtensions::LookAtWithLerp(unit, Vector3(5, 0, 0), 10, 30, true, 0, 0);
  // 90 degrees from the full turn to +x, plus the offset of 30.
  EXPECT_NEAR(unit->localEulerAngles().y, 120.0f, 0.05f);
}

TEST_F(LookAtExtensionsTest, TheTransformOverloadUsesItsPosition) {
  engine::Transform* target = engine::GameObject::Create("Target")->transform();
  target->SetPosition({-4, 0, 0});
  LookAtExtensions::LookAtWithLerp(unit, target, 10, 0, true, 0, 0);
  EXPECT_TRUE(Near(unit->forward(), Vector3(-1, 0, 0)));
}

TEST_F(LookAtExtensionsTest, LerpToTargetClampsThePitch) {
  // The point lies 45 degrees up, which is a pitch of -45, and the limits cut that to -10: upward
  // is negative here.
  LookAtExtensions::LerpToTarget(unit, Vector3(0, 10, 10), 10, {-10, 10});
  EXPECT_LT(Quaternion::Angle(unit->localRotation(), Quaternion::Euler(-10, 0, 0)), 0.05f);
}

TEST_F(LookAtExtensionsTest, LerpToTargetWorksInTheParentsSpace) {
  engine::Transform* turret = engine::GameObject::Create("Turret", unit)->transform();
  unit->SetRotation(Quaternion::Euler(0, 90, 0));
  // World +x is the parent's forward: no local turn is needed.
  LookAtExtensions::LerpToTarget(turret, Vector3(10, 0, 0), 10, {-30, 30});
  EXPECT_LT(Quaternion::Angle(turret->localRotation(), Quaternion::identity), 0.05f);
  EXPECT_TRUE(Near(turret->forward(), Vector3(1, 0, 0)));
}

TEST_F(LookAtExtensionsTest, ATargetOnThePointLeavesNoDirection) {
  unit->SetLocalRotation(Quaternion::Euler(0, 45, 0));
  // The target equals the unit's own position, so there is nothing to aim at; the full step then
  // ends at the identity rotation and does not keep the 45 degree yaw.
  LookAtExtensions::LerpToTarget(unit, Vector3::zero, 10, {-30, 30});
  EXPECT_LT(Quaternion::Angle(unit->localRotation(), Quaternion::identity), 0.05f);
}

}  // namespace
}  // namespace Scripts::Core::Extensions
