/*
 * Checks the tweens that act on a Transform: moves, rotations, jumps, punches and shakes, in world
 * and local space. Most tests tick a fixture box to a chosen time and compare it with a value
 * worked out by hand, usually under a linear ease so that time equals progress. Intermediate
 * samples show the path taken, and final ones show that the effect lands on its end or returns to
 * its start. Shake tests build a World of their own for each sample, because they depend on its
 * random seed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenTestSupport.h"

namespace engine {
namespace {

using TransformTweenTest = TweenFixture;

// The parent's offset and scale separate the two spaces: world (14, 2, 0) less the offset of 10,
// divided by the scale of 2, is local (2, 1, 0). Passing false keeps the box's local values, so it
// starts at the parent's origin.
TEST_F(TransformTweenTest, WorldMoveUnderAParent) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  box->SetParent(parent->transform(), false);
  Tween::Move(box, {14, 2, 0}, 1.0f);
  Tick(1.0f);
  EXPECT_TRUE(Near(box->position(), {14, 2, 0}));
  EXPECT_TRUE(Near(box->localPosition(), {2, 1, 0}));
}

// A tween that wrote back the whole vector it read at the start would pull x from 7 to 1 again. It
// has to write y alone, which ends at 2 + 1.5.
TEST_F(TransformTweenTest, SingleAxisMoveLeavesTheOtherAxesAlone) {
  box->SetPosition({1, 2, 3});
  Tween::MoveY(box, 1.5f, 1.0f).SetRelative().SetEase(Ease::Linear);
  Tick(0.5f);
  box->SetPosition({7, box->position().y, 3});  // someone else moves x meanwhile
  Tick(0.5f);
  EXPECT_TRUE(Near(box->position(), {7, 3.5f, 3}));
}

// Both tweens share one transform, so each must leave the other's axis as it finds it.
TEST_F(TransformTweenTest, LocalAxisMoves) {
  Tween::LocalMoveX(box, 1, 1.0f);
  Tween::LocalMoveZ(box, -2, 1.0f);
  Tick(1.0f);
  EXPECT_EQ(box->localPosition(), Vector3(1, 0, -2));
}

// The quarter-way sample is what tells the modes apart. At the end, 270 and -90 degrees are the
// same orientation, and 720 is the same as no turn at all. Shortest treats 270 as -90, so a
// quarter of it is -22.5, while Beyond360 gives 67.5.
TEST_F(TransformTweenTest, RotateModes) {
  struct Case {
    const char* name;
    RotateMode mode;
    Vector3 to;
    Vector3 atQuarter;
  };
  const Case cases[] = {
      {"Beyond360 spins through every angle", RotateMode::Beyond360, {0, 720, 0}, {0, 180, 0}},
      {"Shortest takes the short way round", RotateMode::Shortest, {0, 270, 0}, {0, -22.5f, 0}},
      {"Beyond360 goes the long way", RotateMode::Beyond360, {0, 270, 0}, {0, 67.5f, 0}},
  };
  // The two ticks add up to the full second, so each case's tween has ended before the next case
  // resets the rotation.
  for (const Case& c : cases) {
    box->SetLocalRotation(Quaternion::identity);
    Tween::LocalRotate(box, c.to, 1.0f, c.mode).SetEase(Ease::Linear);
    Tick(0.25f);
    EXPECT_TRUE(SameRotation(box->localRotation(), Quaternion::Euler(c.atQuarter))) << c.name;
    Tick(0.75f);
    EXPECT_TRUE(SameRotation(box->localRotation(), Quaternion::Euler(c.to))) << c.name;
  }
}

// The offset multiplies on the right of the start, which makes it a turn about the box's own z
// axis. With the box already turned 90 degrees about y, the opposite order would give another
// orientation. Half of 400 is 200, and the full 400 looks like 40.
TEST_F(TransformTweenTest, RelativeRotationAddsAboutTheObjectsOwnAxes) {
  const Quaternion start = Quaternion::Euler(0, 90, 0);
  box->SetLocalRotation(start);
  Tween::LocalRotate(box, {0, 0, 400}, 1.0f).SetRelative().SetEase(Ease::Linear);
  Tick(0.5f);
  EXPECT_TRUE(SameRotation(box->localRotation(), start * Quaternion::Euler(0, 0, 200)));
  Tick(0.5f);
  EXPECT_TRUE(SameRotation(box->localRotation(), start * Quaternion::Euler(0, 0, 40)));
}

// The parent supplies 45 of the 90 degrees, so the local rotation has to make up the other 45.
TEST_F(TransformTweenTest, WorldRotateUnderATurnedParent) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
  box->SetParent(parent->transform(), false);
  Tween::Rotate(box, {0, 90, 0}, 1.0f);
  Tick(1.0f);
  EXPECT_TRUE(SameRotation(box->rotation(), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(box->localRotation(), Quaternion::Euler(0, 45, 0)));
}

// Both the start and the target are Euler angles, so halfway between 30 and 90 is 60.
TEST_F(TransformTweenTest, RotationFromAppliesTheEulerStartAtOnce) {
  Tween::LocalRotate(box, {0, 90, 0}, 1.0f).From(Vector3(0, 30, 0)).SetEase(Ease::Linear);
  EXPECT_TRUE(SameRotation(box->localRotation(), Quaternion::Euler(0, 30, 0)));
  Tick(0.5f);
  EXPECT_TRUE(SameRotation(box->localRotation(), Quaternion::Euler(0, 60, 0)));
}

// With 2 jumps at 0.25 the first hop is half done: s = 0.5 gives 2 * 4 * 0.25 = 2. With 1 jump at
// the same time, s = 0.25 gives 1.5. At 0.5 with 2 jumps the box is between hops, back on the
// line.
TEST_F(TransformTweenTest, JumpArcs) {
  struct Case {
    int jumps;
    float t;
    Vector3 expected;
  };
  // Power 2: each hop is 2 * 4 * s * (1 - s) above the straight line, s the progress within the hop.
  const Case cases[] = {
      {1, 0.25f, {1, 1.5f, 0}}, {1, 0.5f, {2, 2, 0}}, {1, 1.0f, {4, 0, 0}},
      {2, 0.25f, {1, 2, 0}},    {2, 0.5f, {2, 0, 0}}, {2, 0.75f, {3, 2, 0}},
  };
  for (const Case& c : cases) {
    box->SetLocalPosition(Vector3::zero);
    Tween tw = Tween::LocalJump(box, {4, 0, 0}, 2.0f, c.jumps, 1.0f).SetEase(Ease::Linear);
    Tick(c.t);
    EXPECT_TRUE(Near(box->localPosition(), c.expected)) << c.jumps << " jumps at " << c.t;
    // Cases that stop before 1.0 leave a running tween, which would go on writing to the box
    // during the next case.
    tw.Kill();
  }
}

// Three hops over four frames put the middle frames inside a hop. The last frame must leave no
// height from the arc, even though the start and end heights differ.
TEST_F(TransformTweenTest, JumpEndsExactlyOnItsEnd) {
  box->SetPosition({1, 5, 1});
  Tween::Jump(box, {-3, 0.5f, 2}, 1.0f, 3, 0.4f);
  Tick(0.1f, 4);
  EXPECT_TRUE(Near(box->position(), {-3, 0.5f, 2}, 1e-6f));
}

// The start is read at the first pass and not at creation. From local -5, halfway to 0 is -2.5;
// the x of 5 seen at creation would have given 2.5. The hop of power 1 is at its top there, so y
// is 1.
TEST_F(TransformTweenTest, LocalJumpReadsItsStartAfterAReparentInTheSameFrame) {
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetPosition({10, 0, 0});
  box->SetPosition({5, 0, 0});
  Tween::LocalJump(box, Vector3::zero, 1.0f, 1, 1.0f).SetEase(Ease::Linear);
  box->SetParent(holder->transform(), true);  // local (-5, 0, 0) from here on
  Tick(0.5f);
  EXPECT_TRUE(Near(box->localPosition(), {-2.5f, 1, 0}));
  Tick(0.5f);
  EXPECT_TRUE(Near(box->position(), {10, 0, 0}));
}

// At 0.125 the first swing peaks at 1 - 0.125 = 0.875 towards the punch. At 0.375 the second peaks
// the other way: 0.625 * 0.5 = 0.3125. At the end the start is restored.
TEST_F(TransformTweenTest, PunchSwingsTowardsThePunchFirstAndReturns) {
  box->SetLocalPosition({1, 1, 1});
  // 4 swings: peaks at 1/8, 3/8, ...; decay (1 - t); swings away scaled by the elasticity.
  Tween::PunchPosition(box, {1, 0, 0}, 1.0f, 4, 0.5f).SetEase(Ease::Linear);
  Tick(0.125f);
  EXPECT_TRUE(Near(box->localPosition(), {1.875f, 1, 1}));
  Tick(0.25f);
  EXPECT_TRUE(Near(box->localPosition(), {1 - 0.3125f, 1, 1}));
  Tick(0.625f);
  EXPECT_EQ(box->localPosition(), Vector3(1, 1, 1));
}

// The scale punch lasts half as long as the rotation punch, so by the last of the 20 frames it has
// been over for some time and must have left the scale at rest.
TEST_F(TransformTweenTest, PunchRotationAndScaleReturnToTheirStart) {
  const Quaternion rest = Quaternion::Euler(10, 20, 30);
  box->SetLocalRotation(rest);
  box->SetLocalScale({2, 2, 2});
  Tween::PunchRotation(box, {10, 10, 10}, 1.0f, 10, 1.0f);
  Tween::PunchScale(box, {0.5f, 0.5f, 0.5f}, 0.5f);
  Tick(0.05f);
  EXPECT_FALSE(SameRotation(box->localRotation(), rest, 1.0f));
  EXPECT_NE(box->localScale(), Vector3(2, 2, 2));
  Tick(0.05f, 19);
  EXPECT_TRUE(SameRotation(box->localRotation(), rest, 1e-3f));
  EXPECT_TRUE(Near(box->localScale(), {2, 2, 2}, 1e-6f));
}

// `offsets` are measured from the resting position, one for each frame, while `end` is the
// position itself after the last frame.
struct ShakeSample {
  std::vector<Vector3> offsets;
  Vector3 end;
};

// Each call gets its own seeded World, destroyed on return, so the sample carries plain values and
// no pointers into it. The 40 frames of 0.025 cover the whole second, so the last offset is taken
// at the shake's end.
ShakeSample SamplePositionShake(uint32_t seed, ShakeRandomnessMode mode, bool fadeOut) {
  World world(seed);
  Transform* t = GameObject::Create("Shaken")->transform();
  t->SetLocalPosition({3, 3, 3});
  Tween::ShakePosition(t, 1.0f, {1, 2, 0}, 10, 90, fadeOut, mode).SetEase(Ease::Linear);
  ShakeSample sample;
  for (int i = 0; i < 40; ++i) {
    world.Tick(0.025f);
    sample.offsets.push_back(t->localPosition() - Vector3(3, 3, 3));
  }
  sample.end = t->localPosition();
  return sample;
}

// The suite has its own name because gtest does not allow TEST and TEST_F to share one. The lower
// bound on `largest` matters: a shake that did nothing would satisfy all the upper bounds.
TEST(TweenShakeTest, PositionShakeStaysWithinStrengthAndEndsAtItsStart) {
  for (ShakeRandomnessMode mode : {ShakeRandomnessMode::Full, ShakeRandomnessMode::Harmonic}) {
    ShakeSample s = SamplePositionShake(7, mode, true);
    float largest = 0;
    for (const Vector3& o : s.offsets) {
      EXPECT_LE(std::fabs(o.x), 1.0f + 1e-5f);
      EXPECT_LE(std::fabs(o.y), 2.0f + 1e-5f);
      EXPECT_EQ(o.z, 0) << "no strength on z";
      largest = std::max(largest, o.magnitude());
    }
    EXPECT_GT(largest, 0.3f) << "it shook";
    EXPECT_EQ(s.end, Vector3(3, 3, 3)) << static_cast<int>(mode);
  }
}

// Offset i is taken at (i + 1) * 0.025 seconds, so this compares frames from 0.775 to 0.975 with
// those up to 0.25. The range stops before index 39, the end of the shake, where the offset is
// zero anyway.
TEST(TweenShakeTest, FadeOutShrinksTheLaterSwings) {
  auto peak = [](const ShakeSample& s, size_t from, size_t to) {
    float m = 0;
    for (size_t i = from; i < to; ++i) m = std::max(m, s.offsets[i].magnitude());
    return m;
  };
  ShakeSample faded = SamplePositionShake(11, ShakeRandomnessMode::Full, true);
  EXPECT_LT(peak(faded, 30, 39), peak(faded, 0, 10));
}

// Equal seeds must repeat every frame exactly. For another seed one differing frame is enough,
// since single values could coincide.
TEST(TweenShakeTest, DrawsFromTheWorldsSeededRandom) {
  ShakeSample a = SamplePositionShake(5, ShakeRandomnessMode::Full, false);
  ShakeSample b = SamplePositionShake(5, ShakeRandomnessMode::Full, false);
  ShakeSample c = SamplePositionShake(6, ShakeRandomnessMode::Full, false);
  ASSERT_EQ(a.offsets.size(), b.offsets.size());
  for (size_t i = 0; i < a.offsets.size(); ++i) EXPECT_EQ(a.offsets[i], b.offsets[i]);
  bool differs = false;
  for (size_t i = 0; i < a.offsets.size(); ++i) differs |= !(a.offsets[i] == c.offsets[i]);
  EXPECT_TRUE(differs);
}

// The scale shake does not fade out, so its swings do not die down by themselves; the return to
// the start has to come from the end of the tween.
TEST_F(TransformTweenTest, RotationAndScaleShakesReturnToTheirStart) {
  const Quaternion rest = Quaternion::Euler(0, 30, 0);
  box->SetLocalRotation(rest);
  box->SetLocalScale({1, 2, 1});
  Tween::ShakeRotation(box, 0.4f, {1, 1, 1}, 10, 90, true, ShakeRandomnessMode::Full);
  Tween::ShakeScale(box, 0.4f, {0.2f, 0.2f, 0.2f}, 6, 45, false, ShakeRandomnessMode::Harmonic);
  Tick(0.05f);
  EXPECT_NE(box->localScale(), Vector3(1, 2, 1));
  Tick(0.05f, 7);
  EXPECT_TRUE(SameRotation(box->localRotation(), rest, 1e-3f));
  EXPECT_EQ(box->localScale(), Vector3(1, 2, 1));
}

// The message is expected before any Tick, so the mode is checked when the tween is created. The
// shake still runs, unlike the unknown rotate mode below, which throws.
TEST_F(TransformTweenTest, UnknownShakeModeIsLoggedAndShakesFully) {
  LogCapture log;
  Tween tw = Tween::ShakeRotation(box, 0.4f, {1, 1, 1}, 10, 90, true, static_cast<ShakeRandomnessMode>(5));
  EXPECT_TRUE(log.Contains(LogType::Error, "Tween shake: unknown randomness mode 5; using Full"));
  EXPECT_TRUE(tw.IsActive());
}

TEST_F(TransformTweenTest, UnknownRotateModeIsAnArgumentError) {
  EXPECT_THROW(Tween::LocalRotate(box, {0, 90, 0}, 1.0f, static_cast<RotateMode>(4)), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace engine
