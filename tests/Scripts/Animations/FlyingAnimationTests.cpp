/*
 * Drives FlyingAnimation by hand and compares the view's height with a sine worked out separately.
 * The phase grows by speed times frame time, is kept within one turn, and gives the height as
 * amplitude times its sine. The tests vary speed and frame length to show that the wrapping never
 * shows in the movement.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Core.h"
#include "Engine/Math/Mathf.h"
#include "Scripts/Animations/FlyingAnimation.h"

namespace Scripts::Animations {
namespace {

class FlyingAnimationTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::Transform* view = engine::GameObject::Create("View")->transform();
};

TEST_F(FlyingAnimationTest, OneSecondOfFramesSetsTheHeightFromThePhase) {
  view->SetLocalPosition({0.3f, 7, -0.2f});
  FlyingAnimation flying(view, 2, 0.5f);
  // Ten frames of 0.1 s at speed 2 bring the phase to 2, so the height is 0.5 * sin(2), about
  // 0.455. The old height of 7 is overwritten, while x and z stay.
  for (int i = 0; i < 10; ++i) flying.Animate(0.1f);
  EXPECT_NEAR(view->localPosition().y, 0.5f * std::sin(2.0f), 1e-5f);
  EXPECT_FLOAT_EQ(view->localPosition().x, 0.3f);
  EXPECT_FLOAT_EQ(view->localPosition().z, -0.2f);
}

TEST_F(FlyingAnimationTest, ThePhaseWrapsByWholeTurnsSoTheHeightNeverJumps) {
  FlyingAnimation flying(view, 3, 1);
  // Kept in double and never wrapped, as an independent reference.
  double unwrapped = 0;
  float previous = 0;
  for (int i = 0; i < 400; ++i) {
    flying.Animate(0.05f);
    unwrapped += 3.0 * 0.05;
    const float height = view->localPosition().y;
    ASSERT_NEAR(height, std::sin(unwrapped), 1e-3) << "frame " << i;
    // The phase moves 3 * 0.05 = 0.15 a frame and a sine cannot change faster than its phase, so a
    // larger step means a bad wrap.
    ASSERT_LT(std::fabs(height - previous), 0.16f) << "frame " << i;
    ASSERT_GE(flying.Phase(), 0.0f);
    ASSERT_LT(flying.Phase(), 2.0f * engine::Mathf::PI);
    previous = height;
  }
}

TEST_F(FlyingAnimationTest, StaysSmoothWellPastThreeHundredAndSixty) {
  FlyingAnimation flying(view, 100, 1);
  double unwrapped = 0;
  for (int i = 0; i < 100; ++i) {
    flying.Animate(0.05f);
    // 5 radians a frame reach 500 after 100 frames, which passes 360. Wrapping there as if the
    // phase were in degrees would break the curve.
    unwrapped += 100.0 * 0.05;
    ASSERT_NEAR(view->localPosition().y, std::sin(unwrapped), 2e-3) << "phase " << unwrapped;
  }
  ASSERT_GT(unwrapped, 360.0);
}

TEST_F(FlyingAnimationTest, ALongFrameWrapsByAsManyTurnsAsItTakes) {
  FlyingAnimation flying(view, 1, 1);
  // 100 radians hold 15 whole turns, all of them passed in a single frame.
  flying.Animate(100);
  EXPECT_NEAR(view->localPosition().y, std::sin(100.0), 1e-3);
}

TEST_F(FlyingAnimationTest, AViewThatIsGoneIsLeftAlone) {
  FlyingAnimation flying(view, 1, 1);
  engine::Object::DestroyImmediate(view->gameObject());
  flying.Animate(0.5f);
  // The phase still advances by 1 * 0.5; just the write to the view is skipped.
  EXPECT_FLOAT_EQ(flying.Phase(), 0.5f);
}

}  // namespace
}  // namespace Scripts::Animations
