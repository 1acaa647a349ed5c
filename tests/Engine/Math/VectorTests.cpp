/*
 * Fixes the conventions that the vector types must keep: handedness, angle signs, the length below
 * which a vector counts as zero, clamping of blend factors, and rounding in the integer
 * conversions. The tests share no state. Exact comparison is used where the arithmetic is expected
 * to come out exactly, and Near or EXPECT_NEAR where roots or trigonometry bring in rounding.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "MathTestUtil.h"

namespace engine {
namespace {

TEST(Vector3Test, AxesAreLeftHanded) {
  // The order of the operands carries the handedness: swapping them flips the sign of a cross
  // product, so up x forward is right and forward x up would be left.
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
  EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  EXPECT_EQ(Vector3::forward, -Vector3::back);
  EXPECT_EQ(Vector3::left, Vector3(-1, 0, 0));
}

TEST(Vector3Test, NormalizedIsZeroAtOrBelowThreshold) {
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
  // The threshold itself still counts as zero: a length of 1e-5 gives the zero vector, while 1e-4
  // on the next line gives a unit vector.
  EXPECT_EQ(Vector3(1e-5f, 0, 0).normalized(), Vector3::zero);
  EXPECT_TRUE(Near(Vector3(1e-4f, 0, 0).normalized(), Vector3::right, 1e-6f));
  EXPECT_TRUE(Near(Vector3(3, 4, 0).normalized(), Vector3(0.6f, 0.8f, 0), 1e-6f));
  Vector3 v(0, 0, 5);
  v.Normalize();
  EXPECT_EQ(v, Vector3::forward);
}

TEST(Vector3Test, AnglesUnsignedAndSigned) {
  struct Case {
    Vector3 from, to, axis;
    float angle, signedAngle;
  };
  // The axis affects the sign alone: forward to right is +90 about up and -90 about down. A half
  // turn is expected as +180, and a zero vector gives 0 rather than NaN.
  const Case cases[] = {
      {Vector3::forward, Vector3::right, Vector3::up, 90, 90},
      {Vector3::forward, Vector3::left, Vector3::up, 90, -90},
      {Vector3::forward, Vector3::right, Vector3::down, 90, -90},
      {Vector3::forward, Vector3::back, Vector3::up, 180, 180},
      {Vector3::forward, Vector3::forward * 3, Vector3::up, 0, 0},
      {Vector3(1, 1, 0), Vector3::right, Vector3::forward, 45, -45},
      {Vector3::zero, Vector3::forward, Vector3::up, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f);
  }
}

TEST(Vector3Test, SlerpOfNearlyParallelVectorsStaysOnTheLine) {
  // Rounding puts the dot product a hair below 1 here; no turn may come out of it.
  Vector3 v = Vector3::Slerp(Vector3(0, 10, -10), Vector3(0, 20, -20), 1);
  EXPECT_TRUE(Near(v, Vector3(0, 20, -20), 1e-4f));
  // With a shared direction only the length is blended: halfway between 14.14 and 28.28 is 21.21,
  // the length of (0, 15, -15).
  Vector3 mid = Vector3::Slerp(Vector3(0, 10, -10), Vector3(0, 20, -20), 0.5f);
  EXPECT_TRUE(Near(mid, Vector3(0, 15, -15), 1e-4f));
}

TEST(Vector3Test, SlerpTurnsDirectionAndLerpsLength) {
  Vector3 halfway = Vector3::Slerp(Vector3::forward * 2, Vector3::right * 4, 0.5f);
  // The length goes from 2 to 4 in a straight blend, giving 3, while the direction turns 45
  // degrees. A plain lerp would cut the corner at (2, 0, 1), whose length is about 2.24.
  EXPECT_NEAR(halfway.magnitude(), 3.0f, 1e-5f);
  EXPECT_TRUE(Near(halfway, Vector3(1, 0, 1).normalized() * 3));
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward * 2, Vector3::right * 4, 2), Vector3::right * 4));
  // Unclamped keeps turning in the same plane: twice a quarter turn is a half turn.
  EXPECT_TRUE(Near(Vector3::SlerpUnclamped(Vector3::forward, Vector3::right, 2), Vector3::back));
  // Opposite directions still turn (through some perpendicular) rather than shrink through zero.
  Vector3 opposite = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f);
  EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(opposite, Vector3::forward), 0.0f, 1e-5f);
  // A zero vector has no direction to turn from, so the result lies along the other vector with
  // the length blended from 0 to 2, which is 1.
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::zero, Vector3::forward * 2, 0.5f), Vector3::forward));
}

TEST(Vector3Test, LerpAndMoveTowards) {
  // Lerp clamps 1.5 to 1 and ends at the target; the unclamped form below goes on to 15.
  EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3(10, 0, 0), 1.5f), Vector3(10, 0, 0));
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3(10, 0, 0), 1.5f), Vector3(15, 0, 0));
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
  // A step longer than the distance left lands on the target instead of passing it.
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 20), Vector3(10, 0, 0));
  EXPECT_EQ(Vector3::Distance(Vector3(1, 2, 3), Vector3(4, 6, 3)), 5);
}

TEST(Vector3Test, ProjectionsReflectionAndClamp) {
  // The length of the vector projected onto must cancel out: up * 5 gives the same result as up.
  EXPECT_TRUE(Near(Vector3::Project(Vector3(1, 2, 3), Vector3::up * 5), Vector3(0, 2, 0)));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3::up), Vector3(1, 0, 3)));
  // The zero vector has a squared length of 0, so the projection must return zero rather than
  // divide by it.
  EXPECT_EQ(Vector3::Project(Vector3(1, 2, 3), Vector3::zero), Vector3::zero);
  EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2, 0)));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 4, 0), 10), Vector3(3, 4, 0));
  EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
  EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(1, 3, 3));
  EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(2, 5, 4));
}

TEST(Vector3Test, SmoothDampConvergesAlongTheLineWithoutOvershoot) {
  Vector3 target(10, 0, 5);
  Vector3 value;
  Vector3 velocity;
  for (int frame = 0; frame < 300; ++frame) {
    // The velocity is carried from call to call through this reference, so the same variable has
    // to be passed in every frame. 300 frames of 1/60 s make 5 s, twenty times the smoothing time.
    value = Vector3::SmoothDamp(value, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    // The dot product turns negative once the value passes the target along its line, so an
    // overshoot is caught in the frame where it happens. The small margin allows for rounding.
    ASSERT_GE(Vector3::Dot(target - value, target), -1e-4f) << "overshot at frame " << frame;
  }
  EXPECT_TRUE(Near(value, target, 1e-3f));
  // With a time step of 0 the value must stay where it was, with no division by the step.
  Vector3 frozen = Vector3::SmoothDamp(Vector3::zero, target, velocity, 0.25f, Mathf::Infinity, 0.0f);
  EXPECT_EQ(frozen, Vector3::zero);
}

TEST(Vector3Test, IndexingReadsWritesAndRejectsBadIndex) {
  Vector3 v(1, 2, 3);
  v[2] = 7;
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v.z, 7);
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(Vector2()[-1], std::out_of_range);
  EXPECT_THROW(Vector4()[4], std::out_of_range);
}

TEST(Vector2Test, SignedAngleIsCounterClockwiseAndPerpendicularTurnsLeft) {
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90, 1e-4f);
  // (1, 1) points at 45 degrees and left at 180, so 135 lie between them.
  EXPECT_NEAR(Vector2::Angle(Vector2(1, 1), Vector2::left), 135, 1e-3f);
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
  EXPECT_EQ(Vector2(0.000001f, 0).normalized(), Vector2::zero);
  EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2::zero, Vector2(3, 4), 2.5f), Vector2(1.5f, 2)));
}

TEST(VectorConversionTest, ExplicitHelpersAndIntVectors) {
  EXPECT_EQ(ToVector3(Vector2(1, 2), 3), Vector3(1, 2, 3));
  EXPECT_EQ(ToVector3(Vector2(1, 2)), Vector3(1, 2, 0));
  EXPECT_EQ(ToVector2(Vector3(1, 2, 3)), Vector2(1, 2));
  EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1).xyz(), Vector3(1, 2, 3));
  // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding halves up would
  // give 3 for the first.
  EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, 3.5f)), Vector2Int(2, 4));
  // Floor goes towards minus infinity, so -0.5 becomes -1, where a cast to int would give 0.
  EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5f, 1.9f, 2)), Vector3Int(-1, 1, 2));
  // This copy initialization compiles only while the integer vector converts to Vector3
  // implicitly.
  Vector3 fromInt = Vector3Int(1, -2, 3);
  EXPECT_EQ(fromInt, Vector3(1, -2, 3));
  EXPECT_EQ(Vector3Int::one + Vector3Int::up * 2, Vector3Int(1, 3, 1));
}

}  // namespace
}  // namespace engine
