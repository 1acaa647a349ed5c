#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "PhysicsTestSupport.h"
#include "tests/Support/ExpectComponentErrors.h"

namespace engine {
namespace {

using namespace physics_test;
using Log = std::vector<std::string>;

// Moves a kinematic body by `step` every fixed step.
class KinematicWalker : public Behaviour {
 public:
  Vector3 step;
  void FixedUpdate() override {
    GetComponent<Rigidbody>()->MovePosition(transform()->position() + step);
  }
};

// Moves a character controller by `step` every frame.
class ControllerWalker : public Behaviour {
 public:
  Vector3 step;
  void Update() override { GetComponent<CharacterController>()->Move(step); }
};

// Runs a callback on trigger enter.
class OnEnter : public Component {
 public:
  std::function<void(Collider*)> action;
  void OnTriggerEnter(Collider* other) override {
    if (action) action(other);
  }
};

class PhysicsTriggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zone = MakeBox("Zone", Vector3::zero, {2, 2, 2});
    zone->SetIsTrigger(true);
    Record(zone, log, true);
  }

  // A kinematic body with a sphere of radius 0.25 at x = -3, walking +0.5 per fixed step.
  SphereCollider* MakeWalker(const std::string& name = "Walker", float z = 0) {
    SphereCollider* s = MakeSphere(name, {-3, 0, z}, 0.25f);
    s->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    s->gameObject()->AddComponent<KinematicWalker>()->step = {0.5f, 0, 0};
    Record(s, log, true);
    return s;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(0.02f);
  }

  static Log Lines(int frame, const std::string& a, const char* what, const std::string& b) {
    std::string f = std::to_string(frame) + ": ";
    return {f + a + " " + what + " " + b, f + b + " " + what + " " + a};
  }
  static void Append(Log& into, const Log& more) { into.insert(into.end(), more.begin(), more.end()); }

  Log log;  // outlives the world, whose teardown still sends exits
  World world;
  BoxCollider* zone = nullptr;
};

// The walker's x after frame k is -3 + 0.5k; it overlaps the zone for x in [-1.25, 1.25].
TEST_F(PhysicsTriggerTest, KinematicBodyWalkingThroughGetsEnterStaysAndExit) {
  MakeWalker();
  Frames(12);
  Log expected = Lines(4, "Zone", "enter", "Walker");
  for (int f = 5; f <= 8; ++f) Append(expected, Lines(f, "Zone", "stay", "Walker"));
  Append(expected, Lines(9, "Zone", "exit", "Walker"));
  EXPECT_EQ(log, expected);
}

TEST_F(PhysicsTriggerTest, CharacterControllerIsAColliderForTriggers) {
  GameObject* hero = GameObject::Create("Hero");
  hero->transform()->SetPosition({-3, -0.5f, 0});
  auto* cc = hero->AddComponent<CharacterController>();
  cc->SetRadius(0.25f);
  cc->SetHeight(1);
  cc->SetCenter({0, 0.5f, 0});
  hero->AddComponent<ControllerWalker>()->step = {0.5f, 0, 0};
  Record(cc, log, true);
  Frames(12);
  // Moves happen in Update, after the frame's fixed step: the step of frame k sees k - 1 moves.
  Log expected = Lines(5, "Zone", "enter", "Hero");
  for (int f = 6; f <= 9; ++f) Append(expected, Lines(f, "Zone", "stay", "Hero"));
  Append(expected, Lines(10, "Zone", "exit", "Hero"));
  EXPECT_EQ(log, expected);
}

TEST_F(PhysicsTriggerTest, DisablingAColliderInsideSendsExitAtOnceAndEnablingEntersAgain) {
  SphereCollider* walker = MakeWalker();
  walker->gameObject()->GetComponent<KinematicWalker>()->step = Vector3::zero;
  walker->transform()->SetPosition(Vector3::zero);
  Frames(2);
  Log expected = Lines(1, "Zone", "enter", "Walker");
  Append(expected, Lines(2, "Zone", "stay", "Walker"));
  ASSERT_EQ(log, expected);

  walker->SetEnabled(false);
  Append(expected, Lines(2, "Zone", "exit", "Walker"));
  EXPECT_EQ(log, expected) << "exit comes from the disable itself";
  Frames(3);
  EXPECT_EQ(log, expected) << "a disabled collider is in no pair";

  walker->SetEnabled(true);
  Frames(1);
  Append(expected, Lines(6, "Zone", "enter", "Walker"));
  EXPECT_EQ(log, expected);

  walker->gameObject()->SetActive(false);
  Append(expected, Lines(6, "Zone", "exit", "Walker"));
  EXPECT_EQ(log, expected) << "deactivating the object is the same";

  walker->gameObject()->SetActive(true);
  Frames(1);
  zone->SetEnabled(false);
  Append(expected, Lines(7, "Zone", "enter", "Walker"));
  Append(expected, Lines(7, "Zone", "exit", "Walker"));
  EXPECT_EQ(log, expected) << "disabling the trigger ends the pair too";
}

TEST_F(PhysicsTriggerTest, DestroyingAColliderInsideSendsExitWhileItStillExists) {
  SphereCollider* walker = MakeWalker();
  SphereCollider* other = MakeWalker("Other", 0.1f);
  Frames(5);  // both entered at frame 4
  log.clear();

  Object::Destroy(walker->gameObject());
  EXPECT_TRUE(log.empty()) << "Destroy waits for the end of the frame";
  Frames(1);
  // Frame 6: the step sees both (stays), then the end of the frame destroys the walker.
  Log expected = Lines(6, "Zone", "stay", "Walker");
  Append(expected, Lines(6, "Zone", "stay", "Other"));
  Append(expected, Lines(6, "Zone", "exit", "Walker"));
  EXPECT_EQ(log, expected);

  log.clear();
  Object::DestroyImmediate(other->gameObject());
  EXPECT_EQ(log, Lines(6, "Zone", "exit", "Other"));
  log.clear();
  Frames(3);
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTriggerTest, DestroyingTheTriggerSendsExitToWhatWasInside) {
  SphereCollider* walker = MakeWalker();
  walker->gameObject()->GetComponent<KinematicWalker>()->step = Vector3::zero;
  walker->transform()->SetPosition(Vector3::zero);
  Frames(1);
  log.clear();
  Object::DestroyImmediate(zone->gameObject());
  EXPECT_EQ(log, Lines(1, "Zone", "exit", "Walker"));
  log.clear();
  Frames(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTriggerTest, AColliderDisabledBeforeItsEnterIsDeliveredGetsNothing) {
  SphereCollider* first = MakeWalker("First");
  SphereCollider* second = MakeWalker("Second", 0.1f);
  Ref<SphereCollider> secondRef(second);
  zone->gameObject()->AddComponent<OnEnter>()->action = [secondRef](Collider* c) {
    if (c->name() == "First" && secondRef) secondRef->SetEnabled(false);
  };
  Frames(4);
  EXPECT_EQ(log, Lines(4, "Zone", "enter", "First"));
  (void)first;
}

TEST_F(PhysicsTriggerTest, ACallbackMayDestroyTheOtherSide) {
  MakeWalker("Victim");
  zone->gameObject()->AddComponent<OnEnter>()->action = [](Collider* c) { Object::DestroyImmediate(c->gameObject()); };
  Frames(6);
  // The zone's recorder ran before the destroying component; the victim never got its enter.
  EXPECT_EQ(log, (Log{"4: Zone enter Victim", "4: Zone exit Victim"}));
}

TEST_F(PhysicsTriggerTest, AThrowingTriggerCallbackIsReportedAndThePhysicsStepGoesOn) {
  testsupport::ExpectComponentErrors expected;
  MakeWalker();
  zone->gameObject()->AddComponent<OnEnter>()->action = [](Collider*) { throw std::runtime_error("bad zone"); };
  Frames(12);
  // Both sides still hear the whole passage.
  Log passage = Lines(4, "Zone", "enter", "Walker");
  for (int f = 5; f <= 8; ++f) Append(passage, Lines(f, "Zone", "stay", "Walker"));
  Append(passage, Lines(9, "Zone", "exit", "Walker"));
  EXPECT_EQ(log, passage);
  EXPECT_EQ(expected.Count(), 1);
}

TEST_F(PhysicsTriggerTest, ExitsOfAStepComeBeforeItsEnters) {
  BoxCollider* next = MakeBox("Next", {2.5f, 0, 0}, {2, 2, 2});
  next->SetIsTrigger(true);
  Record(next, log, true);
  SphereCollider* walker = MakeSphere("Walker", {-0.5f, 0, 0}, 0.2f);
  walker->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
  walker->gameObject()->AddComponent<KinematicWalker>()->step = {1.2f, 0, 0};
  Record(walker, log, true);
  Frames(1);  // x = 0.7: inside Zone only (Next starts at 1.5)
  Frames(1);  // x = 1.9: out of Zone, inside Next
  Log expected = Lines(1, "Zone", "enter", "Walker");
  Append(expected, Lines(2, "Zone", "exit", "Walker"));
  Append(expected, Lines(2, "Next", "enter", "Walker"));
  EXPECT_EQ(log, expected);
}

TEST_F(PhysicsTriggerTest, ABodysObjectHearsAboutItsChildColliders) {
  GameObject* cart = GameObject::Create("Cart");
  cart->AddComponent<Rigidbody>()->SetIsKinematic(true);
  cart->transform()->SetPosition({0, 5, 0});
  GameObject* bumper = GameObject::Create("Bumper", cart->transform());
  bumper->transform()->SetLocalPosition({0, -5, 0});
  auto* sphere = bumper->AddComponent<SphereCollider>();
  sphere->SetRadius(0.25f);
  Record(cart->transform(), log);
  Record(sphere, log);
  EXPECT_EQ(sphere->attachedRigidbody(), cart->GetComponent<Rigidbody>());
  Frames(1);
  EXPECT_EQ(log, (Log{"1: Zone enter Bumper", "Bumper enter Zone", "Cart enter Zone"}));
}

TEST_F(PhysicsTriggerTest, TheNearestBodyAboveHearsPastObjectsWithoutOne) {
  GameObject* train = GameObject::Create("Train");
  train->AddComponent<Rigidbody>()->SetIsKinematic(true);
  train->transform()->SetPosition({0, 5, 0});
  GameObject* wagon = GameObject::Create("Wagon", train->transform());
  wagon->AddComponent<BoxCollider>()->SetIsTrigger(true);  // components that are not a body
  GameObject* bumper = GameObject::Create("Bumper", wagon->transform());
  bumper->transform()->SetLocalPosition({0, -5, 0});
  auto* sphere = bumper->AddComponent<SphereCollider>();
  sphere->SetRadius(0.25f);
  Record(train->transform(), log);
  Record(wagon->transform(), log);
  Frames(1);
  EXPECT_EQ(log, (Log{"1: Zone enter Bumper", "Train enter Zone"}));

  // A body added on the way up is the nearer one from then on.
  log.clear();
  wagon->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Frames(1);
  EXPECT_EQ(log, (Log{"2: Zone stay Bumper", "Wagon stay Zone"}));
}

TEST_F(PhysicsTriggerTest, StaticCollidersAndOtherTriggersArePairsToo) {
  MakeBox("Rock", {0.5f, 0, 0}, {1, 1, 1});
  BoxCollider* area = MakeBox("Area", {-0.5f, 0, 0}, {1, 1, 1});
  area->SetIsTrigger(true);
  Frames(2);
  Log expected = {"1: Zone enter Rock", "1: Zone enter Area", "2: Zone stay Rock", "2: Zone stay Area"};
  EXPECT_EQ(log, expected);
}

// Nothing moves: a pair that stays is not tested again, but a shape that changes is.
TEST_F(PhysicsTriggerTest, AResizedColliderLeavesAndReentersWithoutMoving) {
  // Off the zone's edge at (1, 1, z), 0.42 away: the bounds still meet once it shrinks, the solids not.
  SphereCollider* ball = MakeSphere("Ball", {1.3f, 1.3f, 0}, 0.5f);
  Record(ball, log, true);
  Frames(3);
  ball->SetRadius(0.35f);
  Frames(2);
  ball->SetRadius(0.5f);
  Frames(1);
  Log expected = Lines(1, "Zone", "enter", "Ball");
  Append(expected, Lines(2, "Zone", "stay", "Ball"));
  Append(expected, Lines(3, "Zone", "stay", "Ball"));
  Append(expected, Lines(4, "Zone", "exit", "Ball"));
  Append(expected, Lines(6, "Zone", "enter", "Ball"));
  EXPECT_EQ(log, expected);
}

// Nothing round the zone moves: what comes, or what changes the rules, must still be seen.
TEST_F(PhysicsTriggerTest, AroundAStillTriggerNewCollidersAndNewBodiesCount) {
  GameObject* cart = GameObject::Create("Cart");
  BoxCollider* crate = MakeBox("Crate", {10.5f, 0, 0}, {1, 1, 1});  // away from the fixture's zone
  crate->transform()->SetParent(cart->transform(), true);
  BoxCollider* side = MakeBox("Side", {9.5f, 0, 0}, {1, 1, 1});
  side->SetIsTrigger(true);
  side->transform()->SetParent(cart->transform(), true);
  Record(side, log, true);
  Frames(3);
  EXPECT_EQ(log, (Log{"1: Side enter Crate", "2: Side stay Crate", "3: Side stay Crate"}));
  log.clear();
  Frames(2);
  MakeBox("Late", {9.5f, 0, 0.5f}, {0.5f, 0.5f, 0.5f});  // made inside, nothing else moving
  Frames(1);
  EXPECT_EQ(log, (Log{"4: Side stay Crate", "5: Side stay Crate", "6: Side stay Crate", "6: Side enter Late"}));
  log.clear();
  // One body for both: they are no longer a pair.
  cart->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Frames(1);
  EXPECT_EQ(log, (Log{"7: Side exit Crate", "7: Side stay Late"}));
}

TEST_F(PhysicsTriggerTest, APairWhoseSidesSwapRolesGoesOn) {
  BoxCollider* area = MakeBox("Area", {0.5f, 0, 0}, {1, 1, 1});
  Record(area, log, true);
  Frames(1);
  zone->SetIsTrigger(false);
  area->SetIsTrigger(true);
  Frames(1);
  Log expected = Lines(1, "Zone", "enter", "Area");
  Append(expected, Lines(2, "Area", "stay", "Zone"));
  EXPECT_EQ(log, expected);
}

// Physics passes by the callbacks a class leaves empty; the ones it has still arrive every time.
TEST_F(PhysicsTriggerTest, AComponentWithOnlySomeCallbacksHearsAllOfThose) {
  class Exits : public Component {
   public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerExit(Collider* other) override { log->push_back("exit " + other->name()); }
  };
  Log exits;
  auto* listener = zone->gameObject()->AddComponent<Exits>();
  listener->log = &exits;
  zone->gameObject()->AddComponent<OnEnter>()->action = [&exits](Collider* c) { exits.push_back("enter " + c->name()); };
  MakeWalker("First");
  Frames(12);
  MakeWalker("Second");
  Frames(12);
  EXPECT_EQ(exits, (Log{"enter First", "exit First", "enter Second", "exit Second"}));
}

TEST_F(PhysicsTriggerTest, LayerMatrixIgnoredPairsAndOneObjectMakeNoPairs) {
  // On the zone's own object.
  zone->gameObject()->AddComponent<SphereCollider>();
  // On a layer set to ignore the zone's.
  SphereCollider* ghost = MakeSphere("Ghost", Vector3::zero, 0.5f);
  ghost->gameObject()->SetLayer(9);
  Physics::IgnoreLayerCollision(0, 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 0));
  // A pair ignored by name.
  SphereCollider* friendOfZone = MakeSphere("Friend", Vector3::zero, 0.5f);
  Physics::IgnoreCollision(zone, friendOfZone);
  EXPECT_TRUE(Physics::GetIgnoreCollision(friendOfZone, zone));
  Frames(2);
  EXPECT_TRUE(log.empty());

  // Lifting the ignore makes the pair; setting it again ends it.
  Physics::IgnoreCollision(zone, friendOfZone, false);
  Frames(1);
  Physics::IgnoreCollision(zone, friendOfZone, true);
  Frames(1);
  EXPECT_EQ(log, (Log{"3: Zone enter Friend", "4: Zone exit Friend"}));
}

}  // namespace
}  // namespace engine
