/*
 * Drives the public Physics queries against real colliders in a World and checks which ones are
 * found, in what order and with what hit data. Tables run shapes one at a time at the origin, so
 * expected distances follow from simple sums. The next tests share a fixture of overlapping
 * colliders to check layer masks and trigger rules. The rest cover result order, short buffers,
 * disabled, moved or resized colliders, far-apart scenes and bad input. Worlds are made before any
 * collider or layer name, as both belong to the current world, and result order follows when
 * colliders were first enabled.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "Engine/Physics/LayerMask.h"
#include "PhysicsTestSupport.h"

namespace engine {
namespace {

using namespace physics_test;

// Turned this way, a box 2 wide points an upright edge along x, reaching sqrt(2) = 1.414 instead
// of 1.
const Quaternion kYaw45 = Quaternion::Euler(0, 45, 0);

// The colliders every shape case is run against; each is built alone at the origin.
enum class Target { Sphere, Box, TurnedBox, CapsuleY, CapsuleX, ScaledSphere };

// Needs a live World, because the builders create objects in it. The final return is reached only
// for a value outside the enum.
Collider* Build(Target t) {
  switch (t) {
    case Target::Sphere: return MakeSphere("Sphere", Vector3::zero, 1);
    case Target::Box: return MakeBox("Box", Vector3::zero, {2, 2, 2});
    case Target::TurnedBox: return MakeBox("TurnedBox", Vector3::zero, {2, 2, 2}, kYaw45);
    case Target::CapsuleY: return MakeCapsule("CapsuleY", Vector3::zero, 0.5f, 3);  // core y -1..1
    case Target::CapsuleX: return MakeCapsule("CapsuleX", Vector3::zero, 0.5f, 3, 0);
    case Target::ScaledSphere: {
      // One radius serves all axes. The largest scale, 3, gives 0.5 * 3 = 1.5, so the surface on z
      // is at 1.5 although z is scaled by 2 only.
      SphereCollider* s = MakeSphere("ScaledSphere", Vector3::zero, 0.5f);
      s->transform()->SetLocalScale({1, 3, 2});  // radius by the largest axis: 1.5
      return s;
    }
  }
  return nullptr;
}

// One row type serves both query shapes. The fields of the shape not in use are left empty or zero
// by the two helpers below.
struct OverlapCase {
  const char* label;
  Target target;
  bool box;  // query shape: a box (else a sphere)
  Vector3 center;
  Vector3 halfExtents;  // for boxes
  float radius;         // for spheres
  Quaternion orientation;
  bool expected;
};

OverlapCase Sphere(const char* label, Target t, Vector3 c, float r, bool expected) {
  return {label, t, false, c, {}, r, Quaternion::identity, expected};
}
// The orientation comes last so that the many unturned boxes can leave it out.
OverlapCase Box(const char* label, Target t, Vector3 c, Vector3 he, bool expected,
                Quaternion q = Quaternion::identity) {
  return {label, t, true, c, he, 0, q, expected};
}

TEST(PhysicsOverlapTable, EachColliderShapeAgainstSphereAndBoxQueries) {
  // Each component of a unit vector at 45 degrees in the xy plane. Scaling it by 0.51 puts a box
  // corner 0.51 from the cap's centre, just outside the radius of 0.5; scaling by 0.49 puts it
  // just inside.
  const float s = std::sqrt(0.5f);
  // Near misses are chosen by true distance, not by bounding boxes. A box centred at (1.2, 1.2)
  // has its corner at (0.7, 0.7), 0.99 from the origin and inside the unit sphere; at 1.3 the
  // corner is 1.13 away. The sphere at (1.5, 1.5) is 0.707 from the box corner, so radius 0.5
  // misses and 0.71 reaches. A radius of 0 tests a single point, and a point on the surface counts
  // as found.
  const OverlapCase cases[] = {
      Sphere("sphere touching sphere", Target::Sphere, {1.5f, 0, 0}, 0.5f, true),
      Sphere("sphere just clear of sphere", Target::Sphere, {1.51f, 0, 0}, 0.5f, false),
      Sphere("point at sphere centre", Target::Sphere, Vector3::zero, 0, true),
      Box("box face touching sphere", Target::Sphere, {1.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, true),
      Box("box corner near sphere", Target::Sphere, {1.2f, 1.2f, 0}, {0.5f, 0.5f, 0.5f}, true),
      Box("box corner clear of sphere", Target::Sphere, {1.3f, 1.3f, 0}, {0.5f, 0.5f, 0.5f}, false),
      Sphere("point on box face", Target::Box, {1, 0, 0}, 0, true),
      Sphere("point on box edge", Target::Box, {1, 1, 0}, 0, true),
      Sphere("point just off box face", Target::Box, {1.001f, 0, 0}, 0, false),
      Sphere("sphere touching box face", Target::Box, {0, -1.5f, 0}, 0.5f, true),
      Sphere("sphere short of box corner", Target::Box, {1.5f, 1.5f, 0}, 0.5f, false),
      Sphere("sphere reaching box corner", Target::Box, {1.5f, 1.5f, 0}, 0.71f, true),
      Box("box face to box face", Target::Box, {2, 0, 0}, {1, 1, 1}, true),
      Box("box just clear of box", Target::Box, {2.01f, 0, 0}, {1, 1, 1}, false),
      Box("turned query clear of box", Target::Box, {2.2f, 0, 0}, {0.5f, 0.5f, 0.5f}, false, kYaw45),
      Box("turned query corner inside box", Target::Box, {1.6f, 0, 0}, {0.5f, 0.5f, 0.5f}, true, kYaw45),
      Sphere("point on turned box face", Target::TurnedBox, kYaw45 * Vector3{1, 0, 0}, 0, true),
      Sphere("point just off turned box face", Target::TurnedBox, kYaw45 * Vector3{1.01f, 0, 0}, 0, false),
      Sphere("point inside turned box corner", Target::TurnedBox, {1.4f, 0, 0}, 0, true),
      Sphere("point past turned box corner", Target::TurnedBox, {1.42f, 0, 0}, 0, false),
      Box("axis box edge against turned box corner", Target::TurnedBox, {1.9f, 0, 0}, {0.5f, 0.5f, 0.5f}, true),
      Box("axis box clear of turned box corner", Target::TurnedBox, {1.92f, 0, 0}, {0.5f, 0.5f, 0.5f}, false),
      Sphere("point on capsule side", Target::CapsuleY, {0.5f, 1, 0}, 0, true),
      Sphere("point on capsule pole", Target::CapsuleY, {0, 1.5f, 0}, 0, true),
      Sphere("point past capsule pole", Target::CapsuleY, {0, 1.51f, 0}, 0, false),
      Sphere("point beside capsule cap", Target::CapsuleY, {0.5f, 1.4f, 0}, 0, false),
      Sphere("sphere touching capsule side", Target::CapsuleY, {0, 0, -1}, 0.5f, true),
      Box("box face touching capsule side", Target::CapsuleY, {1, 0, 0}, {0.5f, 0.5f, 0.5f}, true),
      Box("box clear of capsule side", Target::CapsuleY, {1.01f, 0, 0}, {0.5f, 0.5f, 0.5f}, false),
      Box("box over capsule pole", Target::CapsuleY, {0, 2, 0}, {0.5f, 0.5f, 0.5f}, true),
      // Box corners on the diagonal above the cap's centre (0, 1, 0), just outside and just inside it.
      Box("box corner clear of capsule cap", Target::CapsuleY, {0.51f * s + 0.5f, 1 + 0.51f * s + 0.5f, 0},
          {0.5f, 0.5f, 0.5f}, false),
      Box("box corner inside capsule cap", Target::CapsuleY, {0.49f * s + 0.5f, 1 + 0.49f * s + 0.5f, 0},
          {0.5f, 0.5f, 0.5f}, true),
      Sphere("point at the end of an x capsule", Target::CapsuleX, {1.5f, 0, 0}, 0, true),
      Sphere("point above an x capsule", Target::CapsuleX, {0, 0.5f, 0}, 0, true),
      Sphere("point clear above an x capsule", Target::CapsuleX, {0, 0.6f, 0}, 0, false),
      Sphere("point at scaled sphere surface", Target::ScaledSphere, {0, 0, 1.5f}, 0, true),
      Sphere("point past scaled sphere surface", Target::ScaledSphere, {1.6f, 0, 0}, 0, false),
  };
  for (const OverlapCase& c : cases) {
    // A new world for each row removes the collider of the row before, so at most one can be
    // found.
    World world;
    Collider* target = Build(c.target);
    std::vector<Collider*> found = c.box ? Physics::OverlapBox(c.center, c.halfExtents, c.orientation)
                                         : Physics::OverlapSphere(c.center, c.radius);
    EXPECT_EQ(found.size() == 1 && found[0] == target, c.expected) << c.label;
    // The yes-or-no form must give the same answer as the list for the same sphere.
    if (!c.box) {
      EXPECT_EQ(Physics::CheckSphere(c.center, c.radius), c.expected) << c.label;
    }
  }
}

// Distance, point and normal are compared only when a hit is expected, so rows that miss leave
// them zero or empty.
struct RayCase {
  const char* label;
  Target target;
  Vector3 origin;
  Vector3 direction;
  float maxDistance;
  float castRadius;  // 0: a ray
  bool hits;
  float distance;
  Vector3 point;
  Vector3 normal;
};

TEST(PhysicsRayTable, RaysAndSphereCastsAgainstEachShape) {
  const float inf = Physics::Infinity;
  // A ball of radius 0.5 passing 0.2 above the box's top edge touches that edge when its centre is
  // sqrt(0.25 - 0.04) = 0.458 short of it. That gives a travel of 5 - 1 - 0.458 = 3.542 and a
  // slanted normal.
  const float edgeDx = std::sqrt(0.25f - 0.04f);
  // Distance is in world units even for a direction 10 long. For a sphere cast it is how far the
  // centre moves: from -5 to -1.5 is 3.5, while the point lies on the target at -1. A start inside
  // a shape gives no hit, but a start on a box face heading inwards hits at distance 0. The
  // capsule cap row meets the cap 0.3 above its centre, so 0.4 to the left, which gives 4.6 and
  // the normal (-0.8, 0.6, 0).
  const RayCase cases[] = {
      {"ray at sphere", Target::Sphere, {-5, 0, 0}, {1, 0, 0}, inf, 0, true, 4, {-1, 0, 0}, {-1, 0, 0}},
      {"ray grazing sphere top", Target::Sphere, {-5, 1, 0}, {1, 0, 0}, inf, 0, true, 5, {0, 1, 0}, {0, 1, 0}},
      {"ray above sphere", Target::Sphere, {-5, 1.01f, 0}, {1, 0, 0}, inf, 0, false, 0, {}, {}},
      {"ray from inside sphere", Target::Sphere, Vector3::zero, {1, 0, 0}, inf, 0, false, 0, {}, {}},
      {"ray stopping short of sphere", Target::Sphere, {-5, 0, 0}, {1, 0, 0}, 3.99f, 0, false, 0, {}, {}},
      {"ray reaching sphere exactly", Target::Sphere, {-5, 0, 0}, {1, 0, 0}, 4, 0, true, 4, {-1, 0, 0}, {-1, 0, 0}},
      {"unnormalised direction", Target::Sphere, {0, 0, -5}, {0, 0, 10}, inf, 0, true, 4, {0, 0, -1}, {0, 0, -1}},
      {"ray at box face", Target::Box, {-5, 0, 0}, {1, 0, 0}, inf, 0, true, 4, {-1, 0, 0}, {-1, 0, 0}},
      {"ray down on box top", Target::Box, {0.3f, 5, 0.3f}, {0, -1, 0}, inf, 0, true, 4, {0.3f, 1, 0.3f}, {0, 1, 0}},
      {"ray along box top face", Target::Box, {-5, 1, 0}, {1, 0, 0}, inf, 0, true, 4, {-1, 1, 0}, {-1, 0, 0}},
      {"ray from box face inwards", Target::Box, {-1, 0, 0}, {1, 0, 0}, inf, 0, true, 0, {-1, 0, 0}, {-1, 0, 0}},
      {"ray from box face outwards", Target::Box, {1, 0, 0}, {1, 0, 0}, inf, 0, false, 0, {}, {}},
      {"ray from inside box", Target::Box, {0.5f, 0, 0}, {1, 0, 0}, inf, 0, false, 0, {}, {}},
      {"ray at turned box face", Target::TurnedBox, kYaw45 * Vector3{-5, 0, 0}, kYaw45 * Vector3{1, 0, 0}, inf, 0,
       true, 4, kYaw45 * Vector3{-1, 0, 0}, kYaw45 * Vector3{-1, 0, 0}},
      {"ray at capsule side", Target::CapsuleY, {-5, 0, 0}, {1, 0, 0}, inf, 0, true, 4.5f, {-0.5f, 0, 0}, {-1, 0, 0}},
      {"ray down on capsule pole", Target::CapsuleY, {0, 5, 0}, {0, -1, 0}, inf, 0, true, 3.5f, {0, 1.5f, 0}, {0, 1, 0}},
      {"ray at capsule cap", Target::CapsuleY, {-5, 1.3f, 0}, {1, 0, 0}, inf, 0, true, 4.6f, {-0.4f, 1.3f, 0},
       {-0.8f, 0.6f, 0}},
      {"ray from inside capsule", Target::CapsuleY, {0, 0.5f, 0}, {0, 1, 0}, inf, 0, false, 0, {}, {}},
      {"ray at x capsule end", Target::CapsuleX, {-5, 0, 0}, {1, 0, 0}, inf, 0, true, 3.5f, {-1.5f, 0, 0}, {-1, 0, 0}},
      {"ray at scaled sphere", Target::ScaledSphere, {0, 0, 5}, {0, 0, -1}, inf, 0, true, 3.5f, {0, 0, 1.5f}, {0, 0, 1}},
      {"sphere cast at sphere", Target::Sphere, {-5, 0, 0}, {1, 0, 0}, inf, 0.5f, true, 3.5f, {-1, 0, 0}, {-1, 0, 0}},
      {"sphere cast at box face", Target::Box, {-5, 0.2f, 0}, {1, 0, 0}, inf, 0.5f, true, 3.5f, {-1, 0.2f, 0},
       {-1, 0, 0}},
      {"sphere cast over box edge", Target::Box, {-5, 1.2f, 0}, {1, 0, 0}, inf, 0.5f, true, 5 - 1 - edgeDx,
       {-1, 1, 0}, Vector3{-edgeDx, 0.2f, 0} / 0.5f},
      {"sphere cast clear over box", Target::Box, {-5, 1.51f, 0}, {1, 0, 0}, inf, 0.5f, false, 0, {}, {}},
      {"sphere cast at capsule side", Target::CapsuleY, {0, 0, -5}, {0, 0, 1}, inf, 0.5f, true, 4, {0, 0, -0.5f},
       {0, 0, -1}},
      {"sphere cast starting in contact", Target::Sphere, {-1.2f, 0, 0}, {1, 0, 0}, inf, 0.5f, false, 0, {}, {}},
      {"sphere cast too short", Target::Sphere, {-5, 0, 0}, {1, 0, 0}, 3.4f, 0.5f, false, 0, {}, {}},
  };
  for (const RayCase& c : cases) {
    World world;
    Collider* target = Build(c.target);
    RaycastHit hit;
    bool got = c.castRadius > 0 ? Physics::SphereCast(c.origin, c.castRadius, c.direction, hit, c.maxDistance)
                                : Physics::Raycast(c.origin, c.direction, hit, c.maxDistance);
    // An assert rather than an expect: with the wrong outcome, the checks below would compare
    // meaningless hit data. It ends the whole test, so later rows do not run.
    ASSERT_EQ(got, c.hits) << c.label;
    if (!got) continue;
    EXPECT_EQ(hit.collider.Get(), target) << c.label;
    EXPECT_EQ(hit.transform(), target->transform()) << c.label;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.label;
    EXPECT_TRUE(Near(hit.point, c.point)) << c.label;
    EXPECT_TRUE(Near(hit.normal, c.normal)) << c.label;
  }
}

TEST(PhysicsRayTable, RayIntoTurnedBoxCornerHitsAtTheCorner) {
  World world;
  MakeBox("TurnedBox", Vector3::zero, {2, 2, 2}, kYaw45);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, Vector3::right, hit));
  // Only the distance is checked, 5 - 1.414 = 3.586. Two faces meet at that edge and either normal
  // would be a fair answer.
  EXPECT_NEAR(hit.distance, 5 - std::sqrt(2.0f), 1e-4f);
}

// ---- masks and triggers ---------------------------------------------------------------------------

class PhysicsFilterTest : public ::testing::Test {
 protected:
  // The four colliders all contain the origin, so a small query there touches them all and only
  // the filters decide the result. Their creation order here is the order the expected lists use,
  // so moving a line changes those lists.
  void SetUp() override {
    LayerMask::SetLayerName(8, "Enemy");
    plain = MakeSphere("Plain", Vector3::zero, 1);
    enemy = MakeSphere("Enemy", {0.5f, 0, 0}, 1);
    enemy->gameObject()->SetLayer(8);
    zone = MakeBox("Zone", Vector3::zero, {3, 3, 3});
    zone->SetIsTrigger(true);
    hidden = MakeSphere("IgnoreRaycast", {-0.5f, 0, 0}, 1);
    // Layer 2 is the built-in "Ignore Raycast" layer, which DefaultRaycastLayers leaves out.
    hidden->gameObject()->SetLayer(2);
  }
  // As a member it is built before SetUp runs, which the layer name and the colliders need. Each
  // test gets its own fixture and so its own world.
  World world;
  Collider* plain = nullptr;
  Collider* enemy = nullptr;
  Collider* zone = nullptr;
  Collider* hidden = nullptr;
};

TEST_F(PhysicsFilterTest, OverlapFiltersByMaskAndTriggerInteraction) {
  using Q = QueryTriggerInteraction;
  struct Case {
    const char* label;
    int mask;
    Q qti;
    // The global setting for the row. It matters with UseGlobal; Ignore and Collide override it.
    bool hitTriggers;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"everything", Physics::AllLayers, Q::UseGlobal, true, {"Plain", "Enemy", "Zone", "IgnoreRaycast"}},
      {"enemy layer by name", LayerMask::GetMask({"Enemy"}), Q::UseGlobal, true, {"Enemy"}},
      {"default and enemy", LayerMask::GetMask({"Default", "Enemy"}), Q::UseGlobal, true, {"Plain", "Enemy", "Zone"}},
      {"no layers", 0, Q::Collide, true, {}},
      {"triggers ignored", Physics::AllLayers, Q::Ignore, true, {"Plain", "Enemy", "IgnoreRaycast"}},
      {"global says no triggers", Physics::AllLayers, Q::UseGlobal, false, {"Plain", "Enemy", "IgnoreRaycast"}},
      {"collide overrides global", Physics::AllLayers, Q::Collide, false, {"Plain", "Enemy", "Zone", "IgnoreRaycast"}},
      {"default raycast layers", Physics::DefaultRaycastLayers, Q::UseGlobal, true, {"Plain", "Enemy", "Zone"}},
  };
  for (const Case& c : cases) {
    // Set for every row, so a row that turns triggers off does not affect the next one.
    Physics::SetQueriesHitTriggers(c.hitTriggers);
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 0.1f, c.mask, c.qti)), c.expected) << c.label;
    // Sphere and box queries must filter alike, so both are held to the same list.
    EXPECT_EQ(Names(Physics::OverlapBox(Vector3::zero, {0.1f, 0.1f, 0.1f}, Quaternion::identity, c.mask, c.qti)),
              c.expected)
        << c.label;
  }
}

TEST_F(PhysicsFilterTest, RaysFilterByMaskAndTriggerInteraction) {
  // From far left along +x the zone's face comes first (x = -1.5), then the spheres' surfaces.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, Vector3::right, hit));
  // The zone's face and the ignore-raycast sphere are both met at x = -1.5. The zone wins the tie
  // because it was registered first.
  EXPECT_EQ(hit.collider->name(), "Zone");
  ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, Vector3::right, hit, Physics::Infinity, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore));
  // With the trigger and layer 2 ruled out, the nearest surface left is Plain's at x = -1.
  EXPECT_EQ(hit.collider->name(), "Plain") << "the ignore-raycast sphere is not in the default mask";
  ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, Vector3::right, hit, Physics::Infinity, Physics::AllLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->name(), "IgnoreRaycast");
  ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, Vector3::right, hit, Physics::Infinity, LayerMask::GetMask({"Enemy"})));
  EXPECT_EQ(hit.collider->name(), "Enemy");
  // An empty mask matches no layer, so the ray passes through everything.
  EXPECT_FALSE(Physics::Raycast({-10, 0, 0}, Vector3::right, Physics::Infinity, 0));
}

TEST_F(PhysicsFilterTest, RayFormsTakeTheSameLimitsMasksAndTriggerRules) {
  using Q = QueryTriggerInteraction;
  const float inf = Physics::Infinity;
  struct Case {
    const char* label;
    Ray ray;
    float maxDistance;
    int mask;
    Q qti;
    std::vector<std::string> all;  // RaycastAll, nearest first
    // Distance to the first name in the list, not used when the list is empty. In the downward row
    // the zone's top at y = 1.5 is 8.5 below the start, Enemy's top at y = 1 is 9 below, and
    // Plain, met off centre at y = 0.866, comes last at 9.134.
    float nearestDistance;
  };
  // From the left the zone's face and the ignore-raycast sphere meet the ray at 8.5 (the zone was
  // registered first), the plain sphere at 9, the enemy at 9.5.
  const Case cases[] = {
      {"defaults", Ray({-10, 0, 0}, {5, 0, 0}), inf, Physics::DefaultRaycastLayers, Q::UseGlobal,
       {"Zone", "Plain", "Enemy"}, 8.5f},
      {"every layer, triggers ignored", Ray({-10, 0, 0}, Vector3::right), inf, Physics::AllLayers, Q::Ignore,
       {"IgnoreRaycast", "Plain", "Enemy"}, 8.5f},
      {"enemy layer only", Ray({-10, 0, 0}, Vector3::right), inf, LayerMask::GetMask({"Enemy"}), Q::UseGlobal,
       {"Enemy"}, 9.5f},
      {"reaching the plain sphere exactly", Ray({-10, 0, 0}, Vector3::right), 9, Physics::DefaultRaycastLayers,
       Q::UseGlobal, {"Zone", "Plain"}, 8.5f},
      {"stopping short of everything", Ray({-10, 0, 0}, Vector3::right), 8.4f, Physics::AllLayers, Q::Collide, {}, 0},
      {"straight down", Ray({0.5f, 10, 0}, Vector3::down), inf, Physics::DefaultRaycastLayers, Q::UseGlobal,
       {"Zone", "Enemy", "Plain"}, 8.5f},
      {"zero direction", Ray({-10, 0, 0}, Vector3::zero), inf, Physics::AllLayers, Q::Collide, {}, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (const RaycastHit& h : Physics::RaycastAll(c.ray, c.maxDistance, c.mask, c.qti))
      names.push_back(h.collider->name());
    EXPECT_EQ(names, c.all) << c.label;
    RaycastHit hit;
    // The single-hit form must hit exactly when the full list has entries, and then return that
    // list's first one.
    ASSERT_EQ(Physics::Raycast(c.ray, hit, c.maxDistance, c.mask, c.qti), !c.all.empty()) << c.label;
    if (c.all.empty()) continue;
    EXPECT_EQ(hit.collider->name(), c.all.front()) << c.label;
    EXPECT_NEAR(hit.distance, c.nearestDistance, 1e-4f) << c.label;
    // The first row passes a direction 5 long, so this also needs GetPoint to measure in world
    // units: 8.5 along from x = -10 is -1.5.
    EXPECT_TRUE(Near(hit.point, c.ray.GetPoint(c.nearestDistance))) << c.label;
  }
}

TEST(PhysicsLayerMask, NamesAndMasks) {
  World world;
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  // An unknown name gives -1, which is not a valid layer number, so a caller must test for it
  // before using it as a shift.
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
  LayerMask::SetLayerName(9, "Enemy");
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);
  EXPECT_EQ(LayerMask::LayerToName(9), "Enemy");
  // A layer without a name and a number out of range both give an empty string.
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  EXPECT_EQ(LayerMask::GetMask({"Default", "Enemy"}).value, 1 | 1 << 9);
  LayerMask::SetLayerName(31, "Top");
  LayerMask top = LayerMask::GetMask({"Top"});
  EXPECT_TRUE(top.Contains(31));
  EXPECT_FALSE(top.Contains(30));
  EXPECT_LT(top.value, 0) << "bit 31 is the sign bit of the 32-bit mask";

  LogCapture log;
  // An unknown name is skipped with a warning and the remaining names still count, so a typing
  // mistake narrows the mask instead of failing the call.
  EXPECT_EQ(LayerMask::GetMask({"Enemy", "Nope"}).value, 1 << 9);
  EXPECT_TRUE(log.Contains(LogType::Warning, "LayerMask.GetMask: no layer is named 'Nope'"));
  // Layers are bits of a 32-bit mask, so 31 is the last one. A larger number is logged as an error
  // rather than thrown.
  LayerMask::SetLayerName(32, "Bad");
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "between 0 and 31"));
}

TEST(PhysicsLayerMask, NamesBelongToTheWorld) {
  {
    World world;
    LayerMask::SetLayerName(9, "Enemy");
  }
  // The name was given in a world that is now gone and must not carry over.
  World fresh;
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
}

// The smallest type with a declared mask field, so that SetField can reach a LayerMask the way
// content does.
struct MaskHolder {
  LayerMask mask;
  template <class V>
  void Fields(V& v) {
    v("mask", mask);
  }
};

TEST(PhysicsLayerMask, ReadsAsANumber) {
  MaskHolder holder;
  // 768 is 256 + 512, the bits of layers 8 and 9. Content must give the number, as a layer name in
  // quotes is refused.
  ASSERT_TRUE(SetField(holder, "mask", "768").Ok());
  EXPECT_EQ(holder.mask.value, 768);
  EXPECT_FALSE(SetField(holder, "mask", "\"Enemy\"").Ok());
}

// ---- order of results ---------------------------------------------------------------------------

TEST(PhysicsQueryOrder, OverlapsComeInTheOrderCollidersWereFirstEnabled) {
  World world;
  // Made first but enabled last.
  GameObject* late = GameObject::Create("Late");
  // While the object is inactive its collider is not registered, so Late gets its place only when
  // switched on, after C.
  late->SetActive(false);
  late->AddComponent<SphereCollider>();
  MakeSphere("A", {0.1f, 0, 0}, 1);
  SphereCollider* b = MakeSphere("B", {-0.1f, 0, 0}, 1);
  MakeSphere("C", {0, 0.1f, 0}, 1);
  late->SetActive(true);
  EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 0.5f)), (std::vector<std::string>{"A", "B", "C", "Late"}));

  // Disabled and enabled again, B keeps its place.
  b->SetEnabled(false);
  EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 0.5f)), (std::vector<std::string>{"A", "C", "Late"}));
  b->SetEnabled(true);
  // B returns between A and C, not at the end. Results therefore stay in the same order when a
  // collider is switched off and on during play.
  EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 0.5f)), (std::vector<std::string>{"A", "B", "C", "Late"}));
}

TEST(PhysicsQueryOrder, EqualDistancesGoInRegistrationOrder) {
  World world;
  GameObject* first = GameObject::Create("First");
  // Inactive until the others exist, so First registers after its Twin although it was created
  // before it.
  first->SetActive(false);
  first->AddComponent<BoxCollider>();  // unit box at x = 3: face at 2.5
  first->transform()->SetPosition({3, 0, 0});
  BoxCollider* near = MakeBox("Near", {1.5f, 0, 0}, {1, 1, 1});  // face at 1
  MakeBox("Twin", {3, 0.2f, 0}, {1, 1, 1});                       // face at 2.5, registered before First
  MakeSphere("Round", {3, -0.3f, 0}, 0.5f);                        // met at x = 2.6
  first->SetActive(true);
  MakeSphere("Far", {10, 0, 0}, 0.5f);

  // From x = -2 the distances are 3 for Near, 4.5 for both Twin and First, 4.6 for Round and 11.5
  // for Far. Round shows that distance is sorted before registration order: it was registered
  // before First but comes after it.
  std::vector<RaycastHit> all = Physics::RaycastAll({-2, 0, 0}, Vector3::right);
  std::vector<std::string> names;
  for (const RaycastHit& h : all) names.push_back(h.collider->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Near", "Twin", "First", "Round", "Far"}));
  EXPECT_FLOAT_EQ(all[1].distance, 4.5f);
  EXPECT_FLOAT_EQ(all[2].distance, 4.5f);

  RaycastHit nearest;
  ASSERT_TRUE(Physics::Raycast({-2, 0, 0}, Vector3::right, nearest));
  EXPECT_EQ(nearest.collider->name(), "Near");
  // With the nearest one out of the way, the tie goes to the earlier registration.
  near->SetEnabled(false);
  // Twin and First are now equally near, so the single hit must use the same tie rule as the full
  // list.
  ASSERT_TRUE(Physics::Raycast({-2, 0, 0}, Vector3::right, nearest));
  EXPECT_EQ(nearest.collider->name(), "Twin");
}

TEST(PhysicsQueryOrder, ShortBuffersGetTheFirstResultsAndNothingPastTheirEnd) {
  World world;
  for (int i = 0; i < 5; ++i) MakeSphere("S" + std::to_string(i), {static_cast<float>(i) * 2, 0, 0}, 0.5f);
  Collider* const marker = MakeSphere("Elsewhere", {0, 50, 0}, 0.5f);  // never among the results

  std::array<Collider*, 5> buffer{};
  // A known collider in every slot reveals writes past the end of the span; null slots could not
  // be told from slots that were never written.
  buffer.fill(marker);
  // The radius of 10 reaches all five spheres but the span holds three. The return value is the
  // number written, not the number that would have fitted a larger buffer.
  int n = Physics::OverlapSphereNonAlloc({4, 0, 0}, 10, std::span<Collider*>(buffer.data(), 3));
  ASSERT_EQ(n, 3);
  EXPECT_EQ(Names({buffer[0], buffer[1], buffer[2]}), (std::vector<std::string>{"S0", "S1", "S2"}));
  EXPECT_EQ(buffer[3], marker);
  EXPECT_EQ(buffer[4], marker);

  buffer.fill(marker);
  n = Physics::OverlapBoxNonAlloc({4, 0, 0}, {10, 1, 1}, std::span<Collider*>(buffer.data(), 2));
  ASSERT_EQ(n, 2);
  EXPECT_EQ(buffer[2], marker);

  // An empty span is valid input and gives 0.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({4, 0, 0}, 10, std::span<Collider*>()), 0);

  std::array<RaycastHit, 4> hits{};
  // No real hit has a negative distance, so -1 marks the slots that must stay as they are.
  hits[2].distance = -1;
  hits[3].distance = -1;
  // Rays fill a short buffer with the nearest hits, not the first registered. Going left from x =
  // 9 the ray meets S4 at 8.5 and S3 at 6.5.
  n = Physics::RaycastNonAlloc({9, 0, 0}, Vector3::left, std::span<RaycastHit>(hits.data(), 2));
  ASSERT_EQ(n, 2);
  EXPECT_EQ(hits[0].collider->name(), "S4");
  EXPECT_EQ(hits[1].collider->name(), "S3");
  EXPECT_EQ(hits[2].distance, -1);
  EXPECT_EQ(hits[3].distance, -1);
}

// ---- what takes part --------------------------------------------------------------------------

TEST(PhysicsColliderState, DisabledOrInactiveCollidersContainNothing) {
  World world;
  SphereCollider* s = MakeSphere("S", {1, 2, 3}, 1);
  EXPECT_TRUE(s->bounds().Contains({1, 2, 3}));
  EXPECT_TRUE(Near(s->bounds().size(), {2, 2, 2}));
  // The query point is straight along +z from the centre, so the nearest surface point is one
  // radius away, at z = 3 + 1.
  EXPECT_TRUE(Near(s->ClosestPoint({1, 2, 10}), {1, 2, 4}));
  EXPECT_TRUE(Near(s->ClosestPoint({1, 2.5f, 3}), {1, 2.5f, 3})) << "inside: the point itself";

  // Switching off the component and switching off its object must look the same to queries, bounds
  // and ClosestPoint.
  for (int variant = 0; variant < 2; ++variant) {
    if (variant == 0) s->SetEnabled(false);
    else s->gameObject()->SetActive(false);
    EXPECT_TRUE(Physics::OverlapSphere({1, 2, 3}, 5).empty());
    EXPECT_FALSE(Physics::Raycast({1, 2, -5}, Vector3::forward));
    EXPECT_FALSE(s->bounds().Contains({1, 2, 3}));
    EXPECT_FALSE(s->bounds().Contains(Vector3::zero));
    // Inactive bounds must be truly empty. A zero-sized box at the centre would still meet this
    // large one.
    EXPECT_FALSE(s->bounds().Intersects(Bounds({1, 2, 3}, {10, 10, 10})));
    Vector3 p = s->ClosestPoint({1, 2, 3});
    // With no valid answer, ClosestPoint gives somewhere very far off, so code that compares
    // distances does not take the collider for a near one.
    EXPECT_GT(Vector3::Distance(p, {1, 2, 3}), 1e6f) << "no point of a disabled collider is near";
    if (variant == 0) s->SetEnabled(true);
    else s->gameObject()->SetActive(true);
    // Back on, the collider must be found again, which also restores the starting state for the
    // second variant.
    EXPECT_EQ(Physics::OverlapSphere({1, 2, 3}, 0.1f).size(), 1u);
  }
  Object::DestroyImmediate(s->gameObject());
  EXPECT_TRUE(Physics::OverlapSphere({1, 2, 3}, 5).empty());
  // Destroying the object must remove its collider from the physics world's count as well as from
  // results.
  EXPECT_EQ(Physics::world().colliderCount(), 0);
}

TEST(PhysicsColliderState, BoxBoundsFollowRotationAndScale) {
  World world;
  BoxCollider* box = MakeBox("B", {0, 1, 0}, {2, 2, 2}, kYaw45);
  box->SetCenter({0, 1, 0});
  box->transform()->SetLocalScale({1, 2, 1});
  Bounds b = box->bounds();
  // The collider's centre is scaled with the object: 1 * 2 above the position at y = 1 gives 3.
  // The 45 degree turn widens x and z from 1 to sqrt(2), and the scale doubles the half height to
  // 2.
  EXPECT_TRUE(Near(b.center, {0, 3, 0}));
  EXPECT_TRUE(Near(b.extents, {std::sqrt(2.0f), 2, std::sqrt(2.0f)}));
  // The top is at 3 + 2 = 5, so a point at 4.9 is inside only if the scale was applied to both
  // centre and size.
  EXPECT_EQ(Physics::OverlapSphere({0, 4.9f, 0}, 0).size(), 1u);
  EXPECT_EQ(box->ClosestPoint({0, 10, 0}).y, 5);
}

TEST(PhysicsColliderState, ChildCollidersMoveWithTheirParent) {
  World world;
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", parent->transform());
  child->transform()->SetLocalPosition({0, 0, 2});
  child->AddComponent<SphereCollider>();
  // The parent's quarter turn swings the child's local (0, 0, 2) to world +x, so it ends at (12,
  // 0, 0). Nothing on the child itself changed.
  parent->transform()->SetPositionAndRotation({10, 0, 0}, Quaternion::Euler(0, 90, 0));
  std::vector<Collider*> found = Physics::OverlapSphere({12, 0, 0}, 0.1f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->name(), "Child");
}

TEST(PhysicsColliderState, ShapeChangesAreSeenByTheNextQuery) {
  World world;
  SphereCollider* s = MakeSphere("S", Vector3::zero, 1);
  EXPECT_TRUE(Physics::OverlapSphere({3, 0, 0}, 0).empty());
  // At radius 1 the point (3, 0, 0) is outside; at 3 it lies exactly on the surface and is found
  // without a step in between.
  s->SetRadius(3);
  EXPECT_EQ(Physics::OverlapSphere({3, 0, 0}, 0).size(), 1u);
  s->SetIsTrigger(true);
  EXPECT_TRUE(Physics::OverlapSphere({3, 0, 0}, 0, Physics::AllLayers, QueryTriggerInteraction::Ignore).empty());
  s->gameObject()->SetLayer(9);
  // The mask 1 covers layer 0 alone, so a collider moved to layer 9 drops out.
  EXPECT_TRUE(Physics::OverlapSphere({3, 0, 0}, 0, 1).empty());
}

TEST(PhysicsColliderState, DeclaredFieldsSetBeforeEnablingShapeTheCollider) {
  World world;
  GameObject* go = GameObject::Create("Loaded");
  // Fields go in while the object is inactive, as they do when content is loaded; the shape must
  // be right once it is switched on.
  go->SetActive(false);
  auto* capsule = go->AddComponent<CapsuleCollider>();
  ASSERT_TRUE(SetField(*capsule, "radius", "0.25").Ok());
  ASSERT_TRUE(SetField(*capsule, "height", "4").Ok());
  ASSERT_TRUE(SetField(*capsule, "direction", "2").Ok());
  ASSERT_TRUE(SetField(*capsule, "center", "[0, 1, 0]").Ok());
  ASSERT_TRUE(SetField(*capsule, "isTrigger", "true").Ok());
  go->SetActive(true);
  // Direction 2 lays the capsule along z. Half of the height of 4 puts its end at z = 2, lifted to
  // y = 1 by the centre, so 2.01 is just past it.
  EXPECT_EQ(Physics::OverlapSphere({0, 1, 2}, 0).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({0, 1, 2.01f}, 0).empty());
  EXPECT_TRUE(Physics::OverlapSphere({0, 1, 0}, 0, Physics::AllLayers, QueryTriggerInteraction::Ignore).empty());
}

TEST(PhysicsColliderState, MovedTransformsAreSeenAtOnceUnlessAutoSyncIsOff) {
  World world;
  SphereCollider* s = MakeSphere("S", Vector3::zero, 0.5f);
  s->transform()->SetPosition({20, 0, 20});
  // No step or explicit sync comes between the move and the query: by default the query picks up
  // moved transforms itself.
  EXPECT_EQ(Physics::OverlapSphere({20, 0, 20}, 0.1f).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero, 0.1f).empty());

  Physics::SetAutoSyncTransforms(false);
  s->transform()->SetPosition({-30, 0, 5});
  // With auto sync off, queries answer from the last synced position until SyncTransforms or a
  // fixed step runs.
  EXPECT_EQ(Physics::OverlapSphere({20, 0, 20}, 0.1f).size(), 1u) << "stale until synced";
  Physics::SyncTransforms();
  EXPECT_EQ(Physics::OverlapSphere({-30, 0, 5}, 0.1f).size(), 1u);
  s->transform()->SetPosition({0, 0, 0});
  world.Tick(0.02f);  // a fixed step syncs
  EXPECT_EQ(Physics::OverlapSphere(Vector3::zero, 0.1f).size(), 1u);
}

// ---- the broad phase ------------------------------------------------------------------------------

TEST(PhysicsBroadPhase, FindsCollidersAcrossCellsNegativeCoordinatesAndHugeOnes) {
  World world;
  // The ground is far larger than the other colliders and its top is at y = 0. It must be found
  // near any of them without being listed twice.
  MakeBox("Ground", {0, -0.5f, 0}, {1000, 1, 1000});
  MakeSphere("FarEast", {100, 1, 0}, 0.5f);
  MakeSphere("Near", {20, 1, 0}, 0.5f);
  MakeSphere("West", {-37.5f, 1, -61}, 0.5f);
  MakeBox("Spanning", {-4, 1, 4}, {9, 1, 1});  // over several cells

  EXPECT_EQ(Names(Physics::OverlapSphere({-37.5f, 1, -61}, 0.1f)), (std::vector<std::string>{"West"}));
  // Spanning covers x from -8.5 to 0.5, so this point lies near its far end, in negative
  // coordinates. It must come back once, not once per cell.
  EXPECT_EQ(Names(Physics::OverlapSphere({-8, 1, 4}, 0.1f)), (std::vector<std::string>{"Spanning"}));
  // The sphere reaches from y = -0.05 to 0.55, so it touches the ground's top at 0 and Spanning's
  // underside at 0.5.
  EXPECT_EQ(Names(Physics::OverlapSphere({-8, 0.25f, 4}, 0.3f)), (std::vector<std::string>{"Ground", "Spanning"}));

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::right, hit));
  EXPECT_EQ(hit.collider->name(), "Near");
  // Near's surface is at 20 - 0.5. Spanning is not in the way, as its z range of 3.5 to 4.5 misses
  // the ray at z = 0.
  EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
  ASSERT_TRUE(Physics::Raycast({200, 1, 0}, Vector3::left, hit));
  EXPECT_EQ(hit.collider->name(), "FarEast");
  // A slanted ray that crosses cells on both axes. The direction (30, 0, 40) is 50 long and ends
  // at West's centre, so the surface is met at 50 - 0.5 = 49.5.
  ASSERT_TRUE(Physics::Raycast({-37.5f - 30, 1, -61 - 40}, {30, 0, 40}, hit));
  EXPECT_EQ(hit.collider->name(), "West");
  EXPECT_NEAR(hit.distance, 49.5f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({5, 30, 5}, Vector3::down, hit));
  EXPECT_EQ(hit.collider->name(), "Ground");
  // From x = -100 the hits are at 119.5 and 199.5. No limit or a limit of 200 takes both, 150
  // takes one and 119 takes none; the search along the ray must neither stop early nor run past
  // the limit.
  EXPECT_EQ(Physics::RaycastAll({-100, 1, 0}, Vector3::right).size(), 2u);
  EXPECT_EQ(Physics::RaycastAll({-100, 1, 0}, Vector3::right, 200).size(), 2u);
  EXPECT_EQ(Physics::RaycastAll({-100, 1, 0}, Vector3::right, 150).size(), 1u);
  EXPECT_EQ(Physics::RaycastAll({-100, 1, 0}, Vector3::right, 119).size(), 0u);
}

// ---- bad input ------------------------------------------------------------------------------------

TEST(PhysicsBadInput, IsLoggedOrRejectedWithoutResults) {
  World world;
  MakeSphere("S", Vector3::zero, 1);
  LogCapture log;
  // A negative size is logged under the name of the call and gives an empty result, so the caller
  // carries on.
  EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero, -1).empty());
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "Physics.OverlapSphere"));
  EXPECT_TRUE(Physics::OverlapBox(Vector3::zero, {1, -1, 1}).empty());
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "Physics.OverlapBox"));
  // NaN compares false with everything, so range checks alone could let it through; it has to be
  // rejected on its own.
  EXPECT_FALSE(Physics::Raycast({NAN, 0, 0}, Vector3::right));
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "Physics.Raycast"));
  EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, Vector3::zero)) << "a zero direction hits nothing";
  EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, Vector3::right, -1.0f));
  try {
    // An enum value outside the declared ones throws instead of being logged, and the error names
    // the parameter.
    Physics::OverlapSphere(Vector3::zero, 1, Physics::AllLayers, static_cast<QueryTriggerInteraction>(7));
    ADD_FAILURE() << "expected an error";
  } catch (const ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "queryTriggerInteraction");
  }
  // Directions run from 0 to 2, so the capsule's setter throws for 3. The object made for it stays
  // in the world.
  EXPECT_THROW(MakeCapsule("C", Vector3::zero, 1, 1, 3), ArgumentOutOfRangeException);
  // The search is by type, so it finds S and not the capsule left by the line above. A negative
  // radius is replaced by 0 with a warning rather than refused.
  world.FindObjectOfType<SphereCollider>()->SetRadius(-2);
  EXPECT_TRUE(log.Contains(LogType::Warning, "SphereCollider radius must not be negative; using 0"));
}

}  // namespace
}  // namespace engine
