/*
 * Drives a NavMeshSurface through its life: building on enabling, updates on request, recarving
 * when an obstacle changes, and builds spread over several frames. Tests change the level, tick
 * the world, and then read the build count, the mesh owner or the length of a path across the
 * wall's line. That length tells which mesh is in use: 10 means the straight way is open, more
 * than 13 means a detour round the full wall. Enabling and BuildNavMesh act at once, while updates
 * and obstacle changes wait for a tick, so the order of changes and ticks matters throughout.
 */
#include <cmath>
#include <memory>

#include "Engine/Navigation/NavigationTestSupport.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"

namespace engine::navigation_test {
namespace {

// Sums the legs between neighbouring corners. The loop starts at 1, so a path with no corner or a
// single one has length 0.
float PathLength(const NavMeshPath& path) {
  float length = 0;
  for (size_t i = 1; i < path.corners.size(); ++i) length += Vector3::Distance(path.corners[i - 1], path.corners[i]);
  return length;
}

// Length of the path across the standard level, south to north through the wall's line.
float CrossingLength() {
  // A missing or partial path gives -1, which can be mistaken neither for the open way of 10 nor
  // for a detour above 13.
  NavMeshPath path;
  if (!NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path) || path.status != NavMeshPathStatus::Complete) return -1;
  return PathLength(path);
}

// ---- building

TEST_F(NavigationTest, ASurfaceBuildsWhenEnabledAndOwnsTheWorldsMesh) {
  NavMeshSurface* surface = BuildStandardLevel();
  EXPECT_TRUE(surface->hasNavMesh());
  EXPECT_EQ(surface->buildCount(), 1);
  EXPECT_GT(surface->polygonCount(), 0);
  EXPECT_EQ(world.FindService<NavMeshWorld>()->owner(), surface);
  Run(5);
  EXPECT_EQ(surface->buildCount(), 1) << "an obstacle already carved asks for nothing";
}

TEST_F(NavigationTest, NoWalkableGeometryMeansNoMesh) {
  // An obstacle only cuts walkable ground away, so a level made of nothing else has no geometry to
  // build from.
  MakeObstacle("Wall", {0, 1, 0}, {8, 2, 1});
  NavMeshSurface* surface = MakeSurface();
  EXPECT_FALSE(surface->hasNavMesh());
  EXPECT_TRUE(
      logs.Contains(LogType::Warning, "NavMeshSurface 'Surface': no navigation mesh: there is no walkable geometry"));
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, Mathf::Infinity));
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, 0});
  EXPECT_FALSE(agent->isOnNavMesh());
  // The one warning is the surface's own from its failed build; adding the agent puts no second
  // one in the log.
  EXPECT_EQ(logs.Count(LogType::Warning), 1) << "no placement warning without a mesh";
}

TEST_F(NavigationTest, BadSettingsAreReportedAndBuildNothing) {
  MakeGround("Ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* go = GameObject::Create("Surface");
  // A surface builds as soon as it is enabled, so the object is held inactive until its settings
  // are in place for that first build.
  go->SetActive(false);
  auto* surface = go->AddComponent<NavMeshSurface>();
  surface->SetAgentMaxSlope(95);
  go->SetActive(true);
  EXPECT_FALSE(surface->hasNavMesh());
  EXPECT_TRUE(logs.ContainsSubstring(LogType::Warning, "the agent settings are out of range"));
}

TEST_F(NavigationTest, OnlySourcesOnTheSurfacesLayersAndEnabledCount) {
  NavMeshSourceBox* ground = MakeGround("Ground", {0, -0.5f, 0}, {20, 1, 20});
  ground->gameObject()->SetLayer(8);
  NavMeshSourceBox* off = MakeGround("Off", {30, -0.5f, 0}, {10, 1, 10});
  off->SetEnabled(false);
  GameObject* go = GameObject::Create("Surface");
  go->SetActive(false);
  auto* surface = go->AddComponent<NavMeshSurface>();
  // All layers but 8, where the ground is. The other box is on a layer that passes but is
  // disabled, so no source is left.
  surface->SetLayerMask(~(1 << 8));
  go->SetActive(true);
  EXPECT_FALSE(surface->hasNavMesh());

  surface->SetLayerMask(1 << 8);
  // Builds at once, without a tick, and returns whether a mesh came out of it.
  ASSERT_TRUE(surface->BuildNavMesh());
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f));
  EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, hit, 0.5f)) << "a disabled source is left out";
  logs.Clear();
}

TEST_F(NavigationTest, DisablingTheSurfaceRemovesTheMeshAndEnablingBuildsItAgain) {
  NavMeshSurface* surface = BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, -5});
  ASSERT_TRUE(agent->isOnNavMesh());
  surface->SetEnabled(false);
  EXPECT_FALSE(surface->hasNavMesh());
  // Taking the mesh away reaches the agent in the same call, and so does the build on enabling
  // below; no tick lies between.
  EXPECT_FALSE(agent->isOnNavMesh());
  surface->SetEnabled(true);
  EXPECT_TRUE(surface->hasNavMesh());
  // One build for each time it was enabled; switching the surface off does not reset the count.
  EXPECT_EQ(surface->buildCount(), 2);
  EXPECT_TRUE(agent->isOnNavMesh());
}

// The world holds a single mesh. The second build takes it over, and from then on the first
// surface reports none, although it is still enabled.
TEST_F(NavigationTest, TheLastSurfaceBuiltOwnsTheOneMesh) {
  NavMeshSurface* first = BuildStandardLevel();
  NavMeshSurface* second = MakeSurface();
  EXPECT_TRUE(second->hasNavMesh());
  EXPECT_FALSE(first->hasNavMesh());
  first->SetEnabled(false);
  EXPECT_TRUE(second->hasNavMesh()) << "a surface that does not own the mesh leaves it alone";
}

// One way up to a platform: a bare step when rampDegrees is 0, otherwise a ramp to a platform 1
// high.
struct SlopeCase {
  const char* name;
  float stepHeight;  // the platform's top; 0 means reached by the ramp
  float rampDegrees;
  bool reachable;
};

class PlatformAccess : public NavigationTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(PlatformAccess, IsDecidedByClimbAndSlope) {
  const SlopeCase& c = GetParam();
  MakeGround("Ground", {0, -0.5f, -4}, {20, 1, 12});  // top y = 0, z in [-10, 2]
  const float top = c.stepHeight > 0 ? c.stepHeight : 1.0f;
  // The box is 2 high, so its centre lies 1 below the wanted top: for a step of 0.3 it spans y
  // from -1.7 to 0.3 and leaves no gap under the platform.
  MakeGround("Platform", {0, top - 1.0f, 5}, {6, 2, 6});  // top y = `top`, z in [2, 8]
  if (c.rampDegrees > 0) {
    const float rad = c.rampDegrees * Mathf::Deg2Rad;
    // Unit vector pointing up the slope in the y-z plane. Turning forward onto it lays the box's
    // long z side along the ramp.
    const Vector3 along{0, std::sin(rad), std::cos(rad)};
    const Quaternion turn = Quaternion::FromToRotation(Vector3::forward, along);
    // Horizontal length for a rise of 1: 1.73 at 30 degrees, 0.58 at 60.
    const float run = 1.0f / std::tan(rad);
    // Middle of the ramp's upper face. At 30 degrees it is z = 1.13, so the face runs from the
    // ground at z = 0.27 to the platform's edge at z = 2, y = 1.
    const Vector3 topMid{0, 0.5f, 2 - run * 0.5f};
    // The centre is half the thickness below the face, measured along the ramp's own normal. The
    // length is the hypotenuse (2 at 30 degrees) plus 0.1, so both ends overlap what they join.
    MakeGround("Ramp", topMid - (turn * Vector3::up) * 0.05f, {4, 0.1f, std::sqrt(run * run + 1) + 0.1f}, turn);
  }
  MakeSurface();
  NavMeshPath path;
  // A partial path also returns true, as both ends are on the mesh; the status alone tells whether
  // the platform can be reached.
  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -6}, {0, top, 6}, path));
  EXPECT_EQ(path.status, c.reachable ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial);
}

// The rows lie on both sides of the surface's default limits: the climb between 0.3 and 0.6, the
// slope between 30 and 60 degrees.
INSTANTIATE_TEST_SUITE_P(Levels, PlatformAccess,
                         ::testing::Values(SlopeCase{"LowStep", 0.3f, 0, true}, SlopeCase{"HighStep", 0.6f, 0, false},
                                           SlopeCase{"GentleRamp", 0, 30, true}, SlopeCase{"SteepRamp", 0, 60, false}),
                         [](const ::testing::TestParamInfo<SlopeCase>& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, CollidersCanBeTheWalkableGeometry) {
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
  GameObject* block = GameObject::Create("Block");
  block->transform()->SetPositionAndRotation({0, 1, 0}, Quaternion::Euler(0, 90, 0));
  block->AddComponent<BoxCollider>()->SetSize({1, 2, 8});  // turned: x in [-4, 4], z in [-0.5, 0.5]
  GameObject* hero = GameObject::Create("Hero");
  hero->transform()->SetPosition({5, 1, -5});
  hero->AddComponent<CharacterController>();
  GameObject* zone = GameObject::Create("Zone");
  zone->transform()->SetPosition({-5, 0.5f, -5});
  auto* trigger = zone->AddComponent<BoxCollider>();
  trigger->SetSize({2, 1, 2});
  trigger->SetIsTrigger(true);

  NavMeshSurface* surface = MakeSurface();
  // The scene holds no NavMeshSourceBox, so until colliders are collected there is nothing to walk
  // on.
  EXPECT_FALSE(surface->hasNavMesh()) << "colliders are read only when asked";
  surface->SetCollectColliders(true);
  ASSERT_TRUE(surface->BuildNavMesh());
  EXPECT_GT(CrossingLength(), 13.0f) << "around the block";
  NavMeshHit hit;
  // The top is 1 deep and the mesh keeps 0.5 off every edge, so no strip remains.
  EXPECT_FALSE(NavMesh::SamplePosition({0, 2, 0}, hit, 0.3f)) << "the block's top is too small to stand on";
  ASSERT_TRUE(NavMesh::SamplePosition({5, 0, -5}, hit, 0.3f)) << "the character does not carve";
  ASSERT_TRUE(NavMesh::SamplePosition({-5, 0, -5}, hit, 0.3f)) << "nor does a trigger";
  logs.Clear();
}

// ---- updates

class UpdateInUpdate : public Behaviour {
 public:
  NavMeshSurface* surface = nullptr;
  std::shared_ptr<NavMeshUpdateOperation> op;
  bool doneInLateUpdate = false;
  void Update() override {
    // The operation is kept after it finishes, so the probe makes one request however many frames
    // run.
    if (!op) op = surface->UpdateNavMesh();
  }
  void LateUpdate() override {
    // Stays true once seen, so the test can read it after later frames.
    if (op && !doneInLateUpdate) doneInLateUpdate = op->isDone();
  }
};

TEST_F(NavigationTest, UpdateNavMeshRunsInTheNextCrowdStepAndMergesRequests) {
  NavMeshSurface* surface = BuildStandardLevel();
  auto op = surface->UpdateNavMesh();
  // A request that has not started yet is shared: the second call returns the same operation
  // instead of queueing another build.
  EXPECT_EQ(surface->UpdateNavMesh(), op);
  EXPECT_FALSE(op->isDone());
  int completions = 0;
  // Subscribed before the tick that completes the operation. Two calls asked for the update, yet
  // the count must end at 1.
  op->completed().Subscribe([&](NavMeshUpdateOperation& done) {
    ++completions;
    EXPECT_TRUE(done.succeeded());
  });
  EXPECT_EQ(surface->buildCount(), 1);
  world.Tick(kDt);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(surface->buildCount(), 2);
  Run(3);
  EXPECT_EQ(surface->buildCount(), 2);
  EXPECT_NE(surface->UpdateNavMesh(), op) << "a finished update is not reused";
}

TEST_F(NavigationTest, AnUpdateAskedInUpdateIsDoneByLateUpdate) {
  NavMeshSurface* surface = BuildStandardLevel();
  auto* probe = GameObject::Create("Probe")->AddComponent<UpdateInUpdate>();
  // AddComponent does not run Update; the first tick does, so the pointer is set in time.
  probe->surface = surface;
  Run(2);
  ASSERT_TRUE(probe->op);
  EXPECT_TRUE(probe->doneInLateUpdate);
  // One build from enabling and one from the probe's single request.
  EXPECT_EQ(surface->buildCount(), 2);
}

TEST_F(NavigationTest, AnUpdateOfASurfaceDestroyedMeanwhileCompletesUnsucceeded) {
  NavMeshSurface* surface = BuildStandardLevel();
  auto op = surface->UpdateNavMesh();
  // The operation is a shared pointer held here, so it outlives the surface that made it.
  Object::DestroyImmediate(surface->gameObject());
  EXPECT_FALSE(world.FindService<NavMeshWorld>()->hasNavMesh());
  world.Tick(kDt);
  // The step still closes the request, so whoever waits on it is released and learns from
  // succeeded() that no mesh came.
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->succeeded());
}

TEST_F(NavigationTest, ARebuildUnderWalkingAgentsKeepsThemGoing) {
  NavMeshSurface* surface = BuildStandardLevel();
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, -5});
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  // 0.6 s of walking, so the rebuild meets an agent in motion.
  Run(30);
  const Vector3 velocity = agent->velocity();
  Vector3 last = agent->transform()->position();
  surface->UpdateNavMesh();
  world.Tick(kDt);
  // One tick may move the agent by speed * kDt at most; more would mean that the new mesh had
  // placed it afresh.
  EXPECT_LE(Vector3::Distance(agent->transform()->position(), last), agent->speed() * kDt + 1e-3f) << "no jump";
  // A positive dot product means it still heads the same way rather than starting over from rest.
  EXPECT_GT(Vector3::Dot(agent->velocity(), velocity), 0.0f) << "the velocity is kept";
  EXPECT_TRUE(agent->hasPath());
  ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 600,
                       [&](int) { ASSERT_FALSE(InWallFootprint(agent->transform()->position())); }));
  EXPECT_TRUE(Near(agent->transform()->position(), {0, kMeshY, 5}, 1e-3f));
}

// ---- carving

TEST_F(NavigationTest, SwitchingAnObstacleRecarvesInTheNextStep) {
  // The wall exists but is disabled, so the first mesh is open and the way across is the straight
  // 10.
  NavMeshSurface* surface = BuildStandardLevel(false);
  EXPECT_NEAR(CrossingLength(), 10.0f, 0.01f);

  wall->SetEnabled(true);
  EXPECT_EQ(surface->buildCount(), 1) << "not before the step";
  world.Tick(kDt);
  EXPECT_EQ(surface->buildCount(), 2);
  EXPECT_GT(CrossingLength(), 13.0f);

  // Off and on again in one frame (a building that finished growing): one rebuild.
  wall->SetEnabled(false);
  // Changes are gathered until the step, so switching twice costs one build. It is still counted,
  // although the wall ends up as it was.
  wall->SetEnabled(true);
  world.Tick(kDt);
  EXPECT_EQ(surface->buildCount(), 3);

  wall->SetSize({2, 2, 1});
  world.Tick(kDt);
  EXPECT_EQ(surface->buildCount(), 4);
  // The wall now reaches x = 1, so the path turns at about x = 1.5 and is roughly 10.5 long.
  EXPECT_LT(CrossingLength(), 12.0f) << "a narrower wall";

  wall->SetCarving(false);
  world.Tick(kDt);
  EXPECT_EQ(surface->buildCount(), 5);
  EXPECT_NEAR(CrossingLength(), 10.0f, 0.01f);

  wall->SetEnabled(false);  // not carving: nothing to undo
  wall->gameObject()->SetActive(false);
  Run(2);
  EXPECT_EQ(surface->buildCount(), 5);
}

// ---- background builds

TEST_F(NavigationTest, ABackgroundRecarveKeepsTheOldMeshUntilItsStep) {
  NavMeshSurface* surface = BuildStandardLevel(false);
  // A build started in one step is put in three steps later: the first tick below starts it, the
  // second and third still use the old mesh, and the fourth swaps.
  surface->SetBackgroundBuildFrames(3);
  wall->SetEnabled(true);
  world.Tick(kDt);
  // The count goes up when a build starts, not when its mesh is put in, so it is already 2 while
  // the old mesh serves.
  EXPECT_EQ(surface->buildCount(), 2) << "started in the next step";
  world.Tick(kDt);
  EXPECT_NEAR(CrossingLength(), 10.0f, 0.01f) << "the old mesh meanwhile";
  world.Tick(kDt);
  EXPECT_NEAR(CrossingLength(), 10.0f, 0.01f);
  world.Tick(kDt);
  EXPECT_GT(CrossingLength(), 13.0f) << "three steps after the start";
  EXPECT_EQ(surface->buildCount(), 2);
  Run(5);
  EXPECT_EQ(surface->buildCount(), 2) << "the obstacle counts as carved";

  // Switched on again while the build that uncarves it runs: carved by the build after that one.
  wall->SetEnabled(false);
  world.Tick(kDt);
  wall->SetEnabled(true);
  // The running build left the wall out, and it goes in unchanged on the last of these ticks. The
  // wall's return is picked up by build 4, which starts in that same step and needs three more.
  Run(3);
  EXPECT_NEAR(CrossingLength(), 10.0f, 0.01f);
  EXPECT_EQ(surface->buildCount(), 4) << "the next one starts as the first is put in";
  Run(3);
  EXPECT_GT(CrossingLength(), 13.0f);
}

TEST_F(NavigationTest, ABackgroundUpdateCompletesWhenItsMeshIsIn) {
  NavMeshSurface* surface = BuildStandardLevel(false);
  surface->SetBackgroundBuildFrames(2);
  auto op = surface->UpdateNavMesh();
  world.Tick(kDt);
  EXPECT_FALSE(op->isDone());
  auto next = surface->UpdateNavMesh();
  // The first build has already started and may have read the level, so a later request cannot
  // join it.
  EXPECT_NE(next, op) << "asked after the start: a build of its own";
  world.Tick(kDt);
  EXPECT_FALSE(op->isDone());
  // Started on tick 1 with two background frames, so it is in on tick 3.
  world.Tick(kDt);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->succeeded());
  EXPECT_FALSE(next->isDone());
  // The second build starts on tick 3, as the first is put in, and is due on tick 5, within these
  // three ticks. The builds are the one on enabling and one for each operation.
  Run(3);
  EXPECT_TRUE(next->isDone());
  EXPECT_EQ(surface->buildCount(), 3);
}

TEST_F(NavigationTest, ABackgroundBuildOfASurfaceSwitchedOffMeanwhileIsDropped) {
  NavMeshSurface* surface = BuildStandardLevel(false);
  surface->SetBackgroundBuildFrames(2);
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, -5});
  auto op = surface->UpdateNavMesh();
  world.Tick(kDt);
  // The build is under way at this point. Its operation still completes, but without success, and
  // its mesh must not bring the surface back.
  surface->SetEnabled(false);
  Run(3);
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->succeeded());
  EXPECT_FALSE(surface->hasNavMesh());
  EXPECT_FALSE(agent->isOnNavMesh());

  // Enabled again meanwhile: the build on enabling stands, the older one is dropped.
  surface->SetEnabled(true);
  wall->SetEnabled(true);
  world.Tick(kDt);
  // Builds so far: on first enabling, the dropped update, on enabling again, and the wall's
  // recarve just started.
  EXPECT_EQ(surface->buildCount(), 4);
  surface->SetEnabled(false);
  // Enabling builds at once from the level as it is now, wall included, and so overtakes the
  // recarve that is still running.
  surface->SetEnabled(true);
  EXPECT_GT(CrossingLength(), 13.0f);
  wall->SetEnabled(false);
  // Two ticks are what the overtaken build needed to go in; the crossing is checked when it would
  // have landed.
  Run(2);
  EXPECT_GT(CrossingLength(), 13.0f) << "the build from before enabling is not put in";
  Run(4);
  EXPECT_NEAR(CrossingLength(), 10.0f, 0.01f) << "the change meanwhile is carved after it";
}

TEST_F(NavigationTest, AnObstacleTurnsWithItsTransform) {
  MakeGround("Ground", {0, -0.5f, 0}, {20, 1, 20});
  NavMeshObstacle* wall = MakeObstacle("Wall", {0, 1, 0}, {8, 2, 1});
  // Turned before the surface exists, so the first build already reads the rotation and no recarve
  // is needed.
  wall->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // footprint x in [-0.5, 0.5], z in [-4, 4]
  MakeSurface();
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 0}, hit, 0.2f));
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 3}, hit, 0.2f));
  ASSERT_TRUE(NavMesh::SamplePosition({0.1f, 0, 3}, hit, 2));
  // Half the wall's width plus the 0.5 margin puts the nearest edge at x = 1 or -1; either side is
  // a right answer.
  EXPECT_NEAR(std::fabs(hit.position.x), 1.0f, 0.2f);
}

TEST_F(NavigationTest, AWallAppearingAheadReroutesTheAgent) {
  BuildStandardLevel(false);
  NavMeshAgent* agent = MakeAgent("Agent", {0, 0, -5});
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  // Lets the agent get under way on the straight path but stops it well short of the wall's south
  // face at z = -0.5, so the wall does not appear on top of it.
  ASSERT_TRUE(RunUntil([&] { return agent->transform()->position().z > -3; }, 200));
  wall->SetEnabled(true);
  float widest = 0;
  ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 900,
                       [&](int) {
                         const Vector3 p = agent->transform()->position();
                         ASSERT_FALSE(InWallFootprint(p)) << ::testing::PrintToString(p);
                         widest = std::max(widest, std::fabs(p.x));
                       }));
  // The wall reaches 4 to each side, so the agent must have gone past one of its ends.
  EXPECT_GT(widest, 4.0f);
  EXPECT_TRUE(Near(agent->transform()->position(), {0, kMeshY, 5}, 1e-3f));
}

}  // namespace
}  // namespace engine::navigation_test
