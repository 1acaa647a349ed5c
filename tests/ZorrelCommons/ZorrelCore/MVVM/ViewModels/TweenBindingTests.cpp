/*
 * Drives the tween bindings through a model event or flag and reads the resulting transform after
 * a fixed number of frames. Bind puts a binding on a child object of the model, Invoke or SetValue
 * starts its tween, and Frame moves game time on, by 1/16 s unless told otherwise. Expected poses
 * are worked out from elapsed time over duration, so changing a default duration or the frame
 * length shifts the numbers here. Settle runs 40 frames, 2.5 s, to get past the end of a tween
 * before the rest pose is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Math/Curve.h"
#include "Engine/Math/Quaternion.h"
#include "ViewModelFixture.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Tweens/VMTweens.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Tweens {
namespace {

using engine::AnimationCurve;
using engine::Quaternion;
using engine::Vector3;
using vmtest::ExpectNear;

class TweenTest : public vmtest::ViewModelTest {
 protected:
  // Expected bounce scale at normalized time t. The bulge t * (1 - t) is 0 at both ends and peaks
  // at 0.25 for t = 0.5, giving about (1.083, 0.875, 1.083): wider in x and z while flatter in y.
  static Vector3 Squash(float t) {
    const float b = t * (1 - t);
    return {1 + b / 3, 1 - b / 2, 1 + b / 3};
  }
};

TEST_F(TweenTest, BounceSquashesAndAnotherEventFastForwardsTheFirst) {
  auto* binding = Bind<VMTweenBounce>("Event");
  Frame();
  model->event.Invoke();
  Frames(2);
  // Two frames are 0.125 s of a 0.3 s tween, so t is about 0.417 and y has shrunk to about 0.878.
  ExpectNear(binding->transform()->localScale(), Squash(0.125f / 0.3f));

  // No frame runs between this event and the next check, so the scale of 1 shows that the first
  // bounce is completed at once. The new bounce then starts from full size rather than from a
  // squashed one, and two frames later matches the first run.
  model->event.Invoke();
  ExpectNear(binding->transform()->localScale(), {1, 1, 1});
  Frames(2);
  ExpectNear(binding->transform()->localScale(), Squash(0.125f / 0.3f));
  Settle();
  ExpectNear(binding->transform()->localScale(), {1, 1, 1});
}

TEST_F(TweenTest, BounceScaleRotateTurnsOnceSwellsThenPlaysItsEffect) {
  engine::ParticleSystem* fx = MakeEffect("Stars");
  auto* binding = Bind<VMTweenBounceScaleRotate>("Event");
  binding->fx = fx;
  binding->transform()->SetLocalEulerAngles({10, 30, 0});
  Frame();
  model->event.Invoke();
  Frames(4);  // half of 0.5 s
  // Quintic ease-out is 1 - (1 - t)^5, which at t = 0.5 leaves 1/32 of the turn to go. The
  // expected yaw is 30 + 348.75 = 378.75 degrees, the same rotation as 18.75; comparing by
  // Quaternion::Angle makes the extra full turn irrelevant.
  const float quintOutHalf = 1 - 1.0f / 32;
  EXPECT_LT(Quaternion::Angle(binding->transform()->localRotation(), Quaternion::Euler(10, 30 + 360 * quintOutHalf, 0)),
            0.05f);
  ExpectNear(binding->transform()->localScale(), {1.25f, 1.25f, 1.25f});
  EXPECT_EQ(PlayingInstances(fx), 0);

  // Nine frames in all make 0.5625 s, just past the 0.5 s turn and still within the effect's 1 s
  // duration, so one playing instance can be seen.
  Frames(5);
  EXPECT_EQ(PlayingInstances(fx), 1) << "played once the turn is over";
  Settle();
  EXPECT_LT(Quaternion::Angle(binding->transform()->localRotation(), Quaternion::Euler(10, 30, 0)), 0.05f);
  ExpectNear(binding->transform()->localScale(), {1, 1, 1});
}

TEST_F(TweenTest, DropJumpsUpTiltsThenFallsBackAndSettles) {
  engine::ParticleSystem* fx = MakeEffect("Dust");
  auto* binding = Bind<VMTweenDrop>("Event");
  binding->fx = fx;
  engine::Transform* t = binding->transform();
  t->SetLocalPosition({1, 0, 0});
  Frame();
  model->event.Invoke();
  // The jump of 2 units above the rest position happens inside Invoke, before a frame has run.
  ExpectNear(t->localPosition(), {1, 2, 0});

  float highest = 0, mostTilt = 0, biggest = 0;
  bool effectBeforeLanding = false;
  for (int i = 0; i < 40; ++i) {
    // Steps of 1/64 s, finer than the default, sample the peaks closely; 40 of them cover 0.625 s.
    Frame(1.0f / 64);
    highest = std::max(highest, t->localPosition().y);
    const float z = t->localEulerAngles().z;
    // Angles above 180 are read as negative, so a swing to -10 that reads as 350 counts as -10 and
    // can't pass for the largest tilt.
    mostTilt = std::max(mostTilt, z > 180 ? z - 360 : z);
    biggest = std::max(biggest, t->localScale().y);
    // The effect belongs to the landing, so an instance playing while y is still more than 0.001
    // above the ground marks a failure.
    if (PlayingInstances(fx) > 0 && t->localPosition().y > 1e-3f) effectBeforeLanding = true;
  }
  EXPECT_NEAR(highest, 2, 0.05f);
  EXPECT_NEAR(mostTilt, 45, 1);
  EXPECT_GT(biggest, 1.05f) << "the pop overshoots full size";
  EXPECT_FALSE(effectBeforeLanding);
  EXPECT_EQ(PlayingInstances(fx), 1);
  Settle();
  ExpectNear(t->localPosition(), {1, 0, 0});
  EXPECT_LT(Quaternion::Angle(t->localRotation(), Quaternion::identity), 0.05f);
  ExpectNear(t->localScale(), {1, 1, 1});
}

// Guards the rest pose across interrupted drops. If a new drop took the raised position of the
// running one as its rest, the height would climb with each event, to about 4 on the second, and
// the object would settle in the air.
TEST_F(TweenTest, ADropStartedDuringADropStartsFromTheRestPose) {
  auto* binding = Bind<VMTweenDrop>("Event");
  engine::Transform* t = binding->transform();
  t->SetLocalPosition({1, 0, 0});
  Frame();
  for (int drops = 0; drops < 3; ++drops) {
    SCOPED_TRACE(drops);
    model->event.Invoke();
    ExpectNear(t->localPosition(), {1, 2, 0});
    Frames(2, 1.0f / 64);  // still in the air
  }
  Settle();
  ExpectNear(t->localPosition(), {1, 0, 0});
  EXPECT_LT(Quaternion::Angle(t->localRotation(), Quaternion::identity), 0.05f);

  // Once settled, a drop takes the pose it finds.
  t->SetLocalPosition({3, 0, 0});
  model->event.Invoke();
  Settle();
  ExpectNear(t->localPosition(), {3, 0, 0});
}

TEST_F(TweenTest, DropWithoutAnEffectSkipsIt) {
  Bind<VMTweenDrop>("Event");
  Frame();
  model->event.Invoke();
  Settle();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(TweenTest, ScaleAndTranslateFollowTheirCurvesAndANewEventRestarts) {
  auto* scale = Bind<VMTweenScale>("Event");
  auto* move = Bind<VMTweenTranslate>("Event");
  // Both bindings share the VMTweenCurves3 fields, so one loop gives them the same curves: x rises
  // from 0 to 2, y stays at 3 and z falls from 1 to 0.
  for (VMTweenCurves3* b : {static_cast<VMTweenCurves3*>(scale), static_cast<VMTweenCurves3*>(move)}) {
    b->duration = 0.5f;
    b->xCurve = AnimationCurve::Linear(0, 0, 1, 2);
    b->yCurve = AnimationCurve::Constant(0, 1, 3);
    b->zCurve = AnimationCurve::Linear(0, 1, 1, 0);
  }
  Frame();
  model->event.Invoke();
  Frames(4);
  // Four frames are 0.25 s of 0.5 s, so the curves are read at 0.5: x = 1, y = 3, z = 0.5.
  ExpectNear(scale->transform()->localScale(), {1, 3, 0.5f});
  ExpectNear(move->transform()->localPosition(), {1, 3, 0.5f});

  model->event.Invoke();
  Frames(2);
  // The restarted tween is at 0.125 s, curve time 0.25, which gives 0.5 and 0.75. Had the first
  // run gone on, six frames would have put x at 1.5.
  ExpectNear(scale->transform()->localScale(), {0.5f, 3, 0.75f});
  Settle();
  ExpectNear(scale->transform()->localScale(), {2, 3, 0});
  ExpectNear(move->transform()->localPosition(), {2, 3, 0});
}

// With untouched curves the tween writes position 0 and scale 1 over whatever the transform held.
// It does not add to the starting pose.
TEST_F(TweenTest, TRSDefaultsRestTheTransformAndDisablingDropsTheTween) {
  auto* binding = Bind<VMTweenTRS>("Event");
  engine::Transform* t = binding->transform();
  t->SetLocalPosition({5, 5, 5});
  t->SetLocalScale({3, 3, 3});
  Frame();
  model->event.Invoke();
  Frame();
  ExpectNear(t->localPosition(), {0, 0, 0});
  ExpectNear(t->localScale(), {1, 1, 1});
  Settle();

  binding->duration = 1;
  binding->yPos = AnimationCurve::Linear(0, 0, 1, 4);
  binding->zRot = AnimationCurve::Linear(0, 0, 1, 90);
  model->event.Invoke();
  // Eight frames are half of the 1 s duration: y is half of 4 and the z angle half of 90.
  Frames(8);
  EXPECT_NEAR(t->localPosition().y, 2, 1e-4f);
  EXPECT_NEAR(t->localEulerAngles().z, 45, 1e-2f);
  binding->SetEnabled(false);
  // Were the tween still alive, these 2.5 s would carry y to 4; staying at 2 shows that disabling
  // stops it where it is.
  Settle();
  EXPECT_NEAR(t->localPosition().y, 2, 1e-4f);
}

TEST_F(TweenTest, ToggleScaleOvershootsThenSettlesOnTheTarget) {
  auto* binding = Bind<VMTweenToggleScale>("Flag");
  binding->onTrue = {2, 2, 2};
  binding->onFalse = {1, 1, 1};
  // Lets the tween for the initial false value finish, so the overshoot measured below belongs to
  // the change to true.
  Settle();
  ExpectNear(binding->transform()->localScale(), {1, 1, 1});

  model->flag.SetValue(true);
  float biggest = 0;
  for (int i = 0; i < 40; ++i) {
    Frame(1.0f / 64);
    biggest = std::max(biggest, binding->transform()->localScale().x);
  }
  EXPECT_GT(biggest, 2.05f);
  ExpectNear(binding->transform()->localScale(), {2, 2, 2});
}

TEST_F(TweenTest, ToggleAngleDropsTheRunningTurnAndStartsFromWhereItStopped) {
  auto* binding = Bind<VMTweenToggleAngle>("Flag");
  binding->duration = 1;
  binding->onTrue = {0, 0, 80};
  Settle();
  model->flag.SetValue(true);
  // 0.125 s into a 1 s turn leaves the angle well short of 80, so a jump to the end on the next
  // change would be noticed.
  Frames(2);
  const float partial = binding->transform()->localEulerAngles().z;
  EXPECT_GT(partial, 0);
  model->flag.SetValue(false);
  EXPECT_NEAR(binding->transform()->localEulerAngles().z, partial, 1e-3f) << "dropped, not fast-forwarded";
  Settle();
  EXPECT_LT(Quaternion::Angle(binding->transform()->localRotation(), Quaternion::identity), 0.05f);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Tweens
