/*
 * Writes a JSON level to a temporary folder, loads it through the scene manager and checks that
 * one tick leaves a carved mesh with an agent standing on it. The component types are registered
 * before the load, since the level names them by string. The agent then walks round the wall,
 * which shows that the loaded speed and stopping distance really drive it.
 */
#include <filesystem>
#include <fstream>

#include "Engine/Content/Content.h"
#include "Engine/Navigation/NavigationTestSupport.h"

namespace engine::navigation_test {
namespace {

namespace fs = std::filesystem;

// A level as content writes it: ground, a carving wall, the surface and an agent, fields set by name.
constexpr const char* kLevel = R"({
  "name": "Level",
  "objects": [
    {"id": 1, "name": "Ground", "position": [0, -0.5, 0],
     "components": [{"type": "NavMeshSourceBox", "fields": {"_size": [20, 1, 20]}}]},
    {"id": 2, "name": "Wall", "position": [0, 1, 0], "rotation": [0, 90, 0],
     "components": [{"type": "NavMeshObstacle", "fields": {"_size": [1, 2, 8], "_carving": true}}]},
    {"id": 3, "name": "Agent", "position": [0, 0, -5],
     "components": [{"type": "NavMeshAgent", "fields": {"_speed": 5, "_stoppingDistance": 0.25,
                                                        "_acceleration": 20, "_autoBraking": false}}]},
    {"id": 4, "name": "Surface",
     "components": [{"type": "NavMeshSurface", "fields": {"_agentRadius": 0.5, "_agentHeight": 2,
                     "_agentMaxClimb": 0.4, "_agentMaxSlope": 45, "_cellSize": 0.2, "_layerMask": -1,
                     "_collectColliders": false}}]}
  ]
})";

TEST_F(NavigationTest, ALevelFromContentBuildsItsMeshWhenItLoads) {
  TypeRegistry& reg = world.Service<TypeRegistry>();
  // The strings have to equal the "type" values in kLevel, which are all the level gives to tell
  // its components apart.
  reg.Component<NavMeshSourceBox>("NavMeshSourceBox");
  reg.Component<NavMeshObstacle>("NavMeshObstacle");
  reg.Component<NavMeshAgent>("NavMeshAgent");
  reg.Component<NavMeshSurface>("NavMeshSurface");
  const fs::path dir = fs::path(::testing::TempDir()) / "nav_content_test";
  fs::create_directories(dir);
  const fs::path file = dir / "Level.json";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before LoadScene needs it.
  std::ofstream(file) << kLevel;
  SceneManager::SetBuildList({SceneFileSource(file, dir)});
  SceneManager::LoadScene(0);
  // Drops the entry that points into the temporary folder, which goes away at the end of the test.
  SceneManager::SetBuildList({});
  world.Tick(kDt);

  auto* surface = world.FindObjectOfType<NavMeshSurface>();
  auto* agent = world.FindObjectOfType<NavMeshAgent>();
  ASSERT_TRUE(surface && agent);
  EXPECT_TRUE(surface->hasNavMesh());
  EXPECT_EQ(surface->buildCount(), 1) << "the wall loaded with the level is carved by the first build";
  EXPECT_FLOAT_EQ(surface->cellSize(), 0.2f);
  EXPECT_TRUE(agent->isOnNavMesh()) << "the agent, enabled before the surface, was placed by its build";
  EXPECT_FLOAT_EQ(agent->speed(), 5);
  EXPECT_FLOAT_EQ(agent->stoppingDistance(), 0.25f);
  EXPECT_FALSE(agent->autoBraking());

  // The wall is turned across the x axis: x in [-4, 4] at z in [-0.5, 0.5], as in the standard level.
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  // 600 frames of 0.02 s are 12 s, or 60 units at speed 5, and the way round the wall is about 14.
  ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 600,
                       [&](int) { ASSERT_FALSE(InWallFootprint(agent->transform()->position())); }));
  // The agent halts at the level's stopping distance, not on the goal. One frame covers 5 * 0.02 =
  // 0.1, so a tolerance of 0.01 also rules out overshooting by a whole step.
  EXPECT_NEAR(Vector3::Distance(agent->transform()->position(), agent->destination()), 0.25f, 0.01f);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine::navigation_test
