/*
 * Moves a CharacterController by hand through small scenes of boxes and checks where its feet end
 * and which sides report contact. Move acts at once, so most tests never tick the world; the
 * velocity test does, because it needs a frame time. Expected positions come from one rule: the
 * capsule stops its radius of 0.5 plus the skin of 0.08 from a wall, and its feet stop the skin
 * above a floor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"

namespace engine {
namespace {

using namespace physics_test;

// A floor whose top is y = 0 and a controller standing on it: radius 0.5, height 2, feet at the
// transform's position, kept skinWidth (0.08) off surfaces.
class PhysicsCharacterControllerTest : public ::testing::Test {
 protected:
  // The hero starts at skin height, already resting on the floor, so tests need no settling move.
  // The centre is raised by 1, half the height, which puts the feet at the transform's position.
  void SetUp() override {
    MakeBox("Floor", {0, -0.5f, 0}, {80, 1, 80});
    GameObject* hero = GameObject::Create("Hero");
    hero->transform()->SetPosition({0, kSkin, 0});
    cc = hero->AddComponent<CharacterController>();
    cc->SetCenter({0, 1, 0});
  }
  Vector3 Feet() const { return cc->transform()->position(); }

  static constexpr float kSkin = 0.08f;
  World world;
  CharacterController* cc = nullptr;
};

TEST_F(PhysicsCharacterControllerTest, SlidesAlongAWallWithoutPassingIt) {
  MakeBox("Wall", {2, 2, 0}, {1, 4, 80});  // face at x = 1.5
  CollisionFlags last = CollisionFlags::None;
  // Twenty moves add up to 4 on each axis. x is cut off at 1.5 - 0.5 - 0.08 = 0.92, while z keeps
  // the full 4.
  for (int i = 0; i < 20; ++i) last = cc->Move({0.2f, 0, 0.2f});
  const float stopX = 1.5f - 0.5f - kSkin;
  EXPECT_NEAR(Feet().x, stopX, 2e-3f);
  EXPECT_NEAR(Feet().z, 4.0f, 2e-3f) << "the motion along the wall is kept";
  EXPECT_NEAR(Feet().y, kSkin, 2e-3f);
  EXPECT_TRUE(HasFlag(last, CollisionFlags::Sides));
  EXPECT_TRUE(HasFlag(last, CollisionFlags::Below));
  EXPECT_TRUE(cc->isGrounded());

  // At any speed, in one move.
  for (Vector3 burst : {Vector3{50, 0, 0}, Vector3{500, 0, 30}, Vector3{1e4f, 0, 0}}) {
    cc->Move(burst);
    EXPECT_LE(Feet().x, stopX + 2e-3f) << burst.x;
  }
  // The middle burst alone has a z part: 4 + 30 = 34. Its x part being blocked must not cost any
  // of it.
  EXPECT_NEAR(Feet().z, 34.0f, 2e-3f);
}

TEST_F(PhysicsCharacterControllerTest, ThinWallsStopFastMoves) {
  MakeBox("Sheet", {5, 2, 0}, {0.05f, 4, 10});
  // The sheet is 0.05 thick and the move 100 long, so looking at the end position alone would miss
  // it; the whole way has to be swept.
  cc->Move({100, 0, 0});
  EXPECT_NEAR(Feet().x, 5 - 0.025f - 0.5f - kSkin, 2e-3f);
  cc->transform()->SetPosition({10, kSkin, 0});
  cc->Move({-1000, 0, 0});
  EXPECT_NEAR(Feet().x, 5 + 0.025f + 0.5f + kSkin, 2e-3f);
}

TEST_F(PhysicsCharacterControllerTest, FallsOntoTheFloorAndIsGrounded) {
  cc->transform()->SetPosition({0, 3, 0});
  // From 3 down to 2 nothing is touched, so no flag is set and the controller is not grounded.
  EXPECT_EQ(cc->Move({0, -1, 0}), CollisionFlags::None);
  EXPECT_FALSE(cc->isGrounded());
  EXPECT_EQ(cc->Move({0, -10, 0}), CollisionFlags::Below);
  EXPECT_NEAR(Feet().y, kSkin, 1e-3f);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_EQ(cc->Move({0, -0.5f, 0}), CollisionFlags::Below) << "pressed into the floor it stays on it";
  EXPECT_NEAR(Feet().y, kSkin, 1e-3f);
}

TEST_F(PhysicsCharacterControllerTest, HitsACeilingGoingUp) {
  MakeBox("Ceiling", {0, 3.5f, 0}, {10, 1, 10});  // underside at y = 3
  EXPECT_EQ(cc->Move({0, 5, 0}), CollisionFlags::Above);
  // The head is 2 above the feet and stops the skin below the ceiling, which leaves the feet at
  // 0.92.
  EXPECT_NEAR(Feet().y + 2, 3 - kSkin, 1e-3f);
}

TEST_F(PhysicsCharacterControllerTest, ClimbsLedgesUpToTheStepOffset) {
  MakeBox("Curb", {3, 0.1f, 0}, {2, 0.2f, 4});  // 0.2 high, x from 2 to 4
  // As the hero walks: a pull down, then the step.
  auto walk = [&](float dx) {
    // The pull equals the curb's height, so a single one can bring the hero from the curb back to
    // the floor.
    cc->Move({0, -0.2f, 0});
    return cc->Move({dx, 0, 0});
  };
  // 30 steps of 0.1 end at x = 3, the middle of the curb; the next 30 pass its far edge at 4.
  for (int i = 0; i < 30; ++i) walk(0.1f);
  EXPECT_NEAR(Feet().x, 3.0f, 1e-3f);
  EXPECT_NEAR(Feet().y, 0.2f + kSkin, 2e-3f);
  EXPECT_TRUE(cc->isGrounded());
  for (int i = 0; i < 30; ++i) walk(0.1f);
  EXPECT_NEAR(Feet().x, 6.0f, 1e-3f);
  EXPECT_NEAR(Feet().y, kSkin, 2e-3f) << "and down again";

  cc->SetStepOffset(0);
  CollisionFlags last = CollisionFlags::None;
  // Unhindered, these steps would lead back to x = 3, onto the curb.
  for (int i = 0; i < 30; ++i) last = walk(-0.1f);
  EXPECT_GT(Feet().x, 4.0f) << "without a step offset the curb is a wall";
  EXPECT_TRUE(HasFlag(last, CollisionFlags::Sides));
}

// A ramp rising along +x; its top surface passes through (0, 0, 0).
BoxCollider* MakeRamp(float degrees) {
  Quaternion q = Quaternion::Euler(0, 0, degrees);
  // A face that rises along +x has a normal leaning towards -x. The sign is taken from the turned
  // vector, so the ramp is right whichever way a positive angle turns.
  if ((q * Vector3::up).x > 0) q = Quaternion::Euler(0, 0, -degrees);
  Vector3 normal = q * Vector3::up;
  // The box is 1 thick, so a centre half a unit down the normal puts its top face through the
  // origin.
  return MakeBox("Ramp", normal * -0.5f, {40, 1, 10}, q);
}

TEST_F(PhysicsCharacterControllerTest, WalksUpSlopesWithinTheLimitButNotSteeperOnes) {
  // The floor would cover the ramp's lower half, below y = 0, so it has to go first.
  Object::DestroyImmediate(GameObject::Find("Floor"));
  MakeRamp(30);
  cc->transform()->SetPosition({0, 2, 0});
  cc->Move({0, -5, 0});
  EXPECT_NEAR(Feet().x, 0, 1e-4f) << "it lands on the slope without sliding down it";
  EXPECT_TRUE(cc->isGrounded());
  float startY = Feet().y;
  for (int i = 0; i < 20; ++i) cc->Move({0.1f, 0, 0});
  EXPECT_NEAR(Feet().x, 2.0f, 1e-3f);
  // Sideways motion is kept in full and the height follows the slope: 2 * tan(30) = 1.155.
  EXPECT_NEAR(Feet().y - startY, 2.0f * std::tan(30 * Mathf::Deg2Rad), 2e-3f);
  EXPECT_TRUE(cc->isGrounded());

  Object::DestroyImmediate(GameObject::Find("Ramp"));
  MakeRamp(60);
  cc->transform()->SetPosition({0, 2, 0});
  cc->Move({0, -5, 0});
  startY = Feet().y;
  CollisionFlags last = CollisionFlags::None;
  for (int i = 0; i < 20; ++i) last = cc->Move({0.1f, 0, 0});
  // On a climbable slope of 60 degrees the same moves would gain 2 * tan(60) = 3.46; here the ramp
  // acts as a wall.
  EXPECT_LT(Feet().y - startY, 0.05f);
  EXPECT_TRUE(HasFlag(last, CollisionFlags::Sides));
}

TEST_F(PhysicsCharacterControllerTest, PushesItselfOutOfWhatMovedIntoIt) {
  BoxCollider* crate = MakeBox("Crate", {0.9f, 1, 0}, {1, 2, 1});  // face at 0.4: 0.1 into the capsule
  // Even a move of zero resolves overlaps. The capsule's side at 0.5 is inside the crate's face at
  // 0.4, so the hero is set back to 0.4 - 0.5 - 0.08 = -0.18.
  cc->Move(Vector3::zero);
  EXPECT_NEAR(Feet().x, 0.4f - 0.5f - kSkin, 1e-3f);
  EXPECT_NEAR(Feet().y, kSkin, 1e-3f);
  (void)crate;
}

TEST_F(PhysicsCharacterControllerTest, IgnoresTriggersAndItsOwnColliders) {
  BoxCollider* zone = MakeBox("Zone", {2, 1, 0}, {1, 2, 4});
  zone->SetIsTrigger(true);
  // This capsule sits on the hero itself and would block every move if it were not left out.
  cc->gameObject()->AddComponent<CapsuleCollider>();
  cc->Move({4, 0, 0});
  EXPECT_NEAR(Feet().x, 4, 1e-4f);
}

TEST_F(PhysicsCharacterControllerTest, LayerMatrixAndIgnoredPairsLetItThrough) {
  BoxCollider* wall = MakeBox("Wall", {2, 2, 0}, {1, 4, 4});
  wall->gameObject()->SetLayer(9);
  Physics::IgnoreLayerCollision(0, 9);
  cc->Move({4, 0, 0});
  EXPECT_NEAR(Feet().x, 4, 1e-4f);
  // Collision between the layers is switched on again, so the way back depends on the ignored pair
  // alone.
  Physics::IgnoreLayerCollision(0, 9, false);
  Physics::IgnoreCollision(cc, wall);
  cc->Move({-4, 0, 0});
  EXPECT_NEAR(Feet().x, 0, 1e-4f);
}

TEST_F(PhysicsCharacterControllerTest, VelocityIsTheLastMoveOverTheFrameTime) {
  MakeBox("Wall", {2, 2, 0}, {1, 4, 80});
  // Gives the frame a length of 0.05 s, so a move of 0.5 makes a velocity of 10.
  world.Tick(0.05f);
  cc->Move({0.5f, 0, 0});
  EXPECT_TRUE(Near(cc->velocity(), {10, 0, 0}));
  cc->Move({5, 0, 0});  // blocked after 0.42
  // The velocity comes from the distance covered, 0.42 / 0.05 = 8.4, not from the 5 that was asked
  // for.
  EXPECT_TRUE(Near(cc->velocity(), {(1.5f - 0.5f - kSkin - 0.5f) / 0.05f, 0, 0}, 0.05f));
}

TEST_F(PhysicsCharacterControllerTest, ADisabledControllerDoesNotMove) {
  LogCapture log;
  cc->SetEnabled(false);
  EXPECT_EQ(cc->Move({1, 0, 0}), CollisionFlags::None);
  EXPECT_NEAR(Feet().x, 0, 1e-6f);
  EXPECT_TRUE(log.Contains(LogType::Warning, "CharacterController.Move called on an inactive or disabled controller"));
}

TEST_F(PhysicsCharacterControllerTest, QueriesSeeTheMovedControllerAtOnce) {
  // With automatic syncing off, the query cannot pick up the new transform by itself, so Move has
  // to bring the collider along.
  Physics::SetAutoSyncTransforms(false);
  cc->Move({5, 0, 0});
  // A small sphere in the middle of the capsule, 1 above the floor, so the controller is the one
  // thing it can touch.
  std::vector<Collider*> found = Physics::OverlapSphere({5, 1, 0}, 0.1f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], cc);
}

}  // namespace
}  // namespace engine
