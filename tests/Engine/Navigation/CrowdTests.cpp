/*
 * Drives the crowd directly on a built navigation mesh, without the component layer above it. One
 * test follows the path corners stored in an agent, which count as current until the agent moves,
 * by a step or by hand; the other checks that neighbours are found across the grid's zero lines.
 * The fixture builds the mesh first, then sets up the crowd and a separate query on it.
 */
#include <gtest/gtest.h>

#include <DetourNavMeshQuery.h>

#include "Engine/Math/Matrix4x4.h"
#include "Engine/Navigation/Crowd.h"
#include "Engine/Navigation/NavMeshBuilder.h"

namespace engine::navigation {
namespace {

// A crowd on a plain floor with a wall across it, so paths have corners.
class CrowdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildGeometry g;
    // A box 1 high centred at y = -0.5 puts the floor's top at y = 0. The carve below covers x -4
    // to 4 and z 2.5 to 3.5.
    g.AddBox(Matrix4x4::identity, {0, -0.5f, 0}, {20, 1, 20});
    g.AddCarve(Matrix4x4::identity, {0, 1, 3}, {8, 2, 1});
    built = Build(BuildSettings{}, g);
    ASSERT_TRUE(built.mesh) << built.error;
    ASSERT_TRUE(crowd.Init(8, 0.5f, built.mesh.get()));
    query = dtAllocNavMeshQuery();
    ASSERT_TRUE(query && dtStatusSucceed(query->init(built.mesh.get(), 512)));
    params.radius = 0.5f;
    params.height = 2;
    params.maxAcceleration = 8;
    params.maxSpeed = 3.5f;
    params.collisionQueryRange = 1.5f;
    params.pathOptimizationRange = 15;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS;
  }
  // Runs before the fixture's members are destroyed, so the mesh the query was set up with still
  // exists here.
  void TearDown() override { dtFreeNavMeshQuery(query); }

  // Adds an agent and sends it to the mesh point nearest to the given target, searched within 1
  // unit along each axis. The crowd's own filter is used so that the target polygon is one its
  // agents may walk on.
  int Walker(const float* from, const float* to) {
    const int i = crowd.AddAgent(from, params);
    dtPolyRef ref = 0;
    float at[3];
    const float extents[3] = {1, 1, 1};
    query->findNearestPoly(to, extents, crowd.Filter(), &ref, at);
    EXPECT_TRUE(crowd.RequestMoveTarget(i, ref, at));
    return i;
  }

  // Declared before the crowd, hence destroyed after it: the crowd was given a plain pointer to
  // this mesh.
  BuildResult built;
  Crowd crowd;
  dtNavMeshQuery* query = nullptr;
  dtCrowdAgentParams params{};
};

TEST_F(CrowdTest, CornersHandedInSteerOnlyWhileTheCorridorStands) {
  const float from[3] = {0, 0, -5}, to[3] = {0, 0, 5};
  const int i = Walker(from, to);
  for (int f = 0; f < 10; ++f) crowd.Update(1.0f / 60);
  CrowdAgent* ag = crowd.Agent(i);
  ASSERT_EQ(ag->targetState, DT_CROWDAGENT_TARGET_VALID);
  EXPECT_FALSE(crowd.CornersCurrent(i)) << "the step moved the agent after its corners were found";

  // The corners are written straight into the agent's own arrays; KeepCorners then marks them as
  // current for where the agent stands.
  ag->ncorners = CorridorCorners(ag->corridor, *query, ag->cornerVerts, ag->cornerFlags, ag->cornerPolys,
                                 DT_CROWDAGENT_MAX_CORNERS);
  ASSERT_GT(ag->ncorners, 1) << "round the wall";
  crowd.KeepCorners(i);
  EXPECT_TRUE(crowd.CornersCurrent(i));
  const float aside[3] = {ag->npos[0] + 0.3f, ag->npos[1], ag->npos[2]};
  crowd.MovePosition(i, aside, query);
  EXPECT_FALSE(crowd.CornersCurrent(i)) << "moved by hand";

  // Corners handed in that lie: while current they steer the step, once stale they are found again.
  ag->ncorners = CorridorCorners(ag->corridor, *query, ag->cornerVerts, ag->cornerFlags, ag->cornerPolys,
                                 DT_CROWDAGENT_MAX_CORNERS);
  const float truth[3] = {ag->cornerVerts[0], ag->cornerVerts[1], ag->cornerVerts[2]};
  // The shift of 1 serves as a marker: it survives an update that uses the corners as given and
  // disappears in one that finds them again.
  ag->cornerVerts[0] += 1;
  crowd.KeepCorners(i);
  crowd.Update(1.0f / 60);
  EXPECT_FLOAT_EQ(ag->cornerVerts[0], truth[0] + 1) << "current corners are taken as handed in";
  // The update before this one moved the agent, which made the shifted corners stale.
  crowd.Update(1.0f / 60);
  EXPECT_NE(ag->cornerVerts[0], truth[0] + 1) << "stale corners are found again";
}

TEST_F(CrowdTest, AgentsEitherSideOfTheOriginFindEachOther) {
  // Grid cells on both sides of zero, the cell just below it included.
  for (const float x : {-0.3f, 0.3f}) {
    for (const float z : {-0.3f, 0.3f, -6.2f}) {
      const float at[3] = {x, 0, z};
      crowd.AddAgent(at, params);
    }
  }
  crowd.Update(1.0f / 60);
  for (int i = 0; i < 6; ++i) {
    const CrowdAgent* ag = crowd.Agent(i);
    // The four agents at z = -0.3 and 0.3 are at most 0.85 apart, within the query range of 1.5,
    // so each has three neighbours. The two at z = -6.2 are 0.6 apart and see only each other.
    EXPECT_GE(ag->nneis, ag->npos[2] < -5 ? 1 : 3) << i;
  }
}

}  // namespace
}  // namespace engine::navigation
