/*
 * Checks that a component reports when its object enters or leaves the camera's view. The fixture
 * places the target ten units in front of a camera, subscribes to both events and records them in
 * order. Tests hand over the camera service through Construct, then move the target or remove the
 * camera and tick the world. Checks run on a cool-down, so by default a change is raised on the
 * second frame, not the first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/CameraRig/CameraBrain.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Core.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Core/Components/VisibleStatusCallbacks.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"

namespace Scripts::Core::Components {
namespace {

using engine::Vector3;

constexpr float kDt = 0.0625f;  // exact in binary: the second frame is the first past the 0.1 s cool-down

class VisibleStatusCallbacksTest : public ::testing::Test {
 protected:
  VisibleStatusCallbacksTest() {
    settings = world.Service<engine::AssetDatabase>().Add("settings", std::make_unique<GameSettings>()).Get();
    cameraObject = engine::GameObject::Create("Main Camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    // A square viewport, so that the result does not depend on a window size.
    camera->SetAspect(1);
    auto* brain = cameraObject->AddComponent<engine::CameraBrain>();
    auto* main = engine::GameObject::Create("Main VCam")->AddComponent<engine::VirtualCamera>();
    auto* show = engine::GameObject::Create("Show VCam")->AddComponent<engine::VirtualCamera>();
    service = std::make_unique<Services::CameraService::CameraService>(*camera, *brain, *main, *show, *settings);

    target = engine::GameObject::Create("Thief");
    target->transform()->SetPosition({0, 0, 10});
    callbacks = target->AddComponent<VisibleStatusCallbacks>();
    callbacks->BecameVisible.Subscribe([this] { events.push_back("visible"); });
    callbacks->BecameInvisible.Subscribe([this] { events.push_back("invisible"); });
  }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick(kDt);
  }

  // Members are destroyed in reverse order: the service goes before the world that holds its
  // cameras, and events outlives the world whose callbacks append to it.
  std::vector<std::string> events;
  engine::World world;
  GameSettings* settings = nullptr;
  engine::GameObject* cameraObject = nullptr;
  engine::Camera* camera = nullptr;
  std::unique_ptr<Services::CameraService::CameraService> service;
  engine::GameObject* target = nullptr;
  VisibleStatusCallbacks* callbacks = nullptr;
};

TEST_F(VisibleStatusCallbacksTest, ConstructTakesTheStatusAsItIsNow) {
  EXPECT_FALSE(callbacks->GetVisibleStatus());  // no camera yet
  callbacks->Construct(*service);
  EXPECT_TRUE(callbacks->LastVisibleStatus());
  EXPECT_TRUE(callbacks->GetVisibleStatus());
  // Four frames are 0.25 s, longer than two cool-downs. Construct already recorded the target as
  // visible, so the checks find no change to raise.
  Tick(4);
  EXPECT_TRUE(events.empty());
}

TEST_F(VisibleStatusCallbacksTest, BehindTheCameraIsInvisibleEvenWithXAndYInsideTheViewport) {
  target->transform()->SetPosition({0.5f, 0.3f, -10});
  // The projection divides by depth, so a point behind the camera can still land between 0 and 1
  // on x and y. The assertions make sure it does here, which leaves z as the sole sign that the
  // target is out of view.
  const Vector3 viewport = camera->WorldToViewportPoint(target->transform()->position());
  ASSERT_GT(viewport.x, 0.0f);
  ASSERT_LT(viewport.x, 1.0f);
  ASSERT_GT(viewport.y, 0.0f);
  ASSERT_LT(viewport.y, 1.0f);
  ASSERT_LE(viewport.z, 0.0f);
  callbacks->Construct(*service);
  EXPECT_FALSE(callbacks->GetVisibleStatus());
}

TEST_F(VisibleStatusCallbacksTest, OffToTheSideIsInvisible) {
  callbacks->Construct(*service);
  target->transform()->SetPosition({50, 0, 10});
  EXPECT_FALSE(callbacks->GetVisibleStatus());
  target->transform()->SetPosition({0, -50, 10});
  EXPECT_FALSE(callbacks->GetVisibleStatus());
}

TEST_F(VisibleStatusCallbacksTest, RaisesOnceWhenTheStatusChangesAndNothingWhileItStays) {
  callbacks->Construct(*service);
  target->transform()->SetPosition({0, 0, -10});
  Tick(1);
  EXPECT_TRUE(events.empty()) << "checked before the cool-down was over";
  Tick(1);
  EXPECT_EQ(events, std::vector<std::string>{"invisible"});
  // Ten frames are 0.625 s, room for several more checks that all find the same status.
  Tick(10);
  EXPECT_EQ(events, std::vector<std::string>{"invisible"});
  target->transform()->SetPosition({0, 0, 10});
  Tick(2);
  EXPECT_EQ(events, (std::vector<std::string>{"invisible", "visible"}));
}

TEST_F(VisibleStatusCallbacksTest, AZeroCooldownChecksEveryFrame) {
  ASSERT_TRUE(engine::SetField(*callbacks, "_checkForVisibleCooldown", "0").Ok());
  callbacks->Construct(*service);
  target->transform()->SetPosition({0, 0, -10});
  Tick(1);
  EXPECT_EQ(events, std::vector<std::string>{"invisible"});
}

TEST_F(VisibleStatusCallbacksTest, AGoneCameraMeansInvisible) {
  callbacks->Construct(*service);
  engine::Object::Destroy(cameraObject);
  Tick(1);
  EXPECT_FALSE(callbacks->GetVisibleStatus());
  // The status already reads false after one frame, but the event waits for the second, when 0.125
  // s have passed the 0.1 s cool-down.
  Tick(1);
  EXPECT_EQ(events, std::vector<std::string>{"invisible"});
}

}  // namespace
}  // namespace Scripts::Core::Components
