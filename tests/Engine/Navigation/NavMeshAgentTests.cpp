/*
 * Tests the navigation agent through its public interface, with a real world ticking at kDt. A
 * test typically builds a level, places agents, requests a destination and runs frames until
 * Arrived holds or a frame limit is hit. A request is accepted at once but planned during a tick,
 * so several tests look at the state both before and after the first one. The cases cover arrival,
 * warping, unreachable goals, disabling, live changes of settings, crowds and repeatability.
 */
#include <cmath>
#include <vector>

#include "Engine/Navigation/NavigationTestSupport.h"

namespace engine::navigation_test {
namespace {

// ---- arrival around an obstacle

struct ArrivalCase {
  // Becomes the last part of the test's name, so it has to be unique in the suite and made of
  // letters, digits or underscores.
  const char* name;
  float stoppingDistance;
  bool autoBraking;
};

class AgentArrival : public NavigationTest, public ::testing::WithParamInterface<ArrivalCase> {};

// Sends one agent from z = -5 to z = 5 with the wall between, once per pair of settings. The state
// is checked in three phases: right after the request, after the tick that plans the path, and
// after arrival.
TEST_P(AgentArrival, RoutesAroundTheWallAndStopsOnTheStoppingCircle) {
  const ArrivalCase& c = GetParam();
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, -5});
  agent->SetStoppingDistance(c.stoppingDistance);
  agent->SetAutoBraking(c.autoBraking);
  const Vector3 target{0, 0, 5};

  ASSERT_TRUE(agent->SetDestination(target));
  EXPECT_TRUE(agent->hasPath());
  EXPECT_TRUE(agent->pathPending());
  // Until the plan exists the length is unknown. Infinity keeps a caller that compares the
  // remaining distance with the stopping distance from taking a fresh request for an arrival.
  EXPECT_EQ(agent->remainingDistance(), Mathf::Infinity);
  // The destination is reported as the point on the mesh, at height kMeshY, not as the raw target
  // at y = 0.
  EXPECT_TRUE(Near(agent->destination(), {0, kMeshY, 5}, 1e-3f));

  world.Tick(kDt);
  EXPECT_FALSE(agent->pathPending());
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
  // Around either end of the 8 m wall: the straight line would be 10.
  EXPECT_GT(agent->remainingDistance(), 13.0f);

  // Tracks the largest distance from x = 0. The wall reaches 4 m to either side, so a path round
  // it has to exceed 4, whichever end the agent picks.
  float widest = 0;
  const bool arrived = RunUntil([&] { return Arrived(agent); }, 600,
                                [&](int frame) {
                                  const Vector3 p = agent->transform()->position();
                                  // A fatal failure here leaves only this callback, so the run
                                  // itself goes on.
                                  ASSERT_FALSE(InWallFootprint(p))
                                      << "frame " << frame << " at " << ::testing::PrintToString(p);
                                  widest = std::max(widest, std::fabs(p.x));
                                });
  ASSERT_TRUE(arrived);
  EXPECT_GT(widest, 4.0f);

  const Vector3 at = agent->transform()->position();
  const float distance = Vector3::Distance(at, agent->destination());
  EXPECT_LE(distance, c.stoppingDistance + 0.01f);
  // The margins differ: the agent may stop up to 1 cm outside the circle or 5 cm inside it. For a
  // stopping distance of 1.5 that allows 1.45 to 1.51.
  EXPECT_GE(distance, c.stoppingDistance - 0.05f);
  EXPECT_NEAR(agent->remainingDistance(), distance, 1e-4f);
  // Arriving does not drop the path; the agent merely stops wanting to move.
  EXPECT_TRUE(agent->hasPath());
  EXPECT_EQ(agent->desiredVelocity(), Vector3::zero);

  Run(30);
  EXPECT_TRUE(Near(agent->transform()->position(), at, 1e-5f)) << "an agent that arrived stays put";
}

// Covers a stop on the exact point and on a circle round it, both with and without braking.
INSTANTIATE_TEST_SUITE_P(
    StoppingDistances, AgentArrival,
    ::testing::Values(ArrivalCase{"ExactBraking", 0.0f, true}, ArrivalCase{"ExactNoBraking", 0.0f, false},
                      ArrivalCase{"HalfMetre", 0.5f, true}, ArrivalCase{"WideNoBraking", 1.5f, false}),
    [](const ::testing::TestParamInfo<ArrivalCase>& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, BrakingSlowsTheLastStretchAtTheAcceleration) {
  BuildStandardLevel();
  NavMeshAgent* braking = MakeAgent("Braking", {-8, 0, -5});
  // The two lanes are 3 m apart and both pass south of the wall, so the agents walk straight and
  // do not disturb each other.
  NavMeshAgent* coasting = MakeAgent("Coasting", {-8, 0, -8});
  coasting->SetAutoBraking(false);
  ASSERT_TRUE(braking->SetDestination({8, 0, -5}));
  ASSERT_TRUE(coasting->SetDestination({8, 0, -8}));
  // -1 means not measured yet. The speed is taken once, in the first frame past x = 7.5, half a
  // metre before the goal.
  float brakingSpeedNearEnd = -1, coastingSpeedNearEnd = -1;
  RunUntil([&] { return Arrived(braking) && Arrived(coasting); }, 600,
           [&](int) {
             if (brakingSpeedNearEnd < 0 && braking->transform()->position().x > 7.5f)
               brakingSpeedNearEnd = braking->velocity().magnitude();
             if (coastingSpeedNearEnd < 0 && coasting->transform()->position().x > 7.5f)
               coastingSpeedNearEnd = coasting->velocity().magnitude();
           });
  // Braking at 8 m/s² to stop at the end: at most sqrt(2 * 8 * 0.5) = 2.83 m/s half a metre out.
  EXPECT_LE(brakingSpeedNearEnd, 2.9f);
  // Without braking the agent still has its full 3.5 m/s here, yet the position checks below
  // require it to end on the goal as exactly as the braking one.
  EXPECT_NEAR(coastingSpeedNearEnd, 3.5f, 0.01f);
  EXPECT_TRUE(Near(braking->transform()->position(), {8, kMeshY, -5}, 1e-3f));
  EXPECT_TRUE(Near(coasting->transform()->position(), {8, kMeshY, -8}, 1e-3f));
}

TEST_F(NavigationTest, AStoppingDistanceLongerThanThePathNeverStarts) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, -5});
  // The path is only 1 m long, so the agent is inside its stopping circle from the start and
  // counts as arrived once the path is planned.
  agent->SetStoppingDistance(2);
  ASSERT_TRUE(agent->SetDestination({1, 0, -5}));
  Run(5);
  EXPECT_TRUE(Arrived(agent));
  EXPECT_LT(FlatDistance(agent->transform()->position(), {0, 0, -5}), 0.01f);
  // The remaining distance is still the whole 1 m, as the agent has not moved.
  EXPECT_NEAR(agent->remainingDistance(), 1.0f, 0.01f);
}

TEST_F(NavigationTest, TheSameDestinationEveryFrameDoesNotRestartThePlan) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, -5});
  const bool arrived = RunUntil(
      [&] {
        // Requested again before each arrival check, as game code often does. If a repeat threw
        // the plan away, the path could stay pending and the agent might not arrive within 600
        // frames.
        EXPECT_TRUE(agent->SetDestination({0, 0, 5}));
        return Arrived(agent);
      },
      600);
  EXPECT_TRUE(arrived);
  EXPECT_TRUE(Near(agent->transform()->position(), {0, kMeshY, 5}, 1e-3f));
}

// ---- warping

TEST_F(NavigationTest, WarpPlacesTheAgentOnTheMeshAndDropsItsPath) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, -5});
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  Run(20);
  // The agent has to be moving here, or the zero velocity expected after the warp would prove
  // nothing.
  ASSERT_GT(agent->velocity().magnitude(), 1.0f);

  // The height of 0.5 is dropped: the agent is put on the mesh below the point.
  ASSERT_TRUE(agent->Warp({6, 0.5f, 6}));
  EXPECT_TRUE(Near(agent->transform()->position(), {6, kMeshY, 6}, 1e-3f));
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->velocity(), Vector3::zero);
  EXPECT_EQ(agent->remainingDistance(), 0.0f);
  // A leftover path or velocity would show up as drift during these frames.
  Run(10);
  EXPECT_TRUE(Near(agent->transform()->position(), {6, kMeshY, 6}, 1e-3f));

  // Into the carved footprint: the nearest mesh point is at its edge, one radius out.
  ASSERT_TRUE(agent->Warp({0, 0, 0.1f}));
  EXPECT_FALSE(InWallFootprint(agent->transform()->position()));
  // The wall's face is at z = 0.5 and the radius adds another 0.5, giving 1.0. The request at z =
  // 0.1 is nearer to the north side, hence the positive sign.
  EXPECT_NEAR(agent->transform()->position().z, 1.0f, 0.2f);

  const Vector3 before = agent->transform()->position();
  // A point too far from the mesh is refused as a whole: the agent keeps its position and stays on
  // the mesh.
  EXPECT_FALSE(agent->Warp({40, 0, 40}));
  EXPECT_TRUE(Near(agent->transform()->position(), before, 1e-6f));
  EXPECT_TRUE(agent->isOnNavMesh());
}

// A disabled agent has no place in the crowd, so Warp writes the position to the transform as
// given, at y = 0 rather than kMeshY. The return value tells whether the point is near the mesh:
// (40, 0, 40) gives false although the transform moves there.
TEST_F(NavigationTest, WarpOnADisabledAgentMovesItsTransformForTheNextEnable) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, -5});
  agent->SetEnabled(false);
  EXPECT_TRUE(agent->Warp({5, 0, 5}));
  EXPECT_TRUE(Near(agent->transform()->position(), {5, 0, 5}));
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->Warp({40, 0, 40}));
  EXPECT_TRUE(Near(agent->transform()->position(), {40, 0, 40}));

  agent->Warp({5, 0, 5});
  // Enabling places the agent from its transform, and only now does the height change to kMeshY.
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_TRUE(Near(agent->transform()->position(), {5, kMeshY, 5}, 1e-3f));
}

// ---- unreachable destinations

class IslandLevel : public NavigationTest {
 protected:
  void SetUp() override {
    // Main ground z in [-10, 0]; the island z in [4, 10]: a 4 m gap no agent can cross.
    MakeGround("Main", {0, -0.5f, -5}, {20, 1, 10});
    MakeGround("Island", {0, -0.5f, 7}, {6, 1, 6});
    // The surface is made last, when both pieces of ground exist.
    surface = MakeSurface();
  }
  // Kept so that a test can change the level and then ask for an update of the mesh.
  NavMeshSurface* surface = nullptr;
};

TEST_F(IslandLevel, ADestinationOnAnIslandGivesAPartialPathToTheNearestReachablePoint) {
  NavMeshAgent* agent = MakeAgent("Agent", {2, 0, -6});
  ASSERT_TRUE(agent->SetDestination({2, 0, 7}));
  EXPECT_TRUE(Near(agent->destination(), {2, kMeshY, 7}, 1e-3f)) << "the destination is the island point";

  // Starts below the ground's southern edge at z = -10, so the first frame replaces it.
  float northmost = -100;
  ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 600,
                       [&](int) { northmost = std::max(northmost, agent->transform()->position().z); }));
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);
  const Vector3 at = agent->transform()->position();
  EXPECT_LT(northmost, 0.0f) << "never over the gap";
  EXPECT_NEAR(at.z, -0.5f, 0.2f) << "stops at the edge, one radius in";
  EXPECT_NEAR(at.x, 2.0f, 0.2f);
  EXPECT_LE(agent->remainingDistance(), 0.01f) << "measured to the end of the partial path";

  NavMeshPath path;
  // The static query must agree with the agent: a partial status and a last corner on the main
  // ground, south of the gap.
  ASSERT_TRUE(NavMesh::CalculatePath({2, 0, -6}, {2, 0, 7}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
  ASSERT_GE(path.corners.size(), 2u);
  EXPECT_LT(path.corners.back().z, 0.0f);
}

// A refused request returns false and must not cost the agent the path it already follows.
TEST_F(IslandLevel, ADestinationFarFromAnyMeshIsRefusedAndTheCurrentPathKept) {
  NavMeshAgent* agent = MakeAgent("Agent", {2, 0, -6});
  ASSERT_TRUE(agent->SetDestination({-5, 0, -6}));
  Run(5);
  EXPECT_FALSE(agent->SetDestination({30, 0, 30}));
  EXPECT_TRUE(agent->hasPath());
  EXPECT_TRUE(Near(agent->destination(), {-5, kMeshY, -6}, 1e-3f));
  ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 600));
  EXPECT_TRUE(Near(agent->transform()->position(), {-5, kMeshY, -6}, 1e-3f));
}

// The agent first gets a partial path, then the level changes under it. No second request is made,
// so the agent has to plan again by itself once the mesh is updated.
TEST_F(IslandLevel, ABridgeAddedByAnUpdateMakesTheIslandReachable) {
  NavMeshAgent* agent = MakeAgent("Agent", {2, 0, -6});
  ASSERT_TRUE(agent->SetDestination({2, 0, 7}));
  Run(2);
  ASSERT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);

  // The bridge covers z from -0.5 to 4.5, overlapping the main ground's edge at 0 and the island's
  // edge at 4 by half a metre each, so the ground has no gap left.
  MakeGround("Bridge", {2, -0.5f, 2}, {3, 1, 5});
  // The returned operation is checked for completion only after the run, as the world has to tick
  // in between.
  auto op = surface->UpdateNavMesh();
  ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 900));
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
  EXPECT_TRUE(Near(agent->transform()->position(), {2, kMeshY, 7}, 1e-3f));
}

// ---- disabling

struct DisableCase {
  const char* name;
  // Plain function pointers are enough, because the lambdas passed in capture nothing.
  void (*off)(NavMeshAgent*);
  void (*on)(NavMeshAgent*);
};

class AgentDisabled : public NavigationTest, public ::testing::WithParamInterface<DisableCase> {};

// Switches a walking agent off and on again while a second one keeps going. The second agent shows
// that leaving the crowd does not disturb the others.
TEST_P(AgentDisabled, DoesNotMoveAndLeavesTheCrowd) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, -5});
  NavMeshAgent* other = MakeAgent("Other", {-6, 0, -8});
  NavMeshWorld& nav = *world.FindService<NavMeshWorld>();
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  ASSERT_TRUE(other->SetDestination({6, 0, -8}));
  Run(25);
  // Makes sure the agent is under way, so that the cleared velocity and path below are real
  // changes.
  ASSERT_GT(agent->velocity().magnitude(), 1.0f);

  GetParam().off(agent);
  // The count drops at once, without waiting for a tick: two agents before, one after.
  EXPECT_EQ(nav.agentCount(), 1);
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->hasPath());
  EXPECT_FALSE(agent->pathPending());
  EXPECT_EQ(agent->velocity(), Vector3::zero);
  EXPECT_EQ(agent->remainingDistance(), 0.0f);
  const Vector3 stoppedAt = agent->transform()->position();
  Run(50);
  EXPECT_EQ(agent->transform()->position(), stoppedAt);
  // With no place on the mesh the request is refused, and the warning names the agent.
  EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
  EXPECT_TRUE(logs.Contains(LogType::Warning,
                            "NavMeshAgent 'Agent': SetDestination on an agent that is not on a navigation mesh"));
  EXPECT_GT(FlatDistance(other->transform()->position(), {-6, 0, -8}), 2.0f) << "the rest of the crowd walks on";

  // Switching back on returns the agent to the mesh where it stopped, but the old path does not
  // come back; a new request is needed to walk on.
  GetParam().on(agent);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->hasPath());
  EXPECT_TRUE(Near(agent->transform()->position(), stoppedAt, 1e-3f));
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  EXPECT_TRUE(RunUntil([&] { return Arrived(agent); }, 600));
}

// Disabling the component and deactivating its object have to give the same result, so both run
// through the same test.
INSTANTIATE_TEST_SUITE_P(
    Ways, AgentDisabled,
    ::testing::Values(DisableCase{"Component", [](NavMeshAgent* a) { a->SetEnabled(false); },
                                  [](NavMeshAgent* a) { a->SetEnabled(true); }},
                      DisableCase{"Object", [](NavMeshAgent* a) { a->gameObject()->SetActive(false); },
                                  [](NavMeshAgent* a) { a->gameObject()->SetActive(true); }}),
    [](const ::testing::TestParamInfo<DisableCase>& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, ADestroyedAgentLeavesTheCrowd) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, -5});
  MakeAgent("Other", {3, 0, -5})->SetDestination({3, 0, -8});
  agent->SetDestination({0, 0, 5});
  Run(3);
  Object::Destroy(agent->gameObject());
  // The count is read after further ticks and without a disable call, so destroying the object
  // alone must remove the agent.
  Run(3);
  EXPECT_EQ(world.FindService<NavMeshWorld>()->agentCount(), 1);
}

// ---- speed, stopping, moving, turning

TEST_F(NavigationTest, ASpeedChangeTakesEffectAtOnce) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {-9, 0, -5});
  agent->SetSpeed(2);
  // High enough to reach 2 m/s within a single frame, so the speed limit and not the acceleration
  // decides the measured value.
  agent->SetAcceleration(100);
  ASSERT_TRUE(agent->SetDestination({9, 0, -5}));
  Run(20);
  EXPECT_NEAR(agent->velocity().magnitude(), 2.0f, 1e-3f);

  agent->SetSpeed(5);
  // Going from 2 to 5 m/s takes two frames at that rate; the third is spare.
  Run(3);  // 100 m/s² adds 2 m/s a frame
  EXPECT_NEAR(agent->velocity().magnitude(), 5.0f, 1e-3f);

  agent->SetSpeed(1);
  EXPECT_LE(agent->velocity().magnitude(), 1.0f + 1e-5f) << "lowered at once, not braked down";
  const float x = agent->transform()->position().x;
  // No tick has passed since the speed was lowered. This one must already move the agent by 1 m/s
  // times kDt, not by a step at the old speed.
  world.Tick(kDt);
  EXPECT_NEAR(agent->transform()->position().x - x, 1.0f * kDt, 1e-4f);

  // Speed 0 holds the agent in place although its path has not been reset.
  agent->SetSpeed(0);
  const Vector3 held = agent->transform()->position();
  Run(10);
  EXPECT_TRUE(Near(agent->transform()->position(), held, 1e-6f));
}

// Numbers out of range are replaced by 0, while positions that are not finite are refused. In both
// cases the agent stays on the mesh and an error is logged.
TEST_F(NavigationTest, BadAgentValuesAreLoggedAndClamped) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, -5});
  agent->SetSpeed(-1);
  EXPECT_EQ(agent->speed(), 0.0f);
  agent->SetStoppingDistance(std::nanf(""));
  EXPECT_EQ(agent->stoppingDistance(), 0.0f);
  EXPECT_TRUE(logs.Contains(LogType::Error, "NavMeshAgent 'Agent': speed -1 is out of range; 0 is used"));
  EXPECT_TRUE(logs.Contains(LogType::Error, "NavMeshAgent 'Agent': stoppingDistance NaN is out of range; 0 is used"));
  EXPECT_FALSE(agent->SetDestination({std::nanf(""), 0, 0}));
  EXPECT_FALSE(agent->Warp({Mathf::Infinity, 0, 0}));
  agent->Move({0, std::nanf(""), 0});
  EXPECT_TRUE(agent->isOnNavMesh());
  // One error for each bad call: speed, stopping distance, destination, warp and move.
  EXPECT_EQ(logs.Count(LogType::Error), 5);
  logs.Clear();
}

TEST_F(NavigationTest, AStoppedAgentHaltsAtOnceAndResumesItsPath) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, -5});
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  Run(40);
  const float remaining = agent->remainingDistance();
  // Stopping is a pause: the velocity drops to zero without braking, while the path and its
  // remaining distance are kept for the resume below.
  agent->SetIsStopped(true);
  EXPECT_EQ(agent->velocity(), Vector3::zero);
  const Vector3 held = agent->transform()->position();
  Run(30);
  EXPECT_TRUE(Near(agent->transform()->position(), held, 1e-6f));
  EXPECT_TRUE(agent->hasPath());
  EXPECT_NEAR(agent->remainingDistance(), remaining, 1e-3f);

  agent->SetIsStopped(false);
  ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 600));
  EXPECT_TRUE(Near(agent->transform()->position(), {0, kMeshY, 5}, 1e-3f));
}

TEST_F(NavigationTest, ResetPathStopsTheAgentAndForgetsTheDestination) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, -5});
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  Run(30);
  // Unlike a stop, a reset discards the path, so nothing is left to resume.
  agent->ResetPath();
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->velocity(), Vector3::zero);
  EXPECT_EQ(agent->remainingDistance(), 0.0f);
  const Vector3 held = agent->transform()->position();
  // With no goal left, the agent reports its own position as the destination.
  EXPECT_TRUE(Near(agent->destination(), held, 1e-5f));
  Run(20);
  EXPECT_TRUE(Near(agent->transform()->position(), held, 1e-4f));
}

TEST_F(NavigationTest, MoveSlidesAlongTheSurfaceAndStopsAtItsEdges) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, -3});
  // Move acts at once; the transform is checked without a tick in between.
  agent->Move({0, 0, 1});
  EXPECT_TRUE(Near(agent->transform()->position(), {0, kMeshY, -2}, 1e-3f));
  // Towards the wall: held one radius short of its footprint.
  agent->Move({0, 0, 3});
  // The move would end at z = -2 + 3 = 1, beyond the wall. The wall's near face is at -0.5, and
  // one radius of 0.5 before it gives -1.
  EXPECT_NEAR(agent->transform()->position().z, -1.0f, 0.2f);
  // Off the ground's edge: held one radius inside it.
  agent->Move({15, 0, 0});
  // The ground ends at x = 10, so of the 15 m asked for the agent gets about 9.5.
  EXPECT_NEAR(agent->transform()->position().x, 9.5f, 0.2f);

  // Once disabled, the agent no longer passes Move on to its transform.
  agent->SetEnabled(false);
  const Vector3 held = agent->transform()->position();
  agent->Move({-3, 0, 0});
  EXPECT_EQ(agent->transform()->position(), held);
}

TEST_F(NavigationTest, MoveKeepsThePathTheAgentFollows) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {-8, 0, -5});
  ASSERT_TRUE(agent->SetDestination({8, 0, -5}));
  ASSERT_TRUE(RunUntil(
      [&] {
        // Applied once per arrival check, so the push adds up to half a metre per second while the
        // agent keeps steering back.
        agent->Move({0, 0, -0.5f * kDt});  // a conveyor pushing south
        return Arrived(agent);
      },
      600));
  // The tolerance is wider than in the other arrival tests because one push, 0.5 m/s times kDt,
  // can come just before the arrival check.
  EXPECT_TRUE(Near(agent->transform()->position(), {8, kMeshY, -5}, 0.02f));
}

TEST_F(NavigationTest, TheAgentTurnsTowardsItsVelocityAtItsAngularSpeed) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {-8, 0, -5});
  // At 90 degrees per second one frame may turn the agent by at most 90 * kDt, the limit checked
  // in the loop.
  agent->SetAngularSpeed(90);
  ASSERT_TRUE(agent->SetDestination({8, 0, -5}));  // east, while it faces north
  Quaternion last = agent->transform()->rotation();
  for (int f = 0; f < 60; ++f) {  // 90 degrees take 50 frames
    world.Tick(kDt);
    const Quaternion now = agent->transform()->rotation();
    // Compares neighbouring frames, so a snap to the final heading fails even if the end result is
    // right.
    EXPECT_LE(Quaternion::Angle(last, now), 90 * kDt + 1e-3f) << "frame " << f;
    last = now;
  }
  EXPECT_LT(Vector3::Angle(agent->transform()->forward(), Vector3::right), 1.0f);

  // The agent now walks back west but must go on facing east, because only the rotation is left
  // alone and not the movement.
  agent->SetUpdateRotation(false);
  ASSERT_TRUE(agent->SetDestination({-8, 0, -5}));
  Run(30);
  EXPECT_LT(Vector3::Angle(agent->transform()->forward(), Vector3::right), 1.0f);
}

TEST_F(NavigationTest, WithoutPositionUpdatesTheTransformWaitsForTheAgent) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {-8, 0, -5});
  // The simulated agent walks on while its transform stays behind; nextPosition shows where the
  // agent really is.
  agent->SetUpdatePosition(false);
  ASSERT_TRUE(agent->SetDestination({8, 0, -5}));
  Run(30);
  EXPECT_TRUE(Near(agent->transform()->position(), {-8, kMeshY, -5}, 1e-4f));
  EXPECT_GT(agent->nextPosition().x, -7.0f);
  agent->SetUpdatePosition(true);
  // After updates are switched back on, one tick brings the transform to the agent and not the
  // agent back to the transform.
  world.Tick(kDt);
  EXPECT_TRUE(Near(agent->transform()->position(), agent->nextPosition(), 1e-5f));
}

TEST_F(NavigationTest, MovingTheTransformMovesTheAgentAndKeepsItsDestination) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {-8, 0, -5});
  ASSERT_TRUE(agent->SetDestination({8, 0, -5}));
  Run(10);
  agent->transform()->SetPosition({4, 0, -8});
  // The agent takes over a position written to its transform during the next tick. The 0.2 m
  // allowed below leaves room for the step it makes in that same tick.
  world.Tick(kDt);
  EXPECT_LT(FlatDistance(agent->transform()->position(), {4, 0, -8}), 0.2f);
  EXPECT_TRUE(agent->hasPath());
  ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 600));
  EXPECT_TRUE(Near(agent->transform()->position(), {8, kMeshY, -5}, 1e-3f));
}

// ---- the crowd

TEST_F(NavigationTest, TheCrowdGrowsWithoutLosingWhatItsAgentsWereDoing) {
  MakeGround("Ground", {0, -0.5f, 0}, {30, 1, 20});
  MakeSurface();
  std::vector<NavMeshAgent*> agents;
  // Gives each agent a straight lane of its own: x runs from -14 to 13.6 in steps of 0.4, which
  // fits on ground reaching from -15 to 15.
  auto lane = [](int i) { return -14.0f + 0.4f * static_cast<float>(i); };
  for (int i = 0; i < 70; ++i) {
    if (i == 64) Run(5);  // the first 64 are under way when the crowd has to grow
    NavMeshAgent* a = MakeAgent("Agent" + std::to_string(i), {lane(i), 0, -8});
    // Two agents of radius 0.1 in lanes 0.4 apart keep a gap of 0.2, so they need not push each
    // other aside.
    a->SetRadius(0.1f);
    ASSERT_TRUE(a->isOnNavMesh()) << i;
    ASSERT_TRUE(a->SetDestination({lane(i), 0, 8}));
    agents.push_back(a);
  }
  // Growing must neither lose the first 64 nor count them twice.
  EXPECT_EQ(world.FindService<NavMeshWorld>()->agentCount(), 70);
  ASSERT_TRUE(RunUntil(
      [&] {
        for (NavMeshAgent* a : agents)
          if (!Arrived(a)) return false;
        return true;
      },
      900));
  for (int i = 0; i < 70; ++i)
    EXPECT_LT(FlatDistance(agents[static_cast<size_t>(i)]->transform()->position(), {lane(i), 0, 8}), 0.01f) << i;
}

// Two files of agents meet almost head on: the crowd pushes every pair that touches apart in the
// step it touches, so no two sink deep into each other or pass through, slow or fast.
TEST_F(NavigationTest, AgentsThatMeetArePushedApart) {
  MakeGround("Ground", {0, -0.5f, 0}, {30, 1, 20});
  MakeSurface();
  for (const float speed : {3.5f, 12.0f}) {
    SCOPED_TRACE(speed);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 24; ++i) {
      // Even numbers start in the west and odd ones in the east, and i / 2 is the row. Agents 0
      // and 1 share row 0 at z = -5 and -4.8: with radii adding up to 0.8, an offset of 0.2 makes
      // them collide.
      const float side = i % 2 == 0 ? -1.0f : 1.0f;
      const float z = -5.0f + 0.9f * static_cast<float>(i / 2) + (side > 0 ? 0.2f : 0.0f);
      NavMeshAgent* a = MakeAgent("Agent" + std::to_string(i), {side * 8, 0, z});
      a->SetRadius(0.4f);
      a->SetSpeed(speed);
      a->SetAcceleration(100);
      ASSERT_TRUE(a->SetDestination({-side * 8, 0, z}));
      agents.push_back(a);
    }
    float closest = Mathf::Infinity;
    Run(3);
    // The condition is false throughout, so the run lasts all 300 frames and the callback measures
    // the closest pair in each.
    RunUntil([] { return false; }, 300, [&](int) {
      for (size_t i = 0; i < agents.size(); ++i)
        for (size_t j = i + 1; j < agents.size(); ++j)
          closest = std::min(closest, FlatDistance(agents[i]->transform()->position(), agents[j]->transform()->position()));
    });
    // Two agents touch at 0.8, so the limit lets a pair overlap by less than 0.3.
    EXPECT_GT(closest, 0.5f) << "two agents of radius 0.4 sank deep into each other";
    // Clears the level for the next speed; the tick that follows runs before the new agents are
    // placed.
    for (NavMeshAgent* a : agents) Object::Destroy(a->gameObject());
    Run(1);
  }
}

TEST_F(NavigationTest, AnAgentFarFromTheMeshIsLeftOffIt) {
  BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, 30});
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_TRUE(
      logs.Contains(LogType::Warning, "NavMeshAgent 'Agent': too far from the navigation mesh to be placed on it"));
  // Off the mesh the agent must leave its transform alone, including the height, which stays 0.
  Run(5);
  EXPECT_TRUE(Near(agent->transform()->position(), {0, 0, 30}));
  // Carried back near the mesh, it joins it.
  agent->transform()->SetPosition({0, 0, 5});
  // One tick is enough to join the mesh; the agent is neither enabled again nor warped.
  world.Tick(kDt);
  EXPECT_TRUE(agent->isOnNavMesh());
}

TEST(NavMeshDeterminism, TheSameStartGivesTheSameWalk) {
  // Each call builds its own world, level and agents, and the world is gone when the call returns,
  // so the second walk cannot inherit state from the first.
  auto walk = [] {
    World w;
    LogCapture quiet;
    MakeGround("Ground", {0, -0.5f, 0}, {20, 1, 20});
    MakeObstacle("Wall", {0, 1, 0}, {8, 2, 1});
    MakeSurface();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 4; ++i) {
      agents.push_back(MakeAgent("Agent", {-3.0f + 2.0f * static_cast<float>(i), 0, -6}));
      // The goals mirror the starts: the agent from x = -3 heads for 3 and the one from 3 for -3.
      // Their ways cross near the wall, which brings avoidance and pushing into the comparison.
      agents.back()->SetDestination({3.0f - 2.0f * static_cast<float>(i), 0, 6});
    }
    std::vector<Vector3> trace;
    for (int f = 0; f < 300; ++f) {
      w.Tick(kDt);
      for (NavMeshAgent* a : agents) trace.push_back(a->transform()->position());
    }
    return trace;
  };
  const std::vector<Vector3> first = walk();
  const std::vector<Vector3> second = walk();
  ASSERT_EQ(first.size(), second.size());
  // Compared exactly and not with a tolerance, as a small difference in one frame can grow into a
  // different walk. Stopping at the first mismatch shows where the two runs part.
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << i;
}

}  // namespace
}  // namespace engine::navigation_test
