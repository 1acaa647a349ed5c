/*
 * Checks how camera rigs compete for one camera service and how the service moves its camera
 * toward the winner. Rigs push themselves onto the service's list with Focus and leave it with
 * Forget; the last entry is active. On each tick the camera covers speed x frame time of the way
 * to a point behind the rig's pivot, at a distance scaled by the display's aspect and by the zoom
 * areas around the pivot. The fixture supplies a square display and one camera with its service,
 * so that the base distance is 20.
 */
#include "ZorrelCommons/Runtime/Camera/ServiceCamera.h"

#include <gtest/gtest.h>

#include "Engine/Core/Core.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "ZorrelCommons/Runtime/Camera/CameraState.h"
#include "ZorrelCommons/Runtime/Camera/ComponentCameraZoomArea.h"
#include "ZorrelCommons/Runtime/Camera/VMFocusCameraState.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Camera {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using ZorrelCore::DependencyManagement::Locator;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ServiceCameraTest : public ::testing::Test {
 protected:
  ServiceCameraTest() {
    // Square display: the rigs' aspect factor is 1.
    engine::Screen::SetResolution(1000, 1000);
    GameObject* go = GameObject::Create("Camera");
    camera = go->AddComponent<engine::Camera>();
    service = go->AddComponent<ServiceCamera>();
  }

  // Position and rotation are set before the component is added, because the rig remembers the
  // rotation it was made with; the fixed angle test relies on this order.
  CameraState* Rig(const char* name, Vector3 pivot, Quaternion rotation = Quaternion::identity) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(pivot);
    go->transform()->SetRotation(rotation);
    return go->AddComponent<CameraState>();
  }

  // The box is 10 wide on each axis, so an area reaches 5 units from its centre. The zoom is set
  // after the area has been added, so it has to be picked up later than that.
  ComponentCameraZoomArea* Area(Vector3 centre, float zoom) {
    GameObject* go = GameObject::Create("ZoomArea");
    go->transform()->SetPosition(centre);
    go->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 10});
    auto* area = go->AddComponent<ComponentCameraZoomArea>();
    area->zoom = zoom;
    return area;
  }

  Vector3 CameraPosition() const { return service->transform()->position(); }

  // Declared first and therefore built first: the constructor body creates objects in it.
  engine::World world;
  engine::Camera* camera = nullptr;
  ServiceCamera* service = nullptr;
};

TEST_F(ServiceCameraTest, RegistersWhileItLives) {
  EXPECT_EQ(Locator::Resolve<ServiceCamera>(), service);
  EXPECT_EQ(service->Camera(), camera);
  engine::Object::DestroyImmediate(service->gameObject());
  EXPECT_EQ(Locator::Resolve<ServiceCamera>(), nullptr);
}

// The list goes [a, b], then [a]. After the second b->Focus() it is [a, b] again, and removing a
// from below leaves [b].
TEST_F(ServiceCameraTest, TheNewestFocusedRigIsActive) {
  CameraState* a = Rig("A", {});
  CameraState* b = Rig("B", {});
  a->Focus();
  b->Focus();
  EXPECT_EQ(service->Active(), b);
  b->Forget();
  EXPECT_EQ(service->Active(), a) << "forgetting the top rig goes back to the one below";

  b->Focus();
  a->Forget();
  EXPECT_EQ(service->Active(), b) << "forgetting a rig below leaves the top one";
  b->Forget();
  EXPECT_EQ(service->Active(), nullptr);
}

// The list may hold a rig more than once: [a, b, b] becomes [a, b] after one Forget, so calls to
// Focus and Forget must be paired.
TEST_F(ServiceCameraTest, ARigFocusedTwiceMustBeForgottenTwice) {
  CameraState* a = Rig("A", {});
  CameraState* b = Rig("B", {});
  a->Focus();
  b->Focus();
  b->Focus();
  b->Forget();
  EXPECT_EQ(service->Active(), b);
  b->Forget();
  EXPECT_EQ(service->Active(), a);
}

TEST_F(ServiceCameraTest, ADestroyedRigForgetsEveryOccurrenceOfItself) {
  CameraState* a = Rig("A", {0, 0, 50});
  CameraState* b = Rig("B", {});
  a->Focus();
  b->Focus();
  b->Focus();
  engine::Object::DestroyImmediate(b->gameObject());
  EXPECT_EQ(service->Active(), a);
  // Both entries of b are gone, unlike with Forget, which takes away one at a time. A leftover
  // entry would refer to a destroyed rig.
  EXPECT_EQ(service->States().size(), 1u);
  world.Tick(1 / 60.0f);
  ExpectNear(CameraPosition(), {0, 0, 1.5f});  // 5% toward (0, 0, 30): the camera follows A
}

TEST_F(ServiceCameraTest, RigsDoNothingWithoutACameraService) {
  CameraState* a = Rig("A", {0, 0, 50});
  // A second plain camera is present to prove that, without a service, a rig doesn't fall back on
  // some other camera.
  engine::GameObject* other = GameObject::Create("Other Camera");
  other->AddComponent<engine::Camera>();
  engine::Object::DestroyImmediate(service->gameObject());
  a->Focus();
  a->Warp();
  EXPECT_EQ(a->transform()->position(), (Vector3{0, 0, 50}));
  EXPECT_EQ(other->transform()->position(), Vector3::zero) << "no camera was placed";
  a->Forget();
  engine::Object::DestroyImmediate(a->gameObject());
  world.Tick(1 / 60.0f);

  // Nothing was kept for a service made later.
  auto* later = GameObject::Create("Later Camera")->AddComponent<ServiceCamera>();
  EXPECT_TRUE(later->States().empty());
  EXPECT_EQ(later->Active(), nullptr);
}

// The share per frame is 3 x 1/60 = 0.05. The target is (0, 0, 100 - 20), so the first frame gives
// 0.05 x 80 = 4 and the second 4 + 0.05 x 76 = 7.8.
TEST_F(ServiceCameraTest, WithSpeed3At60FpsTheCameraCoversFivePercentPerFrame) {
  CameraState* rig = Rig("Rig", {0, 0, 100});
  ASSERT_FLOAT_EQ(rig->speed, 3);
  ASSERT_FLOAT_EQ(rig->Distance(), 20);
  rig->Focus();
  world.Tick(1 / 60.0f);
  ExpectNear(CameraPosition(), {0, 0, 4});  // 5% of the way to (0, 0, 80)
  world.Tick(1 / 60.0f);
  ExpectNear(CameraPosition(), {0, 0, 7.8f});
  // The remaining gap shrinks by a factor of 0.95 each frame; after 600 frames it is far below the
  // tolerance.
  for (int i = 0; i < 600; ++i) world.Tick(1 / 60.0f);
  ExpectNear(CameraPosition(), {0, 0, 80});
}

TEST_F(ServiceCameraTest, RotationEasesTowardTheRigsAngle) {
  const Quaternion angle = Quaternion::Euler(40, 90, 0);
  CameraState* rig = Rig("Rig", {0, 0, 0}, angle);
  rig->Focus();
  world.Tick(1 / 60.0f);
  const Quaternion expected = Quaternion::LerpUnclamped(Quaternion::identity, angle, 0.05f);
  EXPECT_LT(Quaternion::Angle(service->transform()->rotation(), expected), 0.01f);
  for (int i = 0; i < 600; ++i) world.Tick(1 / 60.0f);
  EXPECT_LT(Quaternion::Angle(service->transform()->rotation(), angle), 0.01f);
  // With the pivot at the origin, the camera ends 20 units behind it along the rig's own forward
  // direction. The looser tolerance allows for error gathered over many steps.
  ExpectNear(CameraPosition(), -(angle * Vector3::forward) * 20, 1e-3f);
}

// The share of the way must be limited to 1 for rotation; a share of 1.5 would carry the camera
// beyond 90 degrees.
TEST_F(ServiceCameraTest, ALongFrameNeverTurnsTheCameraPastTheRigsAngle) {
  const Quaternion angle = Quaternion::Euler(0, 90, 0);
  CameraState* rig = Rig("Rig", {0, 0, 0}, angle);
  rig->Focus();
  world.Tick(0.5f);  // speed 3 x 0.5 s: one and a half times the way
  EXPECT_LT(Quaternion::Angle(service->transform()->rotation(), angle), 0.01f);
}

TEST_F(ServiceCameraTest, NoRigLeavesTheCameraWhereItIs) {
  service->transform()->SetPosition({1, 2, 3});
  for (int i = 0; i < 10; ++i) world.Tick(1 / 60.0f);
  EXPECT_EQ(CameraPosition(), (Vector3{1, 2, 3}));
}

TEST_F(ServiceCameraTest, WarpPlacesTheCameraAtOnce) {
  const Quaternion angle = Quaternion::Euler(30, 45, 0);
  CameraState* rig = Rig("Rig", {5, 0, 5}, angle);
  // Warp both makes the rig active and places the camera, with no tick in between and no Focus
  // call before it.
  rig->Warp();
  EXPECT_EQ(service->Active(), rig);
  ExpectNear(CameraPosition(), Vector3{5, 0, 5} - angle * Vector3::forward * 20);
  EXPECT_EQ(service->transform()->rotation(), angle);
}

TEST_F(ServiceCameraTest, AFixedAngleKeepsTheRotationTheRigWasMadeWith) {
  const Quaternion made = Quaternion::Euler(0, 90, 0);
  CameraState* rig = Rig("Rig", {}, made);
  rig->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
  // Without fixedAngle the rig reports its current rotation, here 180 degrees; setting the flag
  // brings back the 90 degrees it was made with.
  EXPECT_EQ(rig->GetAngle(), rig->transform()->rotation());
  rig->fixedAngle = true;
  EXPECT_EQ(rig->GetAngle(), made);
}

TEST_F(ServiceCameraTest, APortraitDisplayMovesTheCameraFartherBack) {
  engine::Screen::SetResolution(1080, 1920);
  CameraState* rig = Rig("Rig", {});
  // The factor is height over width, 1920 / 1080 = 1.78, which gives a distance of about 35.6
  // instead of 20.
  EXPECT_FLOAT_EQ(rig->Distance(), 20 * 1920.0f / 1080.0f);
}

TEST_F(ServiceCameraTest, ThePivotTakesTheZoomOfTheAreaEnabledLast) {
  CameraState* rig = Rig("Rig", {0, 0, 0});
  Area({0, 0, 0}, 2);
  // This box spans x from -4 to 6, so the pivot at the origin lies in both areas and the order of
  // enabling decides between zoom 2 and 3.
  ComponentCameraZoomArea* newer = Area({1, 0, 0}, 3);
  rig->Focus();
  world.Tick(1 / 60.0f);
  EXPECT_FLOAT_EQ(rig->Zoom(), 1.1f);  // 1 + 0.05 x (3 - 1)
  // Zoom multiplies the distance: 20 x 1.1.
  EXPECT_FLOAT_EQ(rig->Distance(), 22);

  newer->SetEnabled(false);
  // TargetZoom follows the enabled areas at once, without a tick, while Zoom eases toward it.
  EXPECT_FLOAT_EQ(rig->TargetZoom(), 2);
  newer->SetEnabled(true);

  // Far outside both boxes the target falls back to 1, so one frame takes the zoom from 1.1 to 1.1
  // + 0.05 x (1 - 1.1) = 1.095.
  rig->transform()->SetPosition({100, 0, 0});
  const float before = rig->Zoom();
  world.Tick(1 / 60.0f);
  EXPECT_FLOAT_EQ(rig->Zoom(), before + 0.05f * (1 - before));
  for (int i = 0; i < 600; ++i) world.Tick(1 / 60.0f);
  EXPECT_NEAR(rig->Zoom(), 1, 1e-4f);
}

// The pivot starts on the corner (5, 5, 5) of a box with half size 5, which still counts as
// inside; 5.01 on one axis is enough to leave.
TEST_F(ServiceCameraTest, APivotOnAnAreasFaceIsInside) {
  CameraState* rig = Rig("Rig", {5, 5, 5});
  Area({0, 0, 0}, 2);
  EXPECT_FLOAT_EQ(rig->TargetZoom(), 2);
  rig->transform()->SetPosition({5.01f, 0, 0});
  EXPECT_FLOAT_EQ(rig->TargetZoom(), 1);
}

TEST_F(ServiceCameraTest, CantSeeComparesTheViewportPointWithTheScreen) {
  // Orthographic, half height 5, aspect 1: the viewport spans -5..5 around the camera on x and y.
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  struct Case {
    Vector3 world;
    bool cantSee;
  };
  // A viewport coordinate here is 0.5 + offset / 10, so y = 7 gives 1.2 and x = -5.1 gives -0.01,
  // both outside the range 0 to 1.
  const Case cases[] = {
      {{0, 7, 10}, true},    // viewport (0.5, 1.2)
      {{5, 5, 10}, false},   // (1, 1): the edge still counts as seen
      {{-5, -5, 10}, false}, // (0, 0)
      {{-5.1f, 0, 10}, true},
      {{0, 0, -10}, true},   // behind the camera: not seen, whatever x and y
  };
  for (const Case& c : cases) EXPECT_EQ(service->CantSee(c.world), c.cantSee) << c.world.x << " " << c.world.y;
}

class FocusModel : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  // The channel is published under a name, and the binding's property must use the same string.
  // The member already exists when this body runs.
  FocusModel() { Publish("Show", show); }
  ZorrelCore::MVVM::ObservableChannel<bool> show;
};

TEST_F(ServiceCameraTest, TheFocusBindingFocusesAndForgetsItsRig) {
  GameObject* go = GameObject::Create("Quest");
  auto* model = go->AddComponent<FocusModel>();
  auto* rig = go->AddComponent<CameraState>();
  // The name has to be set before the first tick, since the binding looks at it when it starts.
  go->AddComponent<VMFocusCameraState>()->property = "Show";
  world.Tick(1 / 60.0f);  // the binding subscribes at Start

  model->show.Invoke(true);
  EXPECT_EQ(service->Active(), rig);
  model->show.Invoke(false);
  EXPECT_EQ(service->Active(), nullptr);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Camera
