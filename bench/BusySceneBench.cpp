// A busy level frame: the hero walking about, 20 towers and the hero searching for the nearest thief,
// 100 pickups and 40 zones as triggers, 100 loose items on bodies, 10 plain agents wandering, and N
// thieves made from the shipped template walking to one depot (sent back to the edge when they reach
// it), on open ground or among 24 carved warehouses. The camera rig follows the hero.
//
// BM_BusyFrame/N/B reports time per frame, and instructions per frame and per enemy where the
// machine's counters can be read (the slope between two N is the per-enemy cost).
// BM_BusyRebuild reports the longest frame around a building's carving being switched.
#include <benchmark/benchmark.h>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/CameraRig/CameraBrain.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Core.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshSourceBox.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Abilities/DetectionRadius.h"
#include "Scripts/RegisterScriptTypes.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/UnitFinders/TowerEnemyFinder.h"

namespace {

using namespace engine;
using Scripts::Units::EnemyUnit;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHalf = 40.0f;  // the level is 80 x 80 m
const Vector3 kDepot{0, 0, 0};

// Instructions retired by this thread, where the kernel lets us read them.
class InstructionCounter {
 public:
  InstructionCounter() {
    perf_event_attr attr{};
    attr.type = PERF_TYPE_HARDWARE;
    attr.size = sizeof(attr);
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.disabled = 1;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    _fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
  }
  ~InstructionCounter() {
    if (_fd >= 0) close(_fd);
  }
  bool ok() const { return _fd >= 0; }
  void Start() {
    if (_fd < 0) return;
    ioctl(_fd, PERF_EVENT_IOC_RESET, 0);
    ioctl(_fd, PERF_EVENT_IOC_ENABLE, 0);
  }
  uint64_t Stop() {
    if (_fd < 0) return 0;
    ioctl(_fd, PERF_EVENT_IOC_DISABLE, 0);
    uint64_t count = 0;
    if (read(_fd, &count, sizeof(count)) != sizeof(count)) return 0;
    return count;
  }

 private:
  int _fd = -1;
};

// Counts the trigger callbacks it gets, as a pickup or a zone script would react to them.
class TriggerProbe : public Behaviour {
 public:
  int events = 0;
  void OnTriggerEnter(Collider*) override { ++events; }
  void OnTriggerStay(Collider*) override { ++events; }
  void OnTriggerExit(Collider*) override { ++events; }
};

// A tower's (or the hero's) target search, every frame.
class Searcher : public Behaviour {
 public:
  void Setup(Scripts::TowerDefence::Towers::Tower* tower, float range) {
    _range = std::make_unique<Scripts::Abilities::DetectionRadius>(range, range);
    _finder = std::make_unique<Scripts::Units::UnitFinders::TowerEnemyFinder>(tower, transform(), *_range);
  }
  void Update() override {
    EnemyUnit* unit = nullptr;
    if (_finder && _finder->TryFindUnit(unit)) ++found;
  }
  int found = 0;

 private:
  std::unique_ptr<Scripts::Abilities::DetectionRadius> _range;
  std::unique_ptr<Scripts::Units::UnitFinders::TowerEnemyFinder> _finder;
};

// The hero walks a circle round the depot.
class HeroWalk : public Behaviour {
 public:
  void Update() override {
    _angle += Time::deltaTime() * 0.3f;
    const Vector3 target{12.0f * std::cos(_angle), 0, 12.0f * std::sin(_angle)};
    Vector3 step = target - transform()->position();
    step.y = -0.1f;
    if (auto* mover = gameObject()->GetComponent<CharacterController>()) mover->Move(step * 0.2f);
  }

 private:
  float _angle = 0;
};

Vector3 OnRing(float minRadius, float maxRadius) {
  const float angle = Random::Range(0.0f, 6.2831853f);
  const float r = Random::Range(minRadius, maxRadius);
  return {r * std::cos(angle), 0, r * std::sin(angle)};
}

struct BusyScene {
  std::vector<NavMeshAgent*> thieves;
  std::vector<NavMeshAgent*> walkers;
  std::vector<NavMeshObstacle*> obstacles;
  NavMeshSurface* surface = nullptr;

  BusyScene(int thiefCount, bool buildings) {
    Random::InitState(18);
    Scripts::RegisterScriptTypes(World::Current().Service<TypeRegistry>());
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<NavMeshSourceBox>()->SetSize({2 * kHalf, 1, 2 * kHalf});
    ground->AddComponent<BoxCollider>()->SetSize({2 * kHalf, 1, 2 * kHalf});

    auto& assets = World::Current().Service<AssetDatabase>();
    if (buildings) {
      // Warehouses on a 6 x 4 grid, leaving the depot's square open; each carves its footprint.
      const char* views[] = {"template.view.warehouse.wood", "template.view.warehouse.gold",
                             "template.view.warehouse.berries"};
      int n = 0;
      for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 4; ++j) {
          const Vector3 at{-30.0f + 12.0f * static_cast<float>(i), 0, -27.0f + 18.0f * static_cast<float>(j)};
          GameObject* view = Instantiate(assets.LoadTemplate(views[n++ % 3]), at, Quaternion::identity);
          auto* obstacle = view->AddComponent<NavMeshObstacle>();
          obstacle->SetCenter({0, 1, 0});
          obstacle->SetSize({4, 2, 4});
          obstacle->SetCarving(true);
          obstacles.push_back(obstacle);
        }
    }
    surface = GameObject::Create("Surface")->AddComponent<NavMeshSurface>();

    GameObject* hero = GameObject::Create("Hero");
    hero->transform()->SetPosition({12, 0.1f, 0});
    hero->AddComponent<CharacterController>();
    hero->AddComponent<HeroWalk>();
    // The hero's search costs what a tower's does; a bare tower component stands in for his weapon.
    hero->AddComponent<Searcher>()->Setup(hero->AddComponent<Scripts::TowerDefence::Towers::Tower>(), 8);

    GameObject* camera = GameObject::Create("Main Camera");
    camera->AddComponent<Camera>();
    camera->AddComponent<CameraBrain>();
    GameObject* rig = GameObject::Create("Follow Camera");
    auto* virtualCamera = rig->AddComponent<VirtualCamera>();
    rig->AddComponent<FollowOffset>()->SetFollowOffset({0, 12, -8});
    virtualCamera->SetFollow(hero->transform());
    virtualCamera->SetLookAt(hero->transform());

    for (int i = 0; i < 20; ++i) {
      GameObject* go = GameObject::Create("Tower " + std::to_string(i));
      const float angle = 6.2831853f * static_cast<float>(i) / 20.0f;
      go->transform()->SetPosition({20.0f * std::cos(angle), 0, 20.0f * std::sin(angle)});
      auto* tower = go->AddComponent<Scripts::TowerDefence::Towers::Tower>();
      go->AddComponent<Searcher>()->Setup(tower, 10);
    }
    for (int i = 0; i < 100; ++i) {
      GameObject* go = GameObject::Create("Pickup");
      go->transform()->SetPosition(OnRing(3, kHalf - 2) + Vector3{0, 0.5f, 0});
      auto* trigger = go->AddComponent<SphereCollider>();
      trigger->SetRadius(0.6f);
      trigger->SetIsTrigger(true);
      go->AddComponent<TriggerProbe>();
    }
    for (int i = 0; i < 100; ++i) {
      GameObject* go = GameObject::Create("Item");
      go->transform()->SetPosition(OnRing(3, kHalf - 2) + Vector3{0, 0.3f, 0});
      go->AddComponent<SphereCollider>()->SetRadius(0.25f);
      go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    }
    for (int i = 0; i < 40; ++i) {
      GameObject* go = GameObject::Create("Zone");
      go->transform()->SetPosition(OnRing(4, kHalf - 4) + Vector3{0, 1, 0});
      auto* zone = go->AddComponent<BoxCollider>();
      zone->SetSize({3, 2, 3});
      zone->SetIsTrigger(true);
      go->AddComponent<TriggerProbe>();
    }
    for (int i = 0; i < 10; ++i) {
      GameObject* go = GameObject::Create("Walker");
      go->transform()->SetPosition(OnRing(5, kHalf - 3));
      auto* agent = go->AddComponent<NavMeshAgent>();
      agent->SetDestination(OnRing(5, kHalf - 3));
      walkers.push_back(agent);
    }

    Ref<GameObject> thief = assets.LoadTemplate("template.thief");
    const auto* config = assets.Load<Scripts::Units::Base::Configs::EnemyConfig>("config.enemy.thief").Get();
    auto& registry = World::Current().Service<Scripts::Units::EnemyUnitRegistry>();
    for (int i = 0; i < thiefCount; ++i) {
      GameObject* go = Instantiate(thief, OnRing(15, kHalf - 2), Quaternion::identity);
      auto* enemy = go->GetComponent<EnemyUnit>();
      registry.Add(enemy);
      NavMeshAgent* agent = enemy->NavigationAgent();
      agent->SetStoppingDistance(config->DistanceToStopAgent());
      agent->SetDestination(kDepot);
      thieves.push_back(agent);
    }
  }

  // The game side of a frame the engine does not do itself: thieves at the depot go back to the
  // edge, walkers that stopped pick a new point.
  void Direct() {
    for (NavMeshAgent* agent : thieves)
      if (Vector3::Distance(agent->transform()->position(), kDepot) < 3.0f) {
        agent->Warp(OnRing(kHalf - 6, kHalf - 2));
        agent->SetDestination(kDepot);
      }
    for (NavMeshAgent* agent : walkers)
      if (!agent->pathPending() && agent->remainingDistance() < 0.5f) agent->SetDestination(OnRing(5, kHalf - 3));
  }
};

void Frame(World& world, BusyScene& scene) {
  world.Tick(kFrame);
  scene.Direct();
}

void BM_BusyFrame(benchmark::State& state) {
  World world;
  LogCapture quiet;
  const int count = static_cast<int>(state.range(0));
  BusyScene scene(count, state.range(1) != 0);
  // Long enough for the crowd to reach the depot and the round trips to settle.
  for (int i = 0; i < 600; ++i) Frame(world, scene);
  InstructionCounter counter;
  uint64_t instructions = 0;
  for (auto _ : state) {
    counter.Start();
    Frame(world, scene);
    instructions += counter.Stop();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["thieves"] = count;
  if (counter.ok()) {
    state.counters["instr_per_frame"] = static_cast<double>(instructions) / frames;
    state.counters["instr_per_enemy"] = static_cast<double>(instructions) / frames / std::max(count, 1);
  }
}
BENCHMARK(BM_BusyFrame)
    ->ArgNames({"thieves", "buildings"})
    ->ArgsProduct({{10, 100, 1000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A building appears and goes: its carving is switched every 120 frames; the longest frame of each
// 120 is the hitch a player would see. Frames are paced at 60 a second, as on a device, so that a
// rebuild in the background (background = its frames of latency; 0 builds on the frame) has the
// time it would have there.
void BM_BusyRebuild(benchmark::State& state) {
  World world;
  LogCapture quiet;
  BusyScene scene(static_cast<int>(state.range(0)), true);
  scene.surface->SetBackgroundBuildFrames(static_cast<int>(state.range(1)));
  for (int i = 0; i < 300; ++i) Frame(world, scene);
  double longest = 0;
  double total = 0;
  int frames = 0;
  bool carving = true;
  for (auto _ : state) {
    carving = !carving;
    scene.obstacles.front()->SetCarving(carving);
    double worst = 0;
    for (int i = 0; i < 120; ++i) {
      const auto start = std::chrono::steady_clock::now();
      Frame(world, scene);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      worst = std::max(worst, ms);
      total += ms;
      ++frames;
      std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    }
    longest = std::max(longest, worst);
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["mean_frame_ms"] = total / frames;
}
BENCHMARK(BM_BusyRebuild)
    ->ArgNames({"thieves", "background"})
    ->ArgsProduct({{100}, {0, 12}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

}  // namespace
