#pragma once
// Level builders and a frame driver for the navigation tests.
//
// The standard level: a 20 x 20 ground slab whose top is at y = 0, and a carving wall across the
// middle whose footprint is x in [-4, 4], z in [-0.5, 0.5]. Agents start south of it (z < 0) and are
// sent north. The mesh stands one cell height (1/12) above the ground.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/Core/Core.h"
#include "Engine/Math/MathTestUtil.h"
#include "Engine/Navigation/Navigation.h"

namespace engine::navigation_test {

inline constexpr float kDt = 0.02f;
inline constexpr float kMeshY = 1.0f / 12.0f;

inline NavMeshSourceBox* MakeGround(const std::string& name, const Vector3& center, const Vector3& size,
                                    const Quaternion& rotation = Quaternion::identity) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPositionAndRotation(center, rotation);
  auto* box = go->AddComponent<NavMeshSourceBox>();
  box->SetSize(size);
  return box;
}

inline NavMeshObstacle* MakeObstacle(const std::string& name, const Vector3& center, const Vector3& size,
                                     bool enabled = true) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(center);
  auto* obstacle = go->AddComponent<NavMeshObstacle>();
  obstacle->SetSize(size);
  obstacle->SetEnabled(enabled);
  return obstacle;
}

inline NavMeshSurface* MakeSurface() { return GameObject::Create("Surface")->AddComponent<NavMeshSurface>(); }

inline NavMeshAgent* MakeAgent(const std::string& name, const Vector3& position) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(position);
  return go->AddComponent<NavMeshAgent>();
}

inline bool InWallFootprint(const Vector3& p) { return p.x > -4 && p.x < 4 && p.z > -0.5f && p.z < 0.5f; }

inline float FlatDistance(const Vector3& a, const Vector3& b) {
  return Vector2::Distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
}

class NavigationTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const LogEntry& e : logs.Entries())
      if (e.type == LogType::Error) ADD_FAILURE() << "unexpected error logged: " << e.message;
  }

  NavMeshSurface* BuildStandardLevel(bool wallEnabled = true) {
    MakeGround("Ground", {0, -0.5f, 0}, {20, 1, 20});
    wall = MakeObstacle("Wall", {0, 1, 0}, {8, 2, 1}, wallEnabled);
    return MakeSurface();
  }

  // Ticks until done() or maxFrames; every frame, after the tick, calls each(frame). True when done.
  bool RunUntil(const std::function<bool()>& done, int maxFrames, const std::function<void(int)>& each = {}) {
    for (int f = 0; f < maxFrames; ++f) {
      world.Tick(kDt);
      if (each) each(f);
      if (done()) return true;
    }
    return false;
  }
  void Run(int frames) {
    for (int f = 0; f < frames; ++f) world.Tick(kDt);
  }
  static bool Arrived(const NavMeshAgent* agent) {
    return agent->hasPath() && !agent->pathPending() && agent->velocity().sqrMagnitude() == 0;
  }

  World world;
  LogCapture logs;
  NavMeshObstacle* wall = nullptr;
};

}  // namespace engine::navigation_test
