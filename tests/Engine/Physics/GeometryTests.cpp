/*
 * Checks the pure shape geometry with no scene or world: overlap, contact, sweep and surface
 * normal calls get hand-built shapes, and their answers are compared with numbers worked out by
 * hand. Tables sit 0.01 either side of touching or exactly on it, so the touching allowance is
 * tested along with the shapes. A random test has no table of answers and instead plays the quick
 * overlap test against the slower contact and proximity functions. The later tests cover signed
 * gaps, the skin distance that sweeps stop at, and telling a face from an edge.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Math/MathTestUtil.h"
#include "Engine/Physics/Geometry.h"

namespace engine::physics {
namespace {

// Angles are in degrees. A 45 degree yaw points a box's upright edges along x and z, and a 45
// degree pitch points its level edges along y and z, which keeps edge distances easy to work out.
const Quaternion kYaw45 = Quaternion::Euler(0, 45, 0);
const Quaternion kRoll90 = Quaternion::Euler(0, 0, 90);
const Quaternion kPitch45 = Quaternion::Euler(45, 0, 0);

// The last argument holds half extents, so the box is 1 wide and its faces lie 0.5 from c.
Shape UnitBox(const Vector3& c, const Quaternion& q = Quaternion::identity) { return Shape::Box(c, q, {0.5f, 0.5f, 0.5f}); }
// Upright capsule of radius 0.5 whose core runs 1 below and above c.
Shape Upright(const Vector3& c) { return Shape::Capsule(c + Vector3::down, c + Vector3::up, 0.5f); }

// What trigger pairs rest on: every kind of solid against every other, touching counted.
TEST(PhysicsGeometry, SolidsAgainstSolids) {
  const float d = std::sqrt(2.0f) / 2;  // half a unit box's diagonal, across a face
  struct Case {
    const char* label;
    Shape a, b;
    bool overlaps;
  };
  // Touching pairs put the surfaces at the same place: the box at y = -2 has its top at -1.5,
  // where the upright capsule's lower cap ends (-1 - 0.5). Their partners move 0.01 further off
  // and must be reported apart.
  const Case cases[] = {
      {"spheres touching", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({1.5f, 0, 0}, 0.5f), true},
      {"spheres apart", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({1.51f, 0, 0}, 0.5f), false},
      {"sphere on capsule side", Upright(Vector3::zero), Shape::Sphere({1, 0.7f, 0}, 0.5f), true},
      {"sphere over capsule cap", Upright(Vector3::zero), Shape::Sphere({0, 2.01f, 0}, 0.5f), false},
      {"parallel capsules touching", Upright(Vector3::zero), Upright({1, 0.5f, 0}), true},
      {"parallel capsules apart", Upright(Vector3::zero), Upright({1.01f, 3, 0}), false},
      {"crossed capsules touching", Upright(Vector3::zero), Shape::Capsule({-2, 0, 1}, {2, 0, 1}, 0.5f), true},
      {"crossed capsules apart", Upright(Vector3::zero), Shape::Capsule({-2, 0, 1.01f}, {2, 0, 1.01f}, 0.5f), false},
      {"capsule end on box face", UnitBox({0, -2, 0}), Upright(Vector3::zero), true},
      {"capsule end above box face", UnitBox({0, -2.01f, 0}), Upright(Vector3::zero), false},
      {"capsule lying on box edge", UnitBox({0, 0, 0}, kYaw45),
       Shape::Capsule({d + 0.5f, -2, 0}, {d + 0.5f, 2, 0}, 0.5f), true},
      {"capsule beside box edge", UnitBox({0, 0, 0}, kYaw45),
       Shape::Capsule({d + 0.51f, -2, 0}, {d + 0.51f, 2, 0}, 0.5f), false},
      {"capsule core through a box", UnitBox({0, 0, 0}), Shape::Capsule({0, -5, 0}, {0, 5, 0}, 0.1f), true},
      {"boxes face to face", UnitBox({0, 0, 0}), UnitBox({1, 0.3f, 0}), true},
      {"boxes apart", UnitBox({0, 0, 0}), UnitBox({1.01f, 0, 0}), false},
      {"turned box corner into a face", UnitBox({0, 0, 0}), UnitBox({0.5f + d - 0.01f, 0, 0}, kYaw45), true},
      {"turned box corner short of a face", UnitBox({0, 0, 0}), UnitBox({0.5f + d + 0.01f, 0, 0}, kYaw45), false},
      {"rolled box", UnitBox({0, 0, 0}), UnitBox({0, 1, 0}, kRoll90), true},
      {"box in box", Shape::Box({0, 0, 0}, Quaternion::identity, {5, 5, 5}), UnitBox({1, 1, 1}, kYaw45), true},
      // A's upright edge facing +z against B's level edge facing -z: only their cross product separates them.
      {"crossed edges apart", UnitBox({0, 0, 0}, kYaw45), UnitBox({0, 0, 2 * d + 0.01f}, kPitch45), false},
      {"crossed edges touching", UnitBox({0, 0, 0}, kYaw45), UnitBox({0, 0, 2 * d - 0.01f}, kPitch45), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps) << c.label;
    // The answer must not depend on argument order, even when the two shapes are of different
    // kinds.
    EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps) << c.label << " (swapped)";
  }
}

// The overlap test takes short cuts (it stops at the first separating axis, and boxes along the world
// axes test three); it must answer exactly as the full separation and proximity do, touching included.
TEST(PhysicsGeometry, OverlapAgreesWithTheFullSeparationAndProximity) {
  // A fixed seed makes a failing case number point to the same shapes on the next run.
  uint32_t seed = 18;
  auto next = [&seed](float lo, float hi) {
    // Unsigned overflow wraps by definition, so the step needs no modulo. The top 24 bits divided
    // by 2^24 give a fraction below 1, and a float holds 24 bits exactly.
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / 16777216.0f;
  };
  auto rotation = [&](bool aligned) {
    // The identity branch draws no numbers, so aligned and turned cases advance the seed by
    // different amounts.
    return aligned ? Quaternion::identity : Quaternion::Euler(next(0, 360), next(0, 360), next(0, 360));
  };
  int touching = 0;
  for (int i = 0; i < 4000; ++i) {
    const bool aligned = i % 2 == 0;
    const Shape a = Shape::Box({next(-1, 1), next(-1, 1), next(-1, 1)}, rotation(aligned),
                               {next(0.1f, 1), next(0.1f, 1), next(0.1f, 1)});
    // Half of the cases lie exactly face to face along x, where only the touching allowance decides.
    Vector3 half{next(0.1f, 1), next(0.1f, 1), next(0.1f, 1)};
    Vector3 at{next(-2, 2), next(-2, 2), next(-2, 2)};
    // This applies when i is a multiple of 4. Multiples of 8 get a gap of exactly 0 along x and
    // the others 2e-5; y and z stay random, so the boxes may still miss each other there.
    if (aligned && i % 4 == 0) at.x = a.center.x + a.half.x + half.x + (i % 8 == 0 ? 0.0f : 2e-5f);
    // An aligned a meets a turned b whenever i is also a multiple of 3. Mixed pairs such as i = 6
    // therefore come up beside the pairs where both boxes follow the world axes.
    const Shape b = Shape::Box(at, rotation(aligned && i % 3 != 0), half);
    // The gap is negative when the shapes sink into each other, so this reads as gap <=
    // kTouchEpsilon.
    const bool full = -ShapeContact(a, b).gap >= -kTouchEpsilon;
    EXPECT_EQ(Overlaps(a, b), full) << "boxes, case " << i;
    touching += full ? 1 : 0;
    // On multiples of 5 the core shrinks to a point, which covers the capsule that is really a
    // sphere.
    const Shape capsule = Shape::Capsule(at, at + Vector3{next(-1, 1), next(-1, 1), next(-1, 1)} * (i % 5 == 0 ? 0.0f : 1.0f),
                                         next(0.05f, 0.6f));
    EXPECT_EQ(Overlaps(a, capsule), SegmentProximity(a, capsule.a, capsule.b).distance <= capsule.radius + kTouchEpsilon)
        << "capsule, case " << i;
  }
  // Agreement would prove little if nearly all box pairs gave one answer. Between 10 and 90
  // percent of the 4000 must touch.
  EXPECT_GT(touching, 400);
  EXPECT_LT(touching, 3600);
}

TEST(PhysicsGeometry, ContactOfASphereSunkIntoABox) {
  Shape box = Shape::Box({0, 0, 0}, Quaternion::identity, {2, 1, 2});
  // The centre is 0.3 above the top face at y = 1 and the radius is 0.5, so the gap is 0.3 - 0.5 =
  // -0.2. The normal points from the second shape towards the first, and the point lies on the
  // box.
  Contact c = ShapeContact(Shape::Sphere({0.5f, 1.3f, 0}, 0.5f), box);
  EXPECT_NEAR(c.gap, -0.2f, 1e-5f);
  EXPECT_TRUE(Near(c.normal, Vector3::up));
  EXPECT_TRUE(Near(c.point, {0.5f, 1, 0}));
  // Centre inside: pushed out through the nearest face.
  c = ShapeContact(Shape::Sphere({1.8f, 0.2f, 0}, 0.5f), box);
  // The face at x = 2 is 0.2 away and the top face 0.8, so x wins. The ball must travel that 0.2
  // plus its radius of 0.5 to get clear.
  EXPECT_NEAR(c.gap, -0.7f, 1e-5f);
  EXPECT_TRUE(Near(c.normal, Vector3::right));
  // Box mover on a box: the separating axis.
  c = ShapeContact(UnitBox({0, 1.4f, 0}), box);
  // The mover's underside is at 1.4 - 0.5 = 0.9, which is 0.1 below the top face.
  EXPECT_NEAR(c.gap, -0.1f, 1e-5f);
  EXPECT_TRUE(Near(c.normal, Vector3::up));
}

TEST(PhysicsGeometry, SweepsStopAtTheSkinAndIgnoreWhatTheyLeave) {
  Shape wall = Shape::Box({5, 0, 0}, Quaternion::identity, {0.5f, 5, 5});  // face at 4.5
  Shape ball = Shape::Sphere({0, 0, 0}, 0.5f);
  SweepHit hit;
  ASSERT_TRUE(SweepCapsule(ball, {10, 0, 0}, wall, 0.1f, hit));
  // t is a fraction of the motion vector: the centre stops at x = 3.9, so t is 0.39. The skin is
  // kept between the surfaces, while hit.point still lies on the wall itself.
  EXPECT_NEAR(hit.t * 10, 4.5f - 0.5f - 0.1f, 1e-4f);
  EXPECT_TRUE(Near(hit.normal, Vector3::left));
  EXPECT_TRUE(Near(hit.point, {4.5f, 0, 0}));

  EXPECT_FALSE(SweepCapsule(ball, {3.8f, 0, 0}, wall, 0.1f, hit)) << "stops short";
  ASSERT_TRUE(SweepCapsule(ball, {3.9f, 0, 0}, wall, 0.1f, hit)) << "ends exactly at the skin";
  EXPECT_NEAR(hit.t, 1, 1e-5f);

  // The ball's surface is at 4.45, only 0.05 from the wall and so already within the 0.1 skin.
  // Such a start must block motion into the wall but not motion away or along it, or a resting
  // mover would stick.
  Shape touching = Shape::Sphere({3.95f, 0, 0}, 0.5f);
  EXPECT_FALSE(SweepCapsule(touching, {-1, 0, 0}, wall, 0.1f, hit)) << "moving away";
  EXPECT_FALSE(SweepCapsule(touching, {0, 0, 3}, wall, 0.1f, hit)) << "sliding along";
  ASSERT_TRUE(SweepCapsule(touching, {1, 0, 1}, wall, 0.1f, hit)) << "pressing in";
  EXPECT_EQ(hit.t, 0);

  // A glancing pass by a round obstacle.
  Shape post = Shape::Capsule({5, -1, 0}, {5, 1, 0}, 1);
  ASSERT_TRUE(SweepCapsule(Shape::Sphere({0, 0, 1.2f}, 0.5f), {10, 0, 0}, post, 0, hit));
  // Contact comes when the centres are 1.5 apart (0.5 + 1). With 1.2 of that sideways, 0.9 is left
  // along x, so the ball stops at 4.1. At 1.51 sideways it passes.
  EXPECT_NEAR(0 + hit.t * 10, 5 - std::sqrt(1.5f * 1.5f - 1.2f * 1.2f), 1e-3f);
  EXPECT_FALSE(SweepCapsule(Shape::Sphere({0, 0, 1.51f}, 0.5f), {10, 0, 0}, post, 0, hit));
}

TEST(PhysicsGeometry, SurfaceNormalsTellFacesFromEdges) {
  Shape box = Shape::Box({0, 0, 0}, kYaw45, {1, 1, 1});
  // Starts as true so that the check for false below shows the call wrote to it.
  bool edge = true;
  Vector3 face = kYaw45 * Vector3{1, 0, 0};
  EXPECT_TRUE(Near(SurfaceNormal(box, face + kYaw45 * Vector3{0, 0.3f, 0.2f}, Vector3::up, edge), face));
  EXPECT_FALSE(edge);
  // This point is the middle of the edge between the +x face and the top, where two face normals
  // would fit. The flag reports that, and the result is up.
  Vector3 n = SurfaceNormal(box, kYaw45 * Vector3{1, 1, 0}, Vector3::up, edge);
  EXPECT_TRUE(edge);
  EXPECT_TRUE(Near(n, Vector3::up));
}

}  // namespace
}  // namespace engine::physics
