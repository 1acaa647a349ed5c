/*
 * Exercises a rope built from physics bodies: a fixed upper end, three segments on spring joints
 * and a tail that can be attached to an anchor. The fixture ticks once because the chain is built
 * at start and not when the component is added. Tests then attach and detach the tail while
 * stepping the world, and watch the line, the segments' kinematic state and the return to the
 * rope's origin. The last test covers the record a holder keeps of its ropes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Physics/SpringJoint.h"
#include "Engine/Rendering/Renderer.h"
#include "ZorrelCommons/Runtime/Rope/ModelJointRope.h"
#include "ZorrelCommons/Runtime/Rope/RopeHolderComponent.h"

namespace ZorrelCommons::Runtime::Rope {
namespace {

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

constexpr float kDt = 0.02f;

class ModelJointRopeTest : public ::testing::Test {
 protected:
  ModelJointRopeTest() {
    GameObject* go = GameObject::Create("Rope");
    // Set before the start, so that the built bodies can be checked for having taken over the
    // rope's layer.
    go->SetLayer(5);
    go->transform()->SetPosition({0, 3, 0});
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    line = go->AddComponent<engine::LineRenderer>();
    rope = go->AddComponent<ModelJointRope>();
    anchor = GameObject::Create("Anchor")->transform();
    anchor->SetPosition({4, 1, 0});
    world.Tick(kDt);  // start
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(kDt);
  }

  engine::World world;
  engine::LineRenderer* line = nullptr;
  ModelJointRope* rope = nullptr;
  engine::Transform* anchor = nullptr;
};

TEST_F(ModelJointRopeTest, StartBuildsASpringChainWithAKinematicTailAndAHiddenLine) {
  ASSERT_EQ(rope->Chain().size(), 3u);
  Rigidbody* tail = rope->Tail();
  ASSERT_NE(tail, nullptr);
  EXPECT_TRUE(tail->isKinematic());

  std::vector<Rigidbody*> segments;
  for (const auto& s : rope->Chain()) segments.push_back(s.Get());
  segments.push_back(tail);
  // Begins with the rope's own body, so the loop follows the joints in order: rope, segments 0 to
  // 2, then the tail, each connected to the body before it.
  Rigidbody* previous = rope->GetComponent<Rigidbody>();
  for (Rigidbody* body : segments) {
    auto* joint = body->GetComponent<engine::SpringJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->connectedBody(), previous);
    EXPECT_EQ(joint->spring(), 100);
    EXPECT_EQ(joint->damper(), 10);
    EXPECT_EQ(body->GetComponent<engine::SphereCollider>()->radius(), 0.1f);
    EXPECT_EQ(body->mass(), 0.1f);
    EXPECT_EQ(body->drag(), 0.1f);
    EXPECT_EQ(body->angularDrag(), 0.1f);
    EXPECT_EQ(body->solverIterations(), 16);
    EXPECT_EQ(body->solverVelocityIterations(), 16);
    EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::ContinuousDynamic);
    EXPECT_EQ(body->gameObject()->layer(), 5);
    previous = body;
  }

  // At rest the tail is attached to the rope itself, which IsAttached does not count as being
  // attached.
  EXPECT_TRUE(rope->IsAttachedTo(rope->transform()));
  EXPECT_FALSE(rope->IsAttached());
  EXPECT_FALSE(line->enabled());
}

TEST_F(ModelJointRopeTest, LineRunsThroughTailSegmentsAndRope) {
  Run(1);
  const auto& knots = rope->Knots();
  // Five knots are the tail, three segments and the rope. They run from the tail upwards, so the
  // chain appears reversed: knot 1 is segment 2 and knot 3 is segment 0.
  ASSERT_EQ(knots.size(), 5u);
  EXPECT_EQ(knots.front(), rope->Tail()->transform()->position());
  EXPECT_EQ(knots[1], rope->Chain()[2]->transform()->position());
  EXPECT_EQ(knots[3], rope->Chain()[0]->transform()->position());
  EXPECT_EQ(knots.back(), rope->transform()->position());
  ASSERT_EQ(line->positionCount(), 128);
  EXPECT_LT(Vector3::Distance(line->GetPosition(0), knots.front()), 1e-4f);
  EXPECT_LT(Vector3::Distance(line->GetPosition(127), knots.back()), 1e-4f);
}

TEST_F(ModelJointRopeTest, AttachedTailFollowsAMovingAnchorUntilDetached) {
  rope->Attach(anchor);
  EXPECT_TRUE(rope->IsAttached());
  EXPECT_TRUE(rope->IsAttachedTo(anchor));
  EXPECT_TRUE(line->enabled());
  for (const auto& s : rope->Chain()) EXPECT_FALSE(s->isKinematic());

  for (int i = 0; i < 10; ++i) {
    anchor->SetPosition({4 + 0.1f * float(i), 1, float(i) * 0.2f});
    world.Tick(kDt);
    // Compared exactly: the tail is put on the anchor within the same tick and not drawn towards
    // it by a spring, which would lag behind.
    EXPECT_EQ(rope->Tail()->transform()->position(), anchor->position());
    EXPECT_TRUE(rope->IsAttachedTo(anchor));
  }

  rope->Detach();
  EXPECT_FALSE(rope->IsAttachedTo(anchor));
  EXPECT_FALSE(rope->IsAttached());
  // Kinematic bodies ignore forces and joints, so the springs cannot disturb the segments while
  // they are drawn back.
  for (const auto& s : rope->Chain()) EXPECT_TRUE(s->isKinematic());
  // 20 frames of 0.02 s make 0.4 s.
  Run(20);  // past the 0.3 s pull-back
  for (const auto& s : rope->Chain()) EXPECT_LT(Vector3::Distance(s->transform()->position(), {0, 3, 0}), 1e-4f);
  EXPECT_EQ(rope->Tail()->transform()->position(), (Vector3{0, 3, 0}));
  EXPECT_FALSE(line->enabled());
}

TEST_F(ModelJointRopeTest, AttachDuringThePullBackStaysAttached) {
  rope->Attach(anchor);
  Run(5);
  rope->Detach();
  // 3 frames are 0.06 s, so the second Attach falls inside the 0.3 s pull-back. The 30 frames
  // after it, 0.6 s, run past the moment at which that pull-back would have ended. If it were
  // still active, its end could hide the line and free the tail.
  Run(3);
  rope->Attach(anchor);
  Run(30);
  EXPECT_TRUE(rope->IsAttachedTo(anchor));
  EXPECT_TRUE(rope->IsAttached());
  EXPECT_TRUE(line->enabled());
}

TEST(RopeHolderComponentTest, KeepsTheRopesItHolds) {
  engine::World world;
  auto* holder = GameObject::Create("Hook")->AddComponent<RopeHolderComponent>();
  auto* a = GameObject::Create("A")->AddComponent<ModelJointRope>();
  auto* b = GameObject::Create("B")->AddComponent<ModelJointRope>();
  EXPECT_FALSE(holder->IsAttached());
  holder->Attach(a);
  // Holding the same rope twice counts once, so the single Detach below is enough to release it.
  holder->Attach(a);
  holder->Attach(b);
  EXPECT_TRUE(holder->Holds(a));
  holder->Detach(a);
  EXPECT_FALSE(holder->Holds(a));
  EXPECT_TRUE(holder->IsAttached());
  holder->Detach(b);
  EXPECT_FALSE(holder->IsAttached());
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Rope
