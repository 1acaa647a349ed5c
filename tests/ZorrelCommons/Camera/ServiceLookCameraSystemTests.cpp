/*
 * Checks that a system turns its listed billboards to the camera's rotation each frame, through a
 * job that can run on worker threads. Enabling a billboard marks a shared list as dirty, and a
 * late pass rebuilds the list afterwards, except in frames whose number is a multiple of 16. The
 * job runs earlier in the frame than that rebuild, so a newcomer is listed first and turned one
 * frame later. The fixture creates the camera service; each test creates the system itself, so
 * that it can choose what exists beforehand.
 */
#include "ZorrelCommons/Runtime/Camera/ServiceLookCameraSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Rendering/Jobs.h"
#include "ZorrelCommons/Runtime/Camera/LookCameraComponent.h"
#include "ZorrelCommons/Runtime/Camera/ServiceCamera.h"

namespace ZorrelCommons::Runtime::Camera {
namespace {

using engine::GameObject;
using engine::Quaternion;

// Runs a function in its Update of one given frame.
class OnFrame : public engine::Behaviour {
 public:
  int frame = 0;
  std::function<void()> action;
  // Runs inside the tick, which lets a test change the scene in the middle of a frame, before the
  // late pass.
  void Update() override {
    if (engine::Time::frameCount() == frame && action) action();
  }
};

class ServiceLookCameraSystemTest : public ::testing::Test {
 protected:
  ServiceLookCameraSystemTest() {
    camera = GameObject::Create("Camera")->AddComponent<ServiceCamera>();
    camera->transform()->SetRotation(facing);
  }

  LookCameraComponent* Billboard(const char* name = "Billboard") {
    return GameObject::Create(name)->AddComponent<LookCameraComponent>();
  }
  ServiceLookCameraSystem* System() {
    return GameObject::Create("Billboards")->AddComponent<ServiceLookCameraSystem>();
  }
  // Gives -1 when there is no system or no native list, so that a missing list can't be mistaken
  // for an empty one, which gives 0.
  int Listed() const { return system && system->Native() ? system->Native()->length() : -1; }

  engine::World world;
  const Quaternion facing = Quaternion::Euler(35, 180, 0);
  ServiceCamera* camera = nullptr;
  ServiceLookCameraSystem* system = nullptr;
};

TEST_F(ServiceLookCameraSystemTest, TurnsEveryBillboardToTheCameraEachFrame) {
  LookCameraComponent* a = Billboard("A");
  LookCameraComponent* b = Billboard("B");
  system = System();
  world.Tick(0.02f);
  EXPECT_EQ(Listed(), 2);
  // Billboards take over the camera's rotation itself, wherever they stand, so exact equality can
  // be expected.
  EXPECT_EQ(a->transform()->rotation(), facing);
  EXPECT_EQ(b->transform()->rotation(), facing);

  const Quaternion turned = Quaternion::Euler(10, 20, 0);
  camera->transform()->SetRotation(turned);
  world.Tick(0.02f);
  EXPECT_EQ(a->transform()->rotation(), turned);
}

TEST_F(ServiceLookCameraSystemTest, WorksOnWorkerThreads) {
  // Switched on before the system exists, so its first job already uses the pool; 200 billboards
  // give the workers something to share out.
  world.Service<engine::JobSystem>().UseThreadPool(3);
  std::vector<LookCameraComponent*> billboards;
  for (int i = 0; i < 200; ++i) billboards.push_back(Billboard());
  system = System();
  world.Tick(0.02f);
  for (LookCameraComponent* billboard : billboards) ASSERT_EQ(billboard->transform()->rotation(), facing);
}

TEST_F(ServiceLookCameraSystemTest, ABillboardEnabledInAFrameDivisibleBy16JoinsInTheNextLatePass) {
  system = System();
  LookCameraComponent* late = nullptr;
  auto* trigger = GameObject::Create("Trigger")->AddComponent<OnFrame>();
  // 32 is a multiple of 16, so the late pass of the very frame that creates the billboard skips
  // the rebuild and the dirty mark lasts into frame 33.
  trigger->frame = 32;
  trigger->action = [&] { late = Billboard("Late"); };
  while (engine::Time::frameCount() < 31) world.Tick(0.02f);
  EXPECT_EQ(Listed(), 0);

  world.Tick(0.02f);  // frame 32
  ASSERT_NE(late, nullptr);
  EXPECT_TRUE(ServiceLookCameraSystem::IsDirty());
  EXPECT_EQ(Listed(), 0) << "no rebuild on a multiple of 16";

  world.Tick(0.02f);  // frame 33
  EXPECT_FALSE(ServiceLookCameraSystem::IsDirty());
  EXPECT_EQ(Listed(), 1);
  EXPECT_NE(late->transform()->rotation(), facing) << "listed after this frame's job ran";

  // Frame 34 is the first whose job sees the new entry, two frames after the billboard was
  // enabled.
  world.Tick(0.02f);
  EXPECT_EQ(late->transform()->rotation(), facing);
}

TEST_F(ServiceLookCameraSystemTest, ADisabledBillboardStaysListedUntilTheNextRebuild) {
  LookCameraComponent* a = Billboard("A");
  LookCameraComponent* b = Billboard("B");
  system = System();
  world.Tick(0.02f);
  a->SetEnabled(false);
  world.Tick(0.02f);
  // Disabling doesn't mark the list dirty, so it still holds a and b.
  EXPECT_EQ(Listed(), 2);

  // Enabling another marks the list dirty; the rebuild drops the disabled one.
  Billboard("C");
  world.Tick(0.02f);
  EXPECT_EQ(Listed(), 2);
  // The count is 2 before and after the rebuild, [a, b] and then [b, C], so only the first entry
  // shows that a was dropped.
  EXPECT_EQ(system->Native()->operator[](0), b->transform());
}

TEST_F(ServiceLookCameraSystemTest, ADestroyedBillboardIsSkipped) {
  LookCameraComponent* a = Billboard("A");
  LookCameraComponent* b = Billboard("B");
  system = System();
  world.Tick(0.02f);
  // Destroy takes effect during a tick, and the list isn't rebuilt for it; the job has to pass
  // over the dead entry and still turn b.
  engine::Object::Destroy(a->gameObject());
  camera->transform()->SetRotation(Quaternion::identity);
  world.Tick(0.02f);
  world.Tick(0.02f);
  EXPECT_EQ(b->transform()->rotation(), Quaternion::identity);
  engine::Object::DestroyImmediate(system->gameObject());
  // Has no expectation of its own: the world must simply get through a frame after the system and
  // its list are gone.
  world.Tick(0.02f);
}

TEST_F(ServiceLookCameraSystemTest, NothingIsScheduledWithoutACameraService) {
  LookCameraComponent* a = Billboard("A");
  // A rotation different from the camera's, so that an unwanted job would show.
  const Quaternion own = Quaternion::Euler(0, 10, 0);
  a->transform()->SetRotation(own);
  engine::Object::DestroyImmediate(camera->gameObject());
  system = System();
  world.Tick(0.02f);
  EXPECT_EQ(a->transform()->rotation(), own);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Camera
