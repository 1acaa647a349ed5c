#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"

namespace {

using namespace engine;

// A level-sized scene: a ground, 200 colliders (spheres, capsules, boxes) wandering over 100 x 100 m.
struct Scene {
  std::vector<Transform*> movers;
  std::vector<Vector3> velocities;
  std::vector<Vector3> probes;      // overlap centres
  std::vector<Vector3> rayOrigins;
  std::vector<Vector3> rayDirections;

  explicit Scene(int count) {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({120, 1, 120});
    for (int i = 0; i < count; ++i) {
      GameObject* go = GameObject::Create("Mover");
      go->transform()->SetPosition({Random::Range(-50.0f, 50.0f), 1, Random::Range(-50.0f, 50.0f)});
      switch (i % 3) {
        case 0: go->AddComponent<SphereCollider>()->SetRadius(0.5f); break;
        case 1: go->AddComponent<CapsuleCollider>()->SetRadius(0.4f); break;
        default: go->AddComponent<BoxCollider>()->SetSize({1, 2, 1}); break;
      }
      if (i % 10 == 0) go->GetComponent<Collider>()->SetIsTrigger(true);
      movers.push_back(go->transform());
      velocities.push_back(Vector3{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)} * 0.05f);
    }
    for (int i = 0; i < 50; ++i) {
      probes.push_back({Random::Range(-50.0f, 50.0f), 1, Random::Range(-50.0f, 50.0f)});
      rayOrigins.push_back({Random::Range(-50.0f, 50.0f), 1, Random::Range(-50.0f, 50.0f)});
      rayDirections.push_back(Vector3{Random::Range(-1.0f, 1.0f), -0.02f, Random::Range(-1.0f, 1.0f)}.normalized());
    }
  }

  void Move() {
    for (size_t i = 0; i < movers.size(); ++i) {
      Vector3 p = movers[i]->position() + velocities[i];
      if (p.x < -50 || p.x > 50) velocities[i].x = -velocities[i].x;
      if (p.z < -50 || p.z > 50) velocities[i].z = -velocities[i].z;
      movers[i]->SetPosition(p);
    }
  }

  // 50 sphere overlaps of radius 3 and 50 rays of 30 m, as the towers and attacks of a busy frame do.
  int Query() {
    std::array<Collider*, 32> buffer{};
    int found = 0;
    for (const Vector3& c : probes) found += Physics::OverlapSphereNonAlloc(c, 3, buffer);
    RaycastHit hit;
    for (size_t i = 0; i < rayOrigins.size(); ++i)
      found += Physics::Raycast(rayOrigins[i], rayDirections[i], hit, 30) ? 1 : 0;
    return found;
  }
};

// Every query first brings moved colliders up to date (the default).
void BM_PhysicsFrameAutoSync(benchmark::State& state) {
  World world(7);
  Scene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.Move();
    benchmark::DoNotOptimize(scene.Query());
  }
}
BENCHMARK(BM_PhysicsFrameAutoSync)->Arg(200);

// One SyncTransforms per frame, the queries trusting it.
void BM_PhysicsFrameSyncOnce(benchmark::State& state) {
  World world(7);
  Physics::SetAutoSyncTransforms(false);
  Scene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.Move();
    Physics::SyncTransforms();
    benchmark::DoNotOptimize(scene.Query());
  }
}
BENCHMARK(BM_PhysicsFrameSyncOnce)->Arg(200);

// The fixed step with the same scene: every collider synced, the 20 triggers paired and called back.
void BM_PhysicsFixedStep(benchmark::State& state) {
  World world(7);
  Scene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.Move();
    world.Tick(0.02f);
  }
}
BENCHMARK(BM_PhysicsFixedStep)->Arg(200);

// The same scene with that many dynamic bodies (projectiles: a sphere each, no gravity) stepped too.
void BM_PhysicsFixedStepBodies(benchmark::State& state) {
  World world(7);
  Scene scene(200);
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* go = GameObject::Create("Projectile");
    go->transform()->SetPosition({Random::Range(-50.0f, 50.0f), 1, Random::Range(-50.0f, 50.0f)});
    go->AddComponent<SphereCollider>()->SetRadius(0.2f);
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity(Vector3{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)} * 5.0f);
  }
  for (auto _ : state) {
    scene.Move();
    world.Tick(0.02f);
  }
}
BENCHMARK(BM_PhysicsFixedStepBodies)->Arg(50)->Arg(200);

}  // namespace
