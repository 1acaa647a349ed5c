/*
 * Drives a simulated physics world in fixed 0.02 s steps and checks where bodies end up, how fast
 * they move and which contacts they report. The fixture's world and its static floor, whose top is
 * at y = 0, are built afresh for each test, so a resting ball's centre sits at its own radius.
 * Tests place objects, set body state, tick the world, then compare with hand-worked numbers.
 * State has to be set before the tick that should use it, because forces, moves and contacts are
 * resolved inside the step.
 */
#include <gtest/gtest.h>

#include "Engine/Physics/Cloth.h"
#include "Engine/Physics/SpringJoint.h"
#include "PhysicsTestSupport.h"

namespace engine {
namespace {

using namespace physics_test;
using Log = std::vector<std::string>;

class PhysicsRigidbodyTest : public ::testing::Test {
 protected:
  void SetUp() override { floor = MakeBox("Floor", {0, -0.5f, 0}, {40, 1, 40}); }  // top at y = 0

  void Seconds(float s) {
    // Adding 0.5 rounds to the nearest step. A quotient such as 0.98 / 0.02 may land just under 49
    // in float, and plain truncation would then lose a step.
    int steps = static_cast<int>(s / 0.02f + 0.5f);
    for (int i = 0; i < steps; ++i) world.Tick(0.02f);
  }

  Rigidbody* MakeBall(const std::string& name, const Vector3& at, float radius) {
    SphereCollider* s = MakeSphere(name, at, radius);
    return s->gameObject()->AddComponent<Rigidbody>();
  }

  // As a member, the world already exists when SetUp builds the floor.
  World world;
  BoxCollider* floor = nullptr;
};

TEST_F(PhysicsRigidbodyTest, ABallFallsOntoTheFloorAndRests) {
  Rigidbody* ball = MakeBall("Ball", {0, 5, 0}, 0.5f);
  Log log;
  Recorder* ballLog = Record(ball, log);
  Recorder* floorLog = Record(floor, log);

  world.Tick(0.02f);
  EXPECT_NEAR(ball->velocity().y, -9.81f * 0.02f, 1e-5f);
  // Velocity is updated before position, so the first step already moves the ball by 9.81 * 0.02 *
  // 0.02, about 0.0039. Updating position first would leave it at exactly 5.
  EXPECT_NEAR(ball->position().y, 5 - 9.81f * 0.02f * 0.02f, 1e-5f);

  // The 4.5 m drop takes about 0.96 s and ends near 9.4 m/s, which is why the impact speed below
  // is expected to exceed 9. The rest of the time lets the ball settle.
  Seconds(3);
  EXPECT_NEAR(ball->position().y, 0.5f, 2e-3f);
  EXPECT_NEAR(ball->velocity().magnitude(), 0, 1e-4f);
  Seconds(2);
  EXPECT_NEAR(ball->position().y, 0.5f, 2e-3f) << "still resting";

  EXPECT_EQ(log, (Log{"Ball hit Floor", "Floor hit Ball"})) << "one first contact, to both sides";
  ASSERT_EQ(ballLog->collisions.size(), 1u);
  const Collision& hit = ballLog->collisions[0];
  EXPECT_EQ(hit.collider.Get(), floor);
  // The floor has a collider but no Rigidbody, so the ball's side reports null while the floor's
  // side reports the ball.
  EXPECT_EQ(hit.rigidbody.Get(), nullptr);
  EXPECT_EQ(hit.gameObject(), floor->gameObject());
  EXPECT_TRUE(Near(hit.normal, Vector3::up));
  EXPECT_NEAR(hit.point.y, 0, 1e-3f);
  EXPECT_GT(hit.relativeVelocity.y, 9.0f) << "the floor's velocity minus the ball's, which was falling fast";
  ASSERT_EQ(floorLog->collisions.size(), 1u);
  EXPECT_EQ(floorLog->collisions[0].rigidbody.Get(), ball);
  EXPECT_TRUE(Near(floorLog->collisions[0].normal, Vector3::down));
}

TEST_F(PhysicsRigidbodyTest, ABoxFallsOntoTheFloorAndRests) {
  BoxCollider* crate = MakeBox("Crate", {3, 2, 0}, {1, 1, 1});
  auto* body = crate->gameObject()->AddComponent<Rigidbody>();
  Seconds(3);
  EXPECT_NEAR(body->position().y, 0.5f, 1e-2f);
  EXPECT_NEAR(body->velocity().magnitude(), 0, 1e-3f);
}

TEST_F(PhysicsRigidbodyTest, AFastProjectileDoesNotPassThroughAThinWall) {
  BoxCollider* wall = MakeBox("Wall", {5, 1, 0}, {0.1f, 2, 4});
  Rigidbody* shot = MakeBall("Shot", {0, 1, 0}, 0.1f);
  shot->SetUseGravity(false);
  shot->AddForce({300, 0, 0}, ForceMode::VelocityChange);  // 6 m per step
  Log log;
  Recorder* shotLog = Record(shot, log);
  Seconds(0.1f);
  // In one step the shot would go from x = 0 to x = 6, beyond the wall's 4.95 to 5.05 span, so
  // checking overlap only at the end of a step would miss it. It must stop with its surface on the
  // near face, at x = 4.85.
  EXPECT_NEAR(shot->position().x, 5 - 0.05f - 0.1f, 2e-3f);
  EXPECT_NEAR(shot->velocity().x, 0, 1e-4f);
  ASSERT_EQ(shotLog->collisions.size(), 1u);
  EXPECT_EQ(shotLog->collisions[0].collider.Get(), wall);
  EXPECT_TRUE(Near(shotLog->collisions[0].relativeVelocity, {-300, 0, 0}, 1e-2f));
}

TEST_F(PhysicsRigidbodyTest, ForceModes) {
  struct Case {
    ForceMode mode;
    Vector3 atOnce;     // velocity right after AddForce
    Vector3 afterStep;  // after one fixed step
  };
  const Case cases[] = {
      {ForceMode::Force, {0, 0, 0}, {0.02f, 0, 0}},        // F / m * dt with m = 2
      {ForceMode::Acceleration, {0, 0, 0}, {0.04f, 0, 0}},  // a * dt
      {ForceMode::Impulse, {1, 0, 0}, {1, 0, 0}},           // F / m
      {ForceMode::VelocityChange, {2, 0, 0}, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    World w;
    Rigidbody* body = GameObject::Create("Body")->AddComponent<Rigidbody>();
    body->SetMass(2);
    body->SetUseGravity(false);
    // Mass 2 with a push of 2 tells the modes apart: Force gives 2 / 2 * 0.02 = 0.02, Acceleration
    // 2 * 0.02 = 0.04, Impulse 2 / 2 = 1 and VelocityChange 2.
    body->AddForce({2, 0, 0}, c.mode);
    EXPECT_TRUE(Near(body->velocity(), c.atOnce)) << static_cast<int>(c.mode);
    w.Tick(0.02f);
    EXPECT_TRUE(Near(body->velocity(), c.afterStep)) << static_cast<int>(c.mode);
    w.Tick(0.02f);
    EXPECT_TRUE(Near(body->velocity(), c.afterStep)) << "forces last one step";
  }
  Rigidbody* body = GameObject::Create("Body")->AddComponent<Rigidbody>();
  EXPECT_THROW(body->AddForce(Vector3::one, static_cast<ForceMode>(3)), ArgumentOutOfRangeException);
}

TEST_F(PhysicsRigidbodyTest, KinematicBodiesIgnoreGravityAndForcesAndFollowMovePosition) {
  Rigidbody* body = MakeBall("Platform", {0, 3, 0}, 0.5f);
  body->SetIsKinematic(true);
  body->AddForce({0, 10, 0}, ForceMode::Impulse);
  Seconds(0.2f);
  EXPECT_TRUE(Near(body->position(), {0, 3, 0}));
  body->MovePosition({1, 2, 3});
  EXPECT_TRUE(Near(body->position(), {0, 3, 0})) << "applied in the next fixed step";
  world.Tick(0.02f);
  EXPECT_TRUE(Near(body->position(), {1, 2, 3}));
}

TEST_F(PhysicsRigidbodyTest, DragConstraintsAndSpin) {
  Rigidbody* body = MakeBall("Ball", {0, 5, 0}, 0.5f);
  body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX);
  body->SetVelocity({1, 0, 0});
  body->SetDrag(10);
  body->SetAngularVelocity({3, 0, Mathf::PI});  // x frozen; half a turn per second about z
  body->SetAngularDrag(0);
  world.Tick(0.02f);
  EXPECT_NEAR(body->position().y, 5, 1e-6f) << "frozen against gravity";
  // Drag scales velocity by 1 - 10 * 0.02 in a step, so 1 becomes 0.8.
  EXPECT_NEAR(body->velocity().x, 0.8f, 1e-5f);
  // With the tick above this makes 50 steps, one full second, so pi radians per second gives 180
  // degrees. Any leftover x spin or angular drag would spoil the angle.
  Seconds(0.98f);
  EXPECT_NEAR(Quaternion::Angle(body->transform()->rotation(), Quaternion::AngleAxis(180, Vector3::forward)), 0, 0.5f);
}

TEST_F(PhysicsRigidbodyTest, ADynamicBodyIsStoppedByAKinematicOneButNotByAnotherDynamicOne) {
  Rigidbody* lid = MakeBall("Lid", {0, 1, 0}, 0.5f);
  lid->SetIsKinematic(true);
  Rigidbody* a = MakeBall("A", {0, 3, 0}, 0.5f);
  Rigidbody* b = MakeBall("B", {5, 3, 0}, 0.5f);
  Rigidbody* c = MakeBall("C", {5, 5, 0}, 0.5f);
  c->SetVelocity({0, -20, 0});
  Seconds(1);
  // Two radii of 0.5 above the lid's centre at y = 1 put the ball at y = 2.
  EXPECT_NEAR(a->position().y, 2, 2e-2f) << "resting on the kinematic lid";
  EXPECT_NEAR(b->position().y, 0.5f, 2e-3f);
  // B and C share x and z, so both can reach y = 0.5 only by occupying the same place.
  EXPECT_NEAR(c->position().y, 0.5f, 2e-3f) << "dynamic bodies pass through one another";
}

TEST_F(PhysicsRigidbodyTest, CollisionsReachTheBodysObjectFromAChildCollider) {
  GameObject* cart = GameObject::Create("Cart");
  cart->transform()->SetPosition({0, 2, 0});
  cart->AddComponent<Rigidbody>();
  GameObject* wheel = GameObject::Create("Wheel", cart->transform());
  wheel->transform()->SetLocalPosition({0, -0.5f, 0});
  wheel->AddComponent<SphereCollider>()->SetRadius(0.25f);
  Log log;
  Record(cart->transform(), log);
  Record(wheel->transform(), log);
  Seconds(1.5f);
  // The wheel rests at its radius, 0.25, and hangs 0.5 below the cart, which puts the cart at
  // 0.75.
  EXPECT_NEAR(cart->transform()->position().y, 0.75f, 2e-3f);
  EXPECT_EQ(log, (Log{"Wheel hit Floor", "Cart hit Floor"}));
}

TEST_F(PhysicsRigidbodyTest, IgnoredLayersAndPairsLetABodyFallThrough) {
  Rigidbody* ghost = MakeBall("Ghost", {0, 1, 0}, 0.5f);
  Physics::IgnoreCollision(ghost->GetComponent<Collider>(), floor);
  Seconds(1);
  // Below -1 the ball's centre is past the underside of the floor, which is 1 thick.
  EXPECT_LT(ghost->position().y, -1);
}

TEST_F(PhysicsRigidbodyTest, SpringJointPullsItsBodyToTheAnchorWithoutBlowingUp) {
  // Light and stiff: mass 0.1, spring 100, damper 10 (the rope's settings).
  Rigidbody* pin = GameObject::Create("Pin")->AddComponent<Rigidbody>();
  pin->SetIsKinematic(true);
  pin->transform()->SetPosition({0, 10, 0});
  GameObject* segment = GameObject::Create("Segment");
  segment->transform()->SetPosition({2, 10, 0});
  auto* joint = segment->AddComponent<SpringJoint>();
  Rigidbody* body = segment->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr) << "the joint brings its own body";
  body->SetMass(0.1f);
  body->SetUseGravity(false);
  joint->SetConnectedBody(pin);
  // These values are harsh for a 0.02 s step: damper * dt / mass is 10 * 0.02 / 0.1 = 2, so a
  // plain explicit step would reverse the velocity instead of reducing it. Critical damping is 2 *
  // sqrt(100 * 0.1), about 6.3, so a damper of 10 should close in without oscillating.
  joint->SetSpring(100);
  joint->SetDamper(10);

  float lastDistance = 2;
  for (int i = 0; i < 50; ++i) {
    world.Tick(0.02f);
    float d = Vector3::Distance(body->position(), pin->position());
    EXPECT_LE(d, lastDistance + 1e-4f) << "heavily damped: it closes in without overshooting";
    lastDistance = d;
  }
  EXPECT_LT(lastDistance, 0.05f);

  // The anchor of a body-less joint is a world point.
  joint->SetConnectedBody(nullptr);
  joint->SetConnectedAnchor({0, 12, 0});
  // The target is now 2 m above the old pin, so the body has to travel again and cannot pass by
  // staying put.
  Seconds(3);
  EXPECT_TRUE(Near(body->position(), {0, 12, 0}, 1e-2f));
}

TEST_F(PhysicsRigidbodyTest, ClothKeepsItsSpherePairs) {
  SphereCollider* a = MakeSphere("A", Vector3::zero, 0.2f);
  SphereCollider* b = MakeSphere("B", Vector3::one, 0.2f);
  auto* cloth = GameObject::Create("Flag")->AddComponent<Cloth>();
  cloth->SetSphereColliders({ClothSphereColliderPair(a), ClothSphereColliderPair(a, b)});
  ASSERT_EQ(cloth->sphereColliders().size(), 2u);
  EXPECT_EQ(cloth->sphereColliders()[0].first.Get(), a);
  // A pair built from one collider uses it for both ends.
  EXPECT_EQ(cloth->sphereColliders()[0].second.Get(), a);
  EXPECT_EQ(cloth->sphereColliders()[1].second.Get(), b);
  Object::DestroyImmediate(b->gameObject());
  // Destroying a collider's object leaves the pair in the list, but its reference then reads as
  // null, so callers must check each end.
  EXPECT_EQ(cloth->sphereColliders()[1].second.Get(), nullptr);
}

}  // namespace
}  // namespace engine
