/*
 * Times navmesh baking and a moving crowd on the same generated level. The level is made of
 * GameObjects, so each benchmark creates its World before calling BuildLevel. The build benchmark
 * then calls BuildNavMesh directly, while the crowd benchmark advances its agents through
 * World::Tick.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshSourceBox.h"
#include "Engine/Navigation/NavMeshSurface.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

// A 60 x 60 m level with a grid of 25 building-sized carved obstacles.
engine::NavMeshSurface* BuildLevel() {
  GameObject* ground = GameObject::Create("Ground");
  // A box 1 m high centred at -0.5 has its top at y = 0, the height the agents are placed at.
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::NavMeshSourceBox>()->SetSize({60, 1, 60});
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      GameObject* building = GameObject::Create("Building");
      // Centres run from -20 to 20 in steps of 10, so buildings 4 m wide leave lanes of 6 m.
      building->transform()->SetPosition(
          {-20.0f + 10.0f * static_cast<float>(i), 1, -20.0f + 10.0f * static_cast<float>(j)});
      building->AddComponent<engine::NavMeshObstacle>()->SetSize({4, 2, 4});
    }
  return GameObject::Create("Surface")->AddComponent<engine::NavMeshSurface>();
}

// The whole rebuild a carving obstacle's toggle costs, at 6 and 4 cells a metre.
void BM_NavMeshBuild(benchmark::State& state) {
  engine::World world;
  engine::LogCapture quiet;
  engine::NavMeshSurface* surface = BuildLevel();
  // The argument is cells per metre: 4 gives 0.25 m cells, or 240 along the 60 m floor.
  surface->SetCellSize(1.0f / static_cast<float>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(surface->BuildNavMesh());
}
BENCHMARK(BM_NavMeshBuild)->Arg(6)->Arg(4)->Unit(benchmark::kMillisecond);

// One frame of agents crossing the level between the buildings, sent back when they arrive.
void BM_NavMeshCrowdFrame(benchmark::State& state) {
  engine::World world;
  engine::LogCapture quiet;
  BuildLevel();
  const auto count = static_cast<int>(state.range(0));
  std::vector<engine::NavMeshAgent*> agents;
  std::vector<Vector3> ends;
  for (int i = 0; i < count; ++i) {
    const float x = -27.0f + 54.0f * static_cast<float>(i) / static_cast<float>(count);
    GameObject* go = GameObject::Create("Agent" + std::to_string(i));
    go->transform()->SetPosition({x, 0, -27});
    agents.push_back(go->AddComponent<engine::NavMeshAgent>());
    // The goal mirrors the start through the origin, so the routes cross.
    ends.push_back({-x, 0, 27});
    agents.back()->SetDestination(ends.back());
  }
  for (auto _ : state) {
    world.Tick(kFrame);
    // An agent still waiting for its path may also have zero velocity, so pathPending is tested
    // first. Negating x and z turns (-x, 27) back into the start (x, -27).
    for (size_t i = 0; i < agents.size(); ++i)
      if (!agents[i]->pathPending() && agents[i]->velocity().sqrMagnitude() == 0) {
        ends[i] = {-ends[i].x, 0, -ends[i].z};
        agents[i]->SetDestination(ends[i]);
      }
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_NavMeshCrowdFrame)->Arg(10)->Arg(50);

}  // namespace
