/*
 * Checks rotations by applying them to known directions, by comparing them with other
 * constructions of the same rotation, and by reading Euler angles back. Angles are in degrees, and
 * Euler rotations act around z first, then x, then y. Since q and -q describe one rotation,
 * results are mostly compared by angle, while the equality operator tells the two apart.
 * Zero-length inputs are expected to fall back to identity.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Quaternion.h"
#include "MathTestUtil.h"

namespace engine {
namespace {

TEST(QuaternionTest, SingleAxisRotationsFollowTheEngineConventions) {
  struct Case {
    Vector3 euler, input, expected;
  };
  // A pitch of 30 takes forward to (0, -sin 30, cos 30) = (0, -0.5, 0.866).
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward, Vector3::right},  // yaw turns forward to the right
      {{90, 0, 0}, Vector3::forward, Vector3::down},   // positive pitch looks down
      {{0, 0, 90}, Vector3::up, Vector3::left},        // positive roll tips up to the left
      {{0, 0, 90}, Vector3::right, Vector3::up},      {{30, 0, 0}, Vector3::forward, Vector3(0, -0.5f, 0.8660254f)},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
        << "Euler" << ::testing::PrintToString(c.euler) << " * " << ::testing::PrintToString(c.input);
  }
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  struct Case {
    Vector3 euler, input, expected;
  };
  // Worked by hand, one axis at a time in the order z, x, y.
  const Case cases[] = {
      {{90, 90, 0}, Vector3::forward, Vector3::down},  // pitch to down, yaw keeps it
      {{90, 90, 0}, Vector3::right, Vector3::back},    // pitch keeps right, yaw turns it back
      {{0, 90, 90}, Vector3::up, Vector3::forward},    // roll to left, yaw turns left to forward
      {{90, 0, 90}, Vector3::up, Vector3::left},       // roll to left, pitch keeps it
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
        << "Euler" << ::testing::PrintToString(c.euler) << " * " << ::testing::PrintToString(c.input);
  }
  const Vector3 angles[] = {{30, 45, 60}, {-20, 170, 5}, {80, -60, 200}};
  for (const auto& e : angles) {
    // In a quaternion product the right factor acts first, so z is written last. Swapping factors
    // changes the rotation for these mixed angles.
    Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) * Quaternion::AngleAxis(e.x, Vector3::right) *
                          Quaternion::AngleAxis(e.z, Vector3::forward);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed)) << ::testing::PrintToString(e);
  }
}

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 input, expected;
  };
  // Negative and oversized angles wrap, so -10 reads 350 and 725 reads 725 - 720 = 5. A turn of 0
  // or 360 must read 0, since 359.999 would miss the expected value by almost a full circle.
  const Case cases[] = {
      {{10, 20, 30}, {10, 20, 30}},    {{-10, -20, -30}, {350, 340, 330}},    {{0, 0, 0}, {0, 0, 0}},
      {{45, -45, 0}, {45, 315, 0}},    {{80, 200, 300}, {80, 200, 300}},      {{0, 360, 0}, {0, 0, 0}},
      {{-89, 725, -1}, {271, 5, 359}}, {{0, -0.0001f, 0}, {0, 359.9999f, 0}},
  };
  for (const auto& c : cases) {
    Vector3 e = Quaternion::Euler(c.input).eulerAngles();
    EXPECT_TRUE(Near(e, c.expected, 2e-3f)) << "from " << ::testing::PrintToString(c.input);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      // The upper bound is exclusive. For the -0.0001 row the tolerance above would accept 360, so
      // only this check rejects it.
      EXPECT_LT(e[i], 360.0f);
    }
  }
}

TEST(QuaternionTest, EulerAnglesOutsideTheCanonicalRangeGiveTheSameRotation) {
  // These angles need not read back as entered: a pitch of 120 is the same rotation as pitch 60
  // with yaw 180 and roll 180. The loop therefore rebuilds a quaternion and compares rotations,
  // not angles.
  const Vector3 inputs[] = {{120, 0, 0}, {100, 50, 20}, {-170, 30, 45}, {90, 30, 20}, {-90, 10, 0}};
  for (const auto& input : inputs) {
    Quaternion q = Quaternion::Euler(input);
    Vector3 e = q.eulerAngles();
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.1f)) << ::testing::PrintToString(input);
    // Pitches from -90 to 0 read as 270 to 360, hence the two accepted ranges.
    EXPECT_TRUE(e.x <= 90.0f + 1e-3f || e.x >= 270.0f - 1e-3f) << "pitch reads within +-90";
  }
  // At a straight-down pitch the yaw takes the whole turn and the roll reads 0.
  Vector3 gimbal = Quaternion::Euler(90, 30, 20).eulerAngles();
  EXPECT_NEAR(gimbal.x, 90, 0.05f);
  // Yaw and roll turn around the same line at this pitch, so only their difference survives: 30 -
  // 20 = 10.
  EXPECT_NEAR(gimbal.y, 10, 0.05f);
  EXPECT_NEAR(gimbal.z, 0, 0.05f);
}

TEST(QuaternionTest, LookRotationYawsAndPitchesTowardsForward) {
  struct Case {
    Vector3 forward, euler;
  };
  // A direction below the horizon gives a positive pitch, 45 for (0, -1, 1), and one above it
  // wraps to 315. Inputs need not have length 1.
  const Case cases[] = {
      {{1, 0, 0}, {0, 90, 0}},  {{-1, 0, 0}, {0, 270, 0}}, {{0, 0, -1}, {0, 180, 0}},
      {{0, -1, 1}, {45, 0, 0}}, {{0, 1, 1}, {315, 0, 0}},  {{3, 0, 3}, {0, 45, 0}},
  };
  for (const auto& c : cases) {
    Quaternion q = Quaternion::LookRotation(c.forward);
    EXPECT_TRUE(Near(q.eulerAngles(), c.euler, 1e-3f)) << ::testing::PrintToString(c.forward);
    EXPECT_TRUE(Near(q * Vector3::forward, c.forward.normalized()));
  }
}

TEST(QuaternionTest, LookRotationWithUpHintAndDegenerateInput) {
  Quaternion rolled = Quaternion::LookRotation(Vector3::forward, Vector3::right);
  EXPECT_TRUE(Near(rolled * Vector3::up, Vector3::right));
  // Tipping up towards the right is a roll of -90, which reads as 270.
  EXPECT_TRUE(Near(rolled.eulerAngles(), Vector3(0, 0, 270), 1e-3f));
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
  // Forward parallel to up: still faces forward.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up));
  // With forward along the up axis their cross product is zero, so the right axis cannot come from
  // it and needs another choice.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::down * 2) * Vector3::forward, Vector3::down));
}

TEST(QuaternionTest, FromToRotationMapsDirections) {
  struct Case {
    Vector3 from, to;
  };
  // Opposite directions have a zero cross product and therefore no unique axis. The test accepts a
  // half turn around whichever perpendicular axis is chosen, since it only checks where the
  // direction ends up.
  const Case cases[] = {{Vector3::forward, Vector3::right},
                        {Vector3::up, Vector3::down},
                        {Vector3::right, Vector3::left},
                        {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)},
                        {Vector3::forward, Vector3::forward * 5}};
  for (const auto& c : cases) {
    EXPECT_TRUE(Near(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized()))
        << ::testing::PrintToString(c.from) << " -> " << ::testing::PrintToString(c.to);
  }
  EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::forward, Vector3::right), Quaternion::Euler(0, 90, 0)));
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(QuaternionTest, InterpolationValues) {
  const Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
  const Quaternion id = Quaternion::identity;
  struct Case {
    const char* name;
    Quaternion actual;
    float expectedYaw;
  };
  // Negating yaw90 leaves the rotation unchanged, so its halfway point must still be 45. Between
  // yaws of 10 and 350 the short arc passes through 0, not 180.
  const Case cases[] = {
      {"Slerp half", Quaternion::Slerp(id, yaw90, 0.5f), 45},
      {"Slerp clamps t", Quaternion::Slerp(id, yaw90, 2.0f), 90},
      {"SlerpUnclamped past 1", Quaternion::SlerpUnclamped(id, yaw90, 1.5f), 135},
      {"Slerp takes the short way for -q", Quaternion::Slerp(id, {-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w}, 0.5f), 45},
      {"Slerp across zero", Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f), 0},
      {"Lerp half", Quaternion::Lerp(id, yaw90, 0.5f), 45},
      {"Lerp clamps t", Quaternion::Lerp(id, yaw90, -1.0f), 0},
      // Normalised (id + 2 (b - id)) is 2 * atan(sqrt2 / (sqrt2 - 1)) = 147.35 degrees.
      {"LerpUnclamped t = 2", Quaternion::LerpUnclamped(id, yaw90, 2.0f), 147.35f},
      {"RotateTowards a step", Quaternion::RotateTowards(id, yaw90, 30), 30},
      {"RotateTowards stops at the target", Quaternion::RotateTowards(id, yaw90, 120), 90},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(SameRotation(c.actual, Quaternion::Euler(0, c.expectedYaw, 0), 0.02f)) << c.name;
    // SameRotation normalises its arguments and would hide a result of the wrong length, so unit
    // length is checked separately.
    EXPECT_NEAR(Quaternion::Dot(c.actual, c.actual), 1.0f, 1e-5f) << c.name << " is normalised";
  }
}

TEST(QuaternionTest, InverseAngleAndAngleAxis) {
  Quaternion q = Quaternion::Euler(20, 130, -40);
  EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity, 1e-3f));
  EXPECT_TRUE(Near(Quaternion::Inverse(Quaternion::Euler(0, 90, 0)) * Vector3::right, Vector3::forward));
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90, 1e-3f);
  // A yaw of 270 is a quarter turn the other way, so the angle between the two is 90.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 270, 0)), 90, 1e-3f);
  EXPECT_EQ(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0);

  float angle = 0;
  Vector3 axis;
  // The axis is given with length sqrt(8) and comes back with length 1.
  Quaternion::AngleAxis(60, Vector3(2, 2, 0)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 60, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3(1, 1, 0).normalized()));
  // Both outputs still hold the previous result, so identity has to overwrite them: angle 0, and
  // right as the axis because none is defined.
  Quaternion::identity.ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0);
  EXPECT_EQ(axis, Vector3::right);
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
}

TEST(QuaternionTest, EqualityIsApproximateByDot) {
  Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_TRUE(q == q);
  // The dot with identity is the cosine of half the angle: about 1 - 3.8e-7 for 0.1 degrees and 1
  // - 3.8e-5 for 1 degree. The threshold lies between them. EXPECT_EQ on quaternions uses this
  // same operator, so it is approximate too.
  EXPECT_TRUE(Quaternion::AngleAxis(0.1f, Vector3::up) == Quaternion::identity);
  EXPECT_TRUE(Quaternion::AngleAxis(1.0f, Vector3::up) != Quaternion::identity);
  // The same rotation written as -q is not ==.
  EXPECT_TRUE(q != Quaternion(-q.x, -q.y, -q.z, -q.w));
}

TEST(QuaternionTest, NormalizeFallsBackToIdentity) {
  // The static form returns its result, while the member form below changes the quaternion in
  // place. A zero quaternion has no direction to scale, hence identity.
  EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity);
  Quaternion q(0, 2, 0, 0);
  q.Normalize();
  EXPECT_FLOAT_EQ(q.y, 1.0f);
}

}  // namespace
}  // namespace engine
