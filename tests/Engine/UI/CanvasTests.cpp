/*
 * Checks how a canvas maps its units to the screen and how graphics are ordered on it, for overlay
 * and world-space canvases. The overlay tests change the resolution or a setting on the canvas
 * inherited from UiFixture, then read back rects, corners and scale factors. The world-space tests
 * add a tagged camera and a panel, and send points through that camera in both directions.
 * Expected numbers rest on a 1080 x 1920 screen unless a test sets another.
 */
#include <cmath>

#include "Engine/Math/MathTestUtil.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/UiDriver.h"
#include "Engine/UI/UiTestSupport.h"

namespace engine {
namespace {

class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, AnOverlayRootCoversTheScreenInPixels) {
  RectTransform* rt = canvas->rectTransform();
  EXPECT_EQ(rt->rect().size(), Vector2(1080, 1920));
  EXPECT_TRUE(Near(rt->GetWorldCorners()[0], Vector3(0, 0, 0)));
  EXPECT_TRUE(Near(rt->GetWorldCorners()[2], Vector3(1080, 1920, 0)));

  // The rect is in canvas units and the corners in pixels: 1920 / 2 = 960 and 1080 / 2 = 540,
  // while the upper right corner still lands on (1920, 1080).
  canvas->SetScaleFactor(2);
  Screen::SetResolution(1920, 1080);
  world.Tick(0.016f);
  EXPECT_EQ(rt->rect().size(), Vector2(960, 540));
  EXPECT_TRUE(Near(rt->GetWorldCorners()[2], Vector3(1920, 1080, 0)));
}

TEST_F(CanvasTest, TheScalerMatchesTheReferenceResolution) {
  struct Case {
    CanvasScaler::ScreenMatchMode mode;
    float match;
    Vector2 screen;
    float factor;
  };
  using M = CanvasScaler::ScreenMatchMode;
  // At 1080 x 1920 both axes give 1.5 (1080 / 720 and 1920 / 1280), so the match value has no
  // effect. At 1440 x 1920 width gives 2 and height 1.5: match 0 takes the width, 1 the height,
  // and 0.5 the geometric mean sqrt(2 * 1.5), not the average 1.75. Expand takes the smaller
  // ratio, Shrink the larger.
  const Case cases[] = {
      {M::MatchWidthOrHeight, 0, {1080, 1920}, 1.5f},
      {M::MatchWidthOrHeight, 1, {1080, 1920}, 1.5f},
      {M::MatchWidthOrHeight, 0, {1440, 1920}, 2.0f},
      {M::MatchWidthOrHeight, 1, {1440, 1920}, 1.5f},
      {M::MatchWidthOrHeight, 0.5f, {1440, 1920}, std::sqrt(3.0f)},
      {M::Expand, 0, {1440, 1920}, 1.5f},
      {M::Shrink, 0, {1440, 1920}, 2.0f},
  };
  CanvasScaler* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({720, 1280});
  for (const Case& c : cases) {
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    Screen::SetResolution(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-5f);
    EXPECT_TRUE(Near(canvas->rectTransform()->rect().size(), c.screen / c.factor, 1e-3f));
  }
}

TEST_F(CanvasTest, ANestedCanvasSortsWithItsRootUnlessItOverrides) {
  GameObject* nestedGo = CreateUIObject("Nested", root());
  Canvas* nested = nestedGo->AddComponent<Canvas>();
  // Set after the nested canvas exists, so the 3 read back below shows that the root's order is
  // followed, not just copied on creation.
  canvas->SetSortingOrder(3);
  EXPECT_FALSE(nested->isRootCanvas());
  EXPECT_EQ(nested->rootCanvas(), canvas);
  EXPECT_EQ(nested->sortingOrder(), 3);
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(9);
  EXPECT_EQ(nested->sortingOrder(), 9);
  // Overriding the sorting does not make the nested canvas a root: it has no render order of its
  // own, and its scale still comes from the root.
  EXPECT_EQ(nested->renderOrder(), -1);
  canvas->SetScaleFactor(0.5f);
  EXPECT_FLOAT_EQ(nested->scaleFactor(), 0.5f);
}

TEST_F(CanvasTest, DepthFollowsTheHierarchyAndSkipsWhatIsNotDrawn) {
  Image* a = MakeImage("A", root(), {0, 0}, {10, 10});
  RectTransform* group = MakeRect("Group", root(), {0, 0}, {10, 10});
  Image* b = MakeImage("B", group, {0, 0}, {10, 10});
  Image* c = MakeImage("C", root(), {0, 0}, {10, 10});
  Image* hidden = MakeImage("Hidden", root(), {0, 0}, {10, 10});
  hidden->SetEnabled(false);
  // Order is depth first: B, inside Group, comes before the later sibling C. Group has no graphic
  // and uses up no depth number, and the disabled image is left out and reports -1.
  const std::vector<Graphic*> drawn = GraphicRegistry::GetGraphicsForCanvas(canvas);
  EXPECT_EQ(drawn, (std::vector<Graphic*>{a, b, c}));
  EXPECT_EQ(a->depth(), 0);
  EXPECT_EQ(b->depth(), 1);
  EXPECT_EQ(c->depth(), 2);
  EXPECT_EQ(hidden->depth(), -1);
}

class WorldSpaceCanvasTest : public UiFixture {
 protected:
  WorldSpaceCanvasTest() {
    GameObject* camGo = GameObject::Create("Camera");
    camGo->SetTag(Camera::kMainCameraTag);
    camera = camGo->AddComponent<Camera>();
    // The panel at z = 0 is then 10 units in front of the camera, with its centre on the screen
    // centre.
    camGo->transform()->SetPosition({0, 0, -10});
    panelCanvas = MakeCanvas("Panel");
    panelCanvas->SetRenderMode(RenderMode::WorldSpace);
    panel = panelCanvas->rectTransform();
    panel->SetSizeDelta({400, 200});
    panel->SetLocalScale({0.01f, 0.01f, 0.01f});  // 4 x 2 world units
    panel->SetPosition({0, 0, 0});
  }
  Camera* camera = nullptr;
  Canvas* panelCanvas = nullptr;
  RectTransform* panel = nullptr;
};

TEST_F(WorldSpaceCanvasTest, ScreenPointsMeetThePlaneThroughTheCamera) {
  const Vector2 centre(540, 960);
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, centre, camera, local));
  EXPECT_TRUE(Near(local, {0, 0}, 1e-2f));
  // Goes to the screen and back through the same camera, so the result does not depend on the
  // field of view. The corner is (2, 1, 0) in the world and (200, 100) in the panel's own unscaled
  // units.
  const Vector3 corner = panel->GetWorldCorners()[2];
  const Vector2 cornerOnScreen = RectTransformUtility::WorldToScreenPoint(camera, corner);
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, cornerOnScreen, camera, local));
  EXPECT_TRUE(Near(local, {200, 100}, 1e-2f));

  // Behind the camera there is nothing to hit.
  panel->SetPosition({0, 0, -20});
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, centre, camera, local));
}

TEST_F(WorldSpaceCanvasTest, ButtonsOnAWorldCanvasAreHitThroughTheMainCamera) {
  MakeButton("World", panel, {0, 0}, {100, 100});
  // The tap point is worked out while the camera is still active. The second tap must add nothing,
  // so a single entry in clicks proves both halves.
  UiDriver::Tap(UiDriver::ScreenCenterOf(panel));
  camera->gameObject()->SetActive(false);  // no camera: the canvas cannot be seen or hit
  UiDriver::Tap(At(0, 0));
  EXPECT_EQ(clicks, (std::vector<std::string>{"World"}));
}

}  // namespace
}  // namespace engine
