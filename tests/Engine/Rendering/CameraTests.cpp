/*
 * Camera projection is checked against points worked out by hand, then against itself: matrices
 * must agree with the viewport mapping, and rays cast from pixels must project back to those
 * pixels. The later tests cover which camera counts as main and how Screen and Display sizes
 * depend on each other. Screen is reached through static calls but its state belongs to the
 * current World, so a World has to exist before any of them is used.
 */
#include "Engine/Rendering/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Core.h"
#include "Engine/Rendering/Screen.h"

namespace engine {
namespace {

// The label names the failing table row, as many calls sit in loops where the line alone does not
// tell the cases apart.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const char* label) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << label;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << label;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << label;
}

// A 1000 x 500 screen (aspect 2), a camera at the origin looking along +z.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The world member is already constructed when SetUp runs, so the resolution and the camera
    // land in it.
    Screen::SetResolution(1000, 500);
    camera = GameObject::Create("Camera")->AddComponent<Camera>();
  }
  World world;
  Camera* camera = nullptr;
};

struct ProjectionCase {
  const char* label;
  Vector3 world;
  Vector3 viewport;
};

TEST_F(CameraTest, PerspectiveViewportAndScreenPointsOfKnownPoints) {
  // fov 90: at depth 10 the view is 20 high and 40 wide.
  camera->SetFieldOfView(90);
  // Half the view at depth 10 is 20 wide and 10 high, so {10, 5, 10} gives x = 0.5 + 10 / 40 =
  // 0.75 and y = 0.5 + 5 / 20 = 0.75. The z of a viewport point is the depth in world units, not a
  // 0 to 1 value.
  const ProjectionCase cases[] = {
      {"centre", {0, 0, 10}, {0.5f, 0.5f, 10}},
      {"upper right quarter", {10, 5, 10}, {0.75f, 0.75f, 10}},
      {"bottom right corner", {20, -10, 10}, {1, 0, 10}},
      {"left edge, farther", {-40, 0, 20}, {0, 0.5f, 20}},
      {"outside the view", {30, 0, 10}, {1.25f, 0.5f, 10}},
      // Behind the camera the divide by a negative depth mirrors x and y through the centre.
      {"behind the camera", {10, 5, -10}, {0.25f, 0.25f, -10}},
  };
  for (const auto& c : cases) {
    ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport, 1e-5f, c.label);
    // Pixels are the viewport point times 1000 x 500, with depth unchanged. The scaling also
    // enlarges rounding errors, hence a tolerance of 1e-2 instead of 1e-5.
    const Vector3 screen{c.viewport.x * 1000, c.viewport.y * 500, c.viewport.z};
    ExpectNear(camera->WorldToScreenPoint(c.world), screen, 1e-2f, c.label);
  }
}

TEST_F(CameraTest, OrthographicViewportAndScreenPointsOfKnownPoints) {
  // Size 5: 10 high and 20 wide at any depth.
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  // With no divide by depth, x = 0.5 + 5 / 20 = 0.75 and y = 0.5 + 2.5 / 10 = 0.75 hold at depths
  // 3, 300 and -3 alike.
  const ProjectionCase cases[] = {
      {"centre", {0, 0, 3}, {0.5f, 0.5f, 3}},
      {"upper right quarter", {5, 2.5f, 3}, {0.75f, 0.75f, 3}},
      {"same point farther away", {5, 2.5f, 300}, {0.75f, 0.75f, 300}},
      {"top left corner", {-10, 5, 1}, {0, 1, 1}},
      {"behind the camera keeps its x and y", {5, 2.5f, -3}, {0.75f, 0.75f, -3}},
  };
  for (const auto& c : cases) {
    ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport, 1e-5f, c.label);
    ExpectNear(camera->WorldToScreenPoint(c.world), {c.viewport.x * 1000, c.viewport.y * 500, c.viewport.z}, 1e-2f,
               c.label);
  }
}

TEST_F(CameraTest, PlacedCameraUsesItsPositionAndRotation) {
  // Above and behind the origin, pitched 45 degrees down towards it.
  camera->transform()->SetPosition({0, 10, -10});
  camera->transform()->SetRotation(Quaternion::Euler(45, 0, 0));
  // The 45 degree pitch aims exactly at the origin, so the depth equals the full distance, sqrt(10
  // * 10 + 10 * 10), about 14.14.
  ExpectNear(camera->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, std::sqrt(200.0f)}, 1e-4f, "target");
  // A point to the camera's right lands right of centre at the same depth.
  const Vector3 right = camera->WorldToViewportPoint({1, 0, 0});
  EXPECT_GT(right.x, 0.5f);
  EXPECT_NEAR(right.y, 0.5f, 1e-5f);
  EXPECT_NEAR(right.z, std::sqrt(200.0f), 1e-4f);
  // Turned round, the same point is behind.
  camera->transform()->SetRotation(Quaternion::Euler(-45, 180, 0));
  // Pitch -45 with yaw 180 exactly reverses the earlier view direction, which turns the depth
  // negative.
  EXPECT_LT(camera->WorldToViewportPoint({0, 0, 0}).z, 0);
}

TEST_F(CameraTest, MatricesAgreeWithTheProjection) {
  camera->transform()->SetPosition({3, 2, -7});
  camera->transform()->SetRotation(Quaternion::Euler(10, 30, 0));
  for (bool ortho : {false, true}) {
    camera->SetOrthographic(ortho);
    const Vector3 world{4, 1, 5};
    // The point goes to camera space first and is projected second; swapping the two breaks the
    // result. Normalized coordinates run from -1 to 1, so (ndc + 1) / 2 brings them to the
    // viewport's 0 to 1. Only x and y are compared, because viewport z is a world depth.
    const Vector3 ndc = camera->projectionMatrix().MultiplyPoint(camera->worldToCameraMatrix().MultiplyPoint(world));
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    EXPECT_NEAR((ndc.x + 1) / 2, viewport.x, 1e-5f);
    EXPECT_NEAR((ndc.y + 1) / 2, viewport.y, 1e-5f);
    // The camera's own origin must map back to the position set above, which checks the inverse
    // matrix.
    ExpectNear(camera->cameraToWorldMatrix().MultiplyPoint({0, 0, 0}), {3, 2, -7}, 1e-4f, "camera origin");
  }
}

TEST_F(CameraTest, ScreenPointToRayRoundTrip) {
  camera->transform()->SetPosition({1, 8, -6});
  camera->transform()->SetRotation(Quaternion::Euler(40, -20, 0));
  // The centre, two opposite corners and two uneven positions; the uneven ones would reveal
  // swapped or mirrored axes that the centre hides.
  const Vector3 pixels[] = {{500, 250, 0}, {0, 0, 0}, {1000, 500, 0}, {123, 456, 0}, {999, 1, 0}};
  for (bool ortho : {false, true}) {
    camera->SetOrthographic(ortho);
    for (const Vector3& px : pixels) {
      const Ray ray = camera->ScreenPointToRay(px);
      EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-5f);
      // The ray starts on the near plane and every point along it projects back to the pixel.
      EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->nearClipPlane(), 1e-4f);
      // The distance runs along the ray, which for an off-centre perspective pixel is not the
      // depth, so only x and y are compared.
      for (float d : {0.0f, 5.0f, 50.0f}) {
        const Vector3 back = camera->WorldToScreenPoint(ray.GetPoint(d));
        EXPECT_NEAR(back.x, px.x, 2e-2f) << "ortho " << ortho << " d " << d;
        EXPECT_NEAR(back.y, px.y, 2e-2f) << "ortho " << ortho << " d " << d;
      }
      // ScreenToWorldPoint at a depth is the point of the ray at that depth.
      const Vector3 at12 = camera->ScreenToWorldPoint({px.x, px.y, 12});
      // Here z is a depth along the view axis, so unlike the ray distances above the 12 has to
      // come back too.
      ExpectNear(camera->WorldToScreenPoint(at12), {px.x, px.y, 12}, 2e-2f, "screen to world");
    }
  }
  camera->SetOrthographic(true);
  // Orthographic rays are parallel: even a pixel near a corner looks straight along the camera's
  // forward.
  EXPECT_NEAR(Vector3::Angle(camera->ScreenPointToRay({10, 20, 0}).direction, camera->transform()->forward()), 0,
              1e-3f);
}

TEST_F(CameraTest, ZeroNearPlaneStillGivesARayDirection) {
  // At distance 0 the near plane point coincides with the perspective camera itself, so the
  // difference of the two has no length and cannot supply the direction.
  camera->SetNearClipPlane(0);
  const Ray ray = camera->ViewportPointToRay({0.5f, 0.5f, 0});
  ExpectNear(ray.direction, {0, 0, 1}, 1e-6f, "straight ahead");
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessFixed) {
  EXPECT_FLOAT_EQ(camera->aspect(), 2);
  EXPECT_EQ(camera->pixelWidth(), 1000);
  Screen::SetResolution(500, 1000);
  EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
  // A set aspect wins over the screen ratio until ResetAspect, which returns to 500 / 1000.
  camera->SetAspect(1.5f);
  EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);
  camera->ResetAspect();
  EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
}

// Candidates rank by when they were last enabled, not by creation, so switching a camera off and
// on moves it behind the others.
TEST(CameraMainTest, MainIsTheEarliestEnabledCameraTaggedMainCamera) {
  World world;
  EXPECT_EQ(Camera::main(), nullptr);
  auto* untagged = GameObject::Create("Untagged")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);

  GameObject* firstGo = GameObject::Create("First");
  firstGo->SetTag("MainCamera");
  auto* first = firstGo->AddComponent<Camera>();
  GameObject* secondGo = GameObject::Create("Second");
  secondGo->SetTag("MainCamera");
  auto* second = secondGo->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), first);

  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->SetEnabled(true);  // enabled again: now the later of the two
  EXPECT_EQ(Camera::main(), second);
  // Deactivating the object takes its camera out of the running just as disabling the component
  // does.
  secondGo->SetActive(false);
  EXPECT_EQ(Camera::main(), first);
  Object::DestroyImmediate(firstGo);
  EXPECT_EQ(Camera::main(), nullptr);
  // The second camera still exists but its object is inactive, so it is not listed. The untagged
  // one is listed although it never became main.
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{untagged});
}

TEST(ScreenTest, DefaultsAndSettersOfScreenAndDisplays) {
  World world;
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_TRUE(Screen::fullScreen());
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
  EXPECT_EQ(Display::displays().size(), 1u);

  Screen::SetResolution(720, 1280, false);
  EXPECT_FALSE(Screen::fullScreen());
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 720, 1280));  // follows the size while not set
  Screen::SetSafeArea({0, 60, 720, 1400});
  // 60 + 1400 passes the bottom limit of 1280, leaving a height of 1280 - 60 = 1220.
  EXPECT_EQ(Screen::safeArea(), Rect(0, 60, 720, 1220));  // clipped to the screen
  Screen::SetResolution(720, 1000);
  // A set area survives a resolution change and is cut to the new size: 1000 - 60 = 940.
  EXPECT_EQ(Screen::safeArea(), Rect(0, 60, 720, 940));
  Screen::ResetSafeArea();
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 720, 1000));

  Screen::SetNativeResolution(1440, 2560);
  Screen::SetDisplayCount(2);
  const Display main = Display::main();
  EXPECT_EQ(main.renderingWidth, 720);
  EXPECT_EQ(main.renderingHeight, 1000);
  EXPECT_EQ(main.systemWidth, 1440);
  EXPECT_EQ(main.systemHeight, 2560);
  ASSERT_EQ(Display::displays().size(), 2u);
  // The second display renders at its native width, while the main one follows the resolution set
  // on Screen.
  EXPECT_EQ(Display::displays()[1].renderingWidth, 1440);

  // Sizes of zero or less become 1, which keeps ratios such as the aspect from dividing by zero.
  Screen::SetResolution(0, -5);
  EXPECT_EQ(Screen::width(), 1);
  EXPECT_EQ(Screen::height(), 1);
}

TEST(ScreenTest, EachWorldHasItsOwnScreen) {
  World outer;
  Screen::SetResolution(100, 200);
  {
    // The newest world becomes the current one and starts with default screen values; when it goes
    // out of scope the outer world, with its width of 100, is current again.
    World inner;
    EXPECT_EQ(Screen::width(), 1080);
  }
  EXPECT_EQ(Screen::width(), 100);
}

}  // namespace
}  // namespace engine
