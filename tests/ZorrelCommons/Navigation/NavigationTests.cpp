/*
 * Checks movement over a navigation mesh: walkers heading for a target, queues along a spline,
 * conveyors, mesh rebuilds and the player's joystick walking. The fixture lays down a ground box
 * and a surface, and the tests then advance the world in fixed steps of kDt, so distances can be
 * worked out as speed times frames times kDt. A walker asks for its Target while it runs, which is
 * how a queue moves it up when the ones ahead leave. The player's component is driven by joystick
 * events and takes its speed from a progression node's level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Core.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Rendering/Spline.h"
#include "ZorrelCommons/Runtime/Navigation/LookOverrideArea.h"
#include "ZorrelCommons/Runtime/Navigation/ModelNavigationWalker.h"
#include "ZorrelCommons/Runtime/Navigation/NMAgentConveyor.h"
#include "ZorrelCommons/Runtime/Navigation/NMWalkComponent.h"
#include "ZorrelCommons/Runtime/Navigation/ServiceNMSurfaceWrapper.h"
#include "ZorrelCommons/Runtime/Navigation/WalkerQueue.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Navigation {
namespace {

using engine::GameObject;
using engine::Vector3;
using ZorrelCore::DependencyManagement::Locator;

// Fifty frames make one second, so Run(300) is 6 s.
constexpr float kDt = 0.02f;

// A walker that heads for its queue's waiting place, or a fixed point when it has no queue.
class TestWalker : public ModelNavigationWalker {
 public:
  Vector3 Target() override { return queue ? queue->WaitPosition(this) : goal; }
  Vector3 goal;
  WalkerQueue* queue = nullptr;
};

// Distance on the ground only; height is left out so that an agent's vertical offset does not
// count.
float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class NavigationFixture : public ::testing::Test {
 protected:
  NavigationFixture() {
    GameObject* ground = GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, and it reaches 15 from
    // the origin each way.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::NavMeshSourceBox>()->SetSize({30, 1, 30});
    surfaceObject = GameObject::Create("Surface");
    surface = surfaceObject->AddComponent<engine::NavMeshSurface>();
  }

  template <class T = TestWalker>
  T* Walker(const Vector3& at) {
    GameObject* go = GameObject::Create("Walker");
    go->transform()->SetPosition(at);
    // The agent is added before the walker component, so it is already on the object when the
    // walker is created.
    go->AddComponent<engine::NavMeshAgent>();
    return go->AddComponent<T>();
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(kDt);
  }

  engine::PrefsScope prefs;
  engine::World world{9};
  GameObject* surfaceObject = nullptr;
  engine::NavMeshSurface* surface = nullptr;
};

TEST_F(NavigationFixture, AWalkerHeadsForItsTargetAndPublishesItsShareOfFullSpeed) {
  TestWalker* walker = Walker({0, 0, 0});
  walker->goal = {8, 0, 0};
  float fastest = 0;
  for (int i = 0; i < 60; ++i) {
    world.Tick(kDt);
    // Speed is a share of the agent's own speed, so its peak is 1 whatever that speed is. The
    // maximum is collected over the run because the value falls back to 0 on arrival.
    fastest = std::max(fastest, walker->Speed().Value());
  }
  EXPECT_NEAR(fastest, 1.0f, 0.02f);
  EXPECT_GT(walker->transform()->forward().x, 0.5f) << "turned toward where it walks";
  Run(200);
  EXPECT_LT(Flat(walker->transform()->position(), walker->goal), 0.1f);
  EXPECT_EQ(walker->Speed().Value(), 0.0f);

  // With a speed of 0 the share would be 0 / 0. The new goal is far off, so the walker wants to
  // move and the case is really reached.
  walker->Agent()->SetSpeed(0);
  walker->goal = {-8, 0, 0};
  Run(5);
  EXPECT_EQ(walker->Speed().Value(), 0.0f) << "an agent speed of 0 gives 0, not NaN";
}

TEST_F(NavigationFixture, WalkersQueueAlongTheSplineAndOnlyTheFrontChecksOut) {
  GameObject* line = GameObject::Create("Queue");
  const std::vector<Vector3> points{{0, 0, 0}, {10, 0, 0}};
  line->AddComponent<engine::SplineContainer>()->AddSpline(engine::Spline::FromPoints(points));
  WalkerQueue* queue = line->AddComponent<WalkerQueue>();

  std::vector<TestWalker*> walkers;
  for (int i = 0; i < 3; ++i) {
    walkers.push_back(Walker({6.0f + static_cast<float>(i), 0, 6}));
    walkers.back()->queue = queue;
    queue->Enqueue(walkers.back());
  }
  // Queuing a walker again must neither lengthen the line nor cost it its place.
  queue->Enqueue(walkers[0]);
  EXPECT_EQ(queue->Length(), 3) << "queued once";
  // The spline is 10 long, so 0.4 of it lies at x = 4.
  EXPECT_NEAR(queue->WaitPosition(walkers[2]).x, 4.0f, 0.01f) << "place 2 at 0.4 of the spline";
  // The walkers still stand at z = 6, away from the line. Checkout has to wait for the front one
  // to arrive, not merely to be queued.
  EXPECT_FALSE(queue->CheckoutReady());

  Run(300);
  EXPECT_TRUE(queue->CheckoutReady());
  EXPECT_TRUE(queue->CanCheckout(walkers[0]));
  EXPECT_FALSE(queue->CanCheckout(walkers[1]));
  TestWalker* outsider = Walker({0, 0, 0});
  Run(2);
  EXPECT_FALSE(queue->CanCheckout(outsider)) << "not queued: cannot go ahead of the line";
  outsider->goal = {0, 0, 8};

  queue->Dequeue(walkers[0]);  // checks out and walks off
  // Without a queue, Target returns the goal, so the walker leaves instead of asking for a waiting
  // place it no longer has.
  walkers[0]->queue = nullptr;
  walkers[0]->goal = {5, 0, -8};
  // This walker is destroyed without being dequeued. The queue has to drop it by itself, which
  // moves the third walker to the front.
  engine::Object::Destroy(walkers[1]->gameObject());
  Run(300);
  EXPECT_EQ(queue->Length(), 1) << "a destroyed walker drops out";
  EXPECT_EQ(queue->IndexOf(walkers[2]), 0);
  EXPECT_TRUE(queue->CanCheckout(walkers[2]));
  queue->Dequeue(walkers[2]);
  // The earlier outsider was refused because others were waiting. With the line empty, a walker
  // that is not queued may check out.
  EXPECT_TRUE(queue->CanCheckout(walkers[2])) << "not queued, but nobody is";
}

TEST_F(NavigationFixture, ConveyorsPushTheAgentsInsideThem) {
  auto* runner = GameObject::Create("Conveyors")->AddComponent<ServiceNMAgentConveyorRunner>();
  (void)runner;
  const auto belt = [](const Vector3& at, const Vector3& direction) {
    GameObject* go = GameObject::Create("Belt");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 4});
    go->AddComponent<NMAgentConveyor>()->direction = direction;
  };
  belt({0, 0, 0}, {0, 0, 2});
  GameObject* carried = GameObject::Create("Carried");
  carried->transform()->SetPosition({0, 0, -1});
  carried->AddComponent<engine::NavMeshAgent>();
  carried->AddComponent<ConveyorNMAgentComponent>();
  // Two frames let the belt take hold before the starting position is read.
  Run(2);
  const float z = carried->transform()->position().z;
  Run(25);
  // A push of 2 per second over 25 frames of 0.02 s gives 2 * 0.5 = 1. The agent has no
  // destination, so the belt is the only thing moving it.
  EXPECT_NEAR(carried->transform()->position().z - z, 2 * 25 * kDt, 0.02f);

  belt({0, 0, 0}, {1, 0, 0});
  const Vector3 before = carried->transform()->position();
  Run(10);
  // In 10 frames (0.2 s) the second belt adds 0.2 along x, while the first still adds 0.4 along z.
  // The agent stays well inside both boxes, which reach 2 from the origin.
  EXPECT_NEAR(carried->transform()->position().x - before.x, 10 * kDt, 0.02f) << "inside two belts, pushed by both";
  EXPECT_NEAR(carried->transform()->position().z - before.z, 2 * 10 * kDt, 0.02f);
}

TEST_F(NavigationFixture, TheSurfaceServiceRebuildsAtMostOnceASecond) {
  auto* service = surfaceObject->AddComponent<ServiceNMSurfaceWrapper>();
  EXPECT_EQ(Locator::Resolve<INMSurfaceWrapper>(), service);
  Run(2);
  // Counts are compared with this number, since the surface may already have been built during
  // start-up.
  const int built = surface->buildCount();

  service->SetDirty();
  Run(1);
  EXPECT_EQ(surface->buildCount(), built + 1) << "served in the next frame";
  Run(15);
  service->SetDirty();  // 0.3 s later: merged
  // These frames end about 1.1 s after the first rebuild, so the request made at 0.3 s has been
  // served once the second was up.
  Run(40);
  EXPECT_EQ(surface->buildCount(), built + 2);
  service->SetDirty();
  // Only about 0.3 s have passed since the second rebuild, so this request is still pending. The
  // 100 frames after it are 2 s and let it through.
  Run(10);
  EXPECT_EQ(surface->buildCount(), built + 2) << "held until the second is up";
  Run(100);
  EXPECT_EQ(surface->buildCount(), built + 3);
}

class WalkComponentTest : public NavigationFixture {
 protected:
  WalkComponentTest() {
    auto made = std::make_unique<Progression::ProgressionNode>();
    made->guid = "legs";
    made->upgrades.resize(3);
    node = world.Service<engine::AssetDatabase>().Add("legs", std::move(made)).Get();
    GameObject* go = GameObject::Create("Player");
    // The agent's speed of 100 is far from both walking speeds, so a walk that used it by mistake
    // would fail the distance checks.
    go->AddComponent<engine::NavMeshAgent>()->SetSpeed(100);
    model = GameObject::Create("Model", go->transform())->transform();
    walk = go->AddComponent<NMWalkComponent>();
    // The node's level picks the speed: 4 at level 0 and 6 at level 1.
    walk->channelWalkSpeed = {engine::Ref<Progression::ProgressionNode>(node), {4.0f, 6.0f}};
    Run(2);
  }

  Vector3 At() const { return walk->transform()->position(); }

  Progression::ProgressionNode* node = nullptr;
  engine::Transform* model = nullptr;
  NMWalkComponent* walk = nullptr;
};

TEST_F(WalkComponentTest, WalksAtItsLevelsSpeedInAnyDirectionAndStopsOnRelease) {
  // Only the direction of the push counts. A push of 0.1 still walks at 4, which over 25 frames is
  // 4 * 0.5 = 2 units.
  walk->OnJoystick({{0.1f, 0}, Input::JoystickEvent::Move});
  EXPECT_EQ(walk->MoveSpeed().Value(), 1.0f);
  Vector3 from = At();
  Run(25);
  EXPECT_NEAR(At().x - from.x, 4 * 25 * kDt, 0.01f) << "a light push walks at full speed";

  node->Upgrade();
  // The joystick's y axis maps to world z, so this walks toward negative z, at 6 * 0.5 = 3 units
  // after the upgrade.
  walk->OnJoystick({{0, -1}, Input::JoystickEvent::Move});
  from = At();
  Run(25);
  EXPECT_NEAR(from.z - At().z, 6 * 25 * kDt, 0.01f);
  EXPECT_LT(model->forward().z, -0.9f) << "the model turned the way it walks";

  walk->OnJoystick({{}, Input::JoystickEvent::Release});
  from = At();
  Run(5);
  EXPECT_EQ(walk->MoveSpeed().Value(), 0.0f);
  EXPECT_EQ(At(), from);
}

TEST_F(WalkComponentTest, TimeScaleZeroNeitherTurnsNorMovesAndLookAreasTurnTheModel) {
  walk->OnJoystick({{1, 0}, Input::JoystickEvent::Move});
  // Time stops while the stick is still held, so only the time scale can keep the player from
  // moving and turning.
  engine::Time::SetTimeScale(0);
  const Vector3 from = At();
  const engine::Quaternion facing = model->rotation();
  Run(10);
  EXPECT_EQ(At(), from);
  EXPECT_EQ(model->rotation(), facing);
  engine::Time::SetTimeScale(1);

  walk->OnJoystick({{}, Input::JoystickEvent::Release});
  GameObject* target = GameObject::Create("Sign");
  // The sign is 10 away and 3 up. Looking straight at it would give a forward z of about -0.958,
  // so the limit of -0.99 passes only if the height is ignored.
  target->transform()->SetPosition(At() + Vector3(0, 3, -10));
  GameObject* area = GameObject::Create("Look");
  area->transform()->SetPosition(At());
  area->AddComponent<engine::BoxCollider>()->SetSize({6, 6, 6});
  area->AddComponent<LookOverrideArea>()->lookTarget = target->transform();
  Run(30);
  EXPECT_LT(model->forward().z, -0.99f) << "looks at the target, level";
}

TEST_F(NavigationFixture, AWalkComponentWithoutChildOrAgentWarnsOnce) {
  engine::LogCapture log;
  auto* walk = GameObject::Create("Bare")->AddComponent<NMWalkComponent>();
  walk->OnJoystick({{1, 0}, Input::JoystickEvent::Move});
  Run(5);
  // One warning is for the missing child and one for the missing agent. Five frames of held input
  // must not repeat them.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 2);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Navigation
