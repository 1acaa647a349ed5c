/*
 * Checks the two halves of the grass code against a real world: the system that sends effector
 * positions to global shader values each tick, and the patch component that gives its object a
 * random turn. The shader globals outlast a frame, so the first test ticks twice and reads the
 * same array both times. The second test makes many patches from one fixed seed and looks at the
 * spread of their turns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Rendering/Shader.h"
#include "ZorrelCommons/Runtime/Grass/GrassEffector.h"
#include "ZorrelCommons/Runtime/Grass/GrassEntity.h"
#include "ZorrelCommons/Runtime/Grass/ServiceGrassSystem.h"

namespace ZorrelCommons::Runtime::Grass {
namespace {

using engine::GameObject;
using engine::Shader;
using engine::Vector3;
using engine::Vector4;

class GrassTest : public ::testing::Test {
 protected:
  GrassEffector* Effector(Vector3 at) {
    GameObject* go = GameObject::Create("Effector");
    go->transform()->SetPosition(at);
    return go->AddComponent<GrassEffector>();
  }

  engine::World world;
};

TEST_F(GrassTest, OnlyTheTwentyNewestEffectorsAreSentFlattened) {
  GameObject::Create("Grass")->AddComponent<ServiceGrassSystem>();
  std::vector<GrassEffector*> effectors;
  for (int i = 0; i < 25; ++i) effectors.push_back(Effector({float(i), 5, float(-i)}));
  world.Tick(0.02f);

  EXPECT_EQ(Shader::GetGlobalInt("_InvokersCount"), 20);
  std::vector<Vector4> sent = Shader::GetGlobalVectorArray("_InvokersArray");
  ASSERT_EQ(sent.size(), 20u);
  // Slot k holds effector 24 - k: the newest, at (24, 5, -24), comes first as (24, 0, -24, 0) with
  // its height dropped.
  for (int k = 0; k < 20; ++k) EXPECT_EQ(sent[size_t(k)], Vector4(float(24 - k), 0, float(k - 24), 0)) << k;

  // Three left: the slots past them keep last frame's values.
  for (int i = 3; i < 25; ++i) effectors[size_t(i)]->SetEnabled(false);
  // The oldest effector moves but keeps its place in the order, so it lands in slot 2, after
  // effectors 2 and 1.
  effectors[0]->transform()->SetPosition({7, 1, 7});
  world.Tick(0.02f);
  EXPECT_EQ(Shader::GetGlobalInt("_InvokersCount"), 3);
  sent = Shader::GetGlobalVectorArray("_InvokersArray");
  ASSERT_EQ(sent.size(), 20u);
  EXPECT_EQ(sent[0], Vector4(2, 0, -2, 0));
  EXPECT_EQ(sent[1], Vector4(1, 0, -1, 0));
  EXPECT_EQ(sent[2], Vector4(7, 0, 7, 0));
  // Effector 21 filled slot 3 in the first frame. The count of 3 is what marks it as stale, not a
  // cleared value.
  EXPECT_EQ(sent[3], Vector4(21, 0, -21, 0));
}

TEST_F(GrassTest, PatchTurnsByAWholeDegreeInRangeAboutItsOwnUpAndRemovesItself) {
  engine::Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    GameObject* go = GameObject::Create("Patch");
    // Tilted and turned: the turn is about the patch's own up, so its up stays put.
    const engine::Quaternion start = engine::Quaternion::Euler(20, 90, 0);
    go->transform()->SetRotation(start);
    const Vector3 up = go->transform()->up();
    const Vector3 forward = go->transform()->forward();
    // The turn happens while the component is being added, as the checks below run before a tick.
    // The removal shows after the tick.
    go->AddComponent<GrassEntity>();

    EXPECT_LT(Vector3::Distance(go->transform()->up(), up), 1e-4f);
    const float yaw = Vector3::SignedAngle(forward, go->transform()->forward(), up);
    const int whole = static_cast<int>(std::lround(yaw));
    EXPECT_NEAR(yaw, float(whole), 1e-2f);
    EXPECT_GE(whole, -30);
    EXPECT_LE(whole, 29);
    seen.insert(whole);
    world.Tick(0.02f);
    EXPECT_EQ(go->GetComponent<GrassEntity>(), nullptr);
  }
  // There are 60 possible turns, so 200 draws could miss an end. The fixed seed makes the outcome
  // repeatable.
  EXPECT_TRUE(seen.contains(-30));
  EXPECT_TRUE(seen.contains(29));
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Grass
