/*
 * Asks the static NavMesh queries for points and paths, and checks both the answers and what a
 * miss leaves in the output arguments. The sampling table runs against the standard level, rebuilt
 * for each row, while one test queries a World that has no surface at all. The path tests use the
 * wall as the thing to go round and a point beyond the ground as an end that cannot be reached.
 */
#include <cmath>
#include <optional>

#include "Engine/Navigation/NavigationTestSupport.h"

namespace engine::navigation_test {
namespace {

// One row of the sampling table. The tolerance is read only when a point is expected, so misses
// give 0; it is 0.2 or 0.3 where the answer lies on a border of the mesh, whose place depends on
// the cells.
struct SampleCase {
  const char* name;
  Vector3 point;
  float maxDistance;
  int32_t areaMask;
  std::optional<Vector3> expected;  // none: a miss
  float tolerance;
};

class SamplePosition : public NavigationTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplePosition, FindsTheNearestMeshPointWithinReach) {
  const SampleCase& c = GetParam();
  BuildStandardLevel();
  NavMeshHit hit;
  // Set beforehand so that a miss has to clear it; a query that left the argument untouched would
  // fail the check below.
  hit.hit = true;
  const bool found = NavMesh::SamplePosition(c.point, hit, c.maxDistance, c.areaMask);
  ASSERT_EQ(found, c.expected.has_value());
  EXPECT_EQ(hit.hit, found);
  if (!found) {
    EXPECT_EQ(hit.distance, Mathf::Infinity);
    return;
  }
  // The expected point can be read here: found is true and was asserted equal to has_value().
  EXPECT_TRUE(Near(hit.position, *c.expected, c.tolerance));
  EXPECT_NEAR(hit.distance, Vector3::Distance(c.point, hit.position), 1e-5f);
  EXPECT_LE(hit.distance, c.maxDistance);
  // The mask holds the bit of the area that was hit, not its index.
  EXPECT_EQ(hit.mask, 1 << NavMesh::WalkableArea);
}

// NaN compares false with any number, so a plain "too far" test would let such a point through.
const float kNan = std::nanf("");

// The mesh ends 0.5 short of the ground's edge (10 gives 9.5) and of the wall (z = -0.5 gives -1).
// From z = -0.2 the nearest point is thus about 0.8 away, outside a reach of 0.5 but inside 2.
// From y = 1 the mesh is 1 - 1/12 = 0.917 below, inside a reach of 1 but not 0.5.
INSTANTIATE_TEST_SUITE_P(
    Points, SamplePosition,
    ::testing::Values(
        SampleCase{"OnTheMesh", {3, 0, 3}, 0.5f, NavMesh::AllAreas, Vector3{3, kMeshY, 3}, 1e-3f},
        SampleCase{"AboveTheMeshInReach", {3, 1, 3}, 1, NavMesh::AllAreas, Vector3{3, kMeshY, 3}, 1e-3f},
        SampleCase{"AboveTheMeshOutOfReach", {3, 1, 3}, 0.5f, NavMesh::AllAreas, std::nullopt, 0},
        SampleCase{"InsideTheWallOutOfReach", {0, 0, -0.2f}, 0.5f, NavMesh::AllAreas, std::nullopt, 0},
        SampleCase{"InsideTheWallInReach", {0, 0, -0.2f}, 2, NavMesh::AllAreas, Vector3{0, kMeshY, -1}, 0.2f},
        SampleCase{"PastTheGroundsEdge", {15, 0, 2}, 2, NavMesh::AllAreas, std::nullopt, 0},
        SampleCase{
            "PastTheEdgeWithoutLimit", {15, 0, 2}, Mathf::Infinity, NavMesh::AllAreas, Vector3{9.5f, kMeshY, 2}, 0.2f},
        SampleCase{"FarAwayWithoutLimit",
                   {300, 50, -300},
                   Mathf::Infinity,
                   NavMesh::AllAreas,
                   Vector3{9.5f, kMeshY, -9.5f},
                   0.3f},
        SampleCase{"NoArea", {3, 0, 3}, 0.5f, 0, std::nullopt, 0},
        SampleCase{"WalkableAreaOnly", {3, 0, 3}, 0.5f, 1, Vector3{3, kMeshY, 3}, 1e-3f},
        SampleCase{"NotAPoint", {kNan, 0, 0}, 1, NavMesh::AllAreas, std::nullopt, 0},
        SampleCase{"NegativeReach", {3, 0, 3}, -1, NavMesh::AllAreas, std::nullopt, 0}),
    [](const ::testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

TEST(NavMeshWithoutMesh, EveryQueryMisses) {
  World world;
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, Mathf::Infinity));
  NavMeshPath path;
  // A corner left from earlier use has to be gone after a failure, so a reused path cannot lead
  // along old points.
  path.corners.push_back({1, 2, 3});
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, path));
  EXPECT_TRUE(path.corners.empty());
  EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
}

TEST_F(NavigationTest, CalculatePathGoesAroundTheWall) {
  BuildStandardLevel();
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  // Start, goal and at least one turn beside the wall.
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_TRUE(Near(path.corners.front(), {0, kMeshY, -5}, 1e-3f));
  EXPECT_TRUE(Near(path.corners.back(), {0, kMeshY, 5}, 1e-3f));
  // Every leg stays off the footprint (sampled along its length).
  for (size_t i = 1; i < path.corners.size(); ++i)
    for (int k = 0; k <= 20; ++k) {
      // 21 samples with both ends included; even a leg of 10 is sampled every 0.5, half the wall's
      // depth.
      const Vector3 p = Vector3::Lerp(path.corners[i - 1], path.corners[i], static_cast<float>(k) / 20);
      ASSERT_FALSE(InWallFootprint(p)) << "leg " << i << " at " << ::testing::PrintToString(p);
    }

  // The same path object is filled again, so a size of 2 also shows that the earlier corners were
  // replaced.
  ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, -5}, {6, 0, -5}, path));
  EXPECT_EQ(path.corners.size(), 2u) << "a clear line is one leg";
}

TEST_F(NavigationTest, CalculatePathFailsWhenAnEndIsOffTheMesh) {
  BuildStandardLevel();
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {40, 0, 5}, path));
  EXPECT_TRUE(path.corners.empty());
  EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
  // Both ends are on the mesh here; the area mask of 0 is what rules the path out.
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path, 0));
}

}  // namespace
}  // namespace engine::navigation_test
