// The frame drawer's canvas and world passes on hand-made scenes, and PNG files of frames.
#include "Engine/Render/FrameDrawer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Render/Font.h"
#include "Engine/Render/Png.h"
#include "Engine/Render/Surface.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/TextLabel.h"
#include "tests/Engine/UI/UiTestSupport.h"
#include "tests/Support/PictureChecks.h"

namespace engine {
namespace {

using testing::CountNear;
using testing::NearColour;

// Both the canvas tests and the world test draw into the same kind of frame through this fixture.
// The tests call Draw on one surface repeatedly without clearing it themselves, so each Draw has
// to replace the previous picture.
class FrameDrawerTest : public UiFixture {
 protected:
  // Half the screen, as the runner draws.
  Surface frame{540, 960};
  Font font;
  // The drawer is given the font's address, so font must stay declared above it: members are built
  // in order and destroyed in reverse.
  FrameDrawer drawer{&font};

  // A strict test on each channel, so the button's orange does not count as a letter: its red of
  // 0.95 passes but its green of 0.55 fails.
  static bool White(const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }
};

TEST_F(FrameDrawerTest, AButtonAndItsTitleAreDrawnWhereTheCanvasLaysThemOut) {
  // Without a usable font the letter counts below would fail for an unrelated reason, so the test
  // stops here with the font's own error.
  ASSERT_TRUE(font.ok()) << font.error();
  const Color orange{0.95f, 0.55f, 0.1f, 1};
  Button* button = MakeButton("Continue", root(), {0, -400}, {400, 160});
  button->GetComponent<Image>()->SetColor(orange);
  TextLabel* title = MakeRect("Title", button->transform(), {0, 0}, {400, 160})->gameObject()->AddComponent<TextLabel>();
  title->SetText("CONTINUE");
  title->SetFontSize(60);
  Canvas::ForceUpdateCanvases();

  drawer.Draw(world, frame);
  // The surface is half the canvas size, so 400 units below the middle becomes 200 pixels below y
  // 480, which gives 680.
  const Vector2 centre = FrameDrawer::ScreenToSurface(At(0, -400), frame.width(), frame.height());
  EXPECT_NEAR(centre.x, 270, 0.5f);
  EXPECT_NEAR(centre.y, 680, 0.5f) << "canvas y runs up, the surface's down";
  // The button's face fills its rectangle (200 x 80 surface pixels) and nothing outside it.
  auto orangeAt = [&](float dx, float dy) { return NearColour(frame.ColorAt(static_cast<int>(centre.x + dx), static_cast<int>(centre.y + dy)), orange); };
  // The face reaches 100 pixels sideways and 40 up and down from its centre. The probes stay 5
  // pixels clear of each edge, inside at 95 and 35 and outside at 105 and 45, so edge rounding
  // cannot decide the result.
  EXPECT_TRUE(orangeAt(-95, -35));
  EXPECT_TRUE(orangeAt(95, 35));
  EXPECT_FALSE(orangeAt(-105, 0));
  EXPECT_FALSE(orangeAt(0, 45));
  // The title's white letters sit inside it.
  EXPECT_GT(CountNear(frame, centre, 40, White), 50);
  EXPECT_EQ(CountNear(frame, {centre.x, centre.y + 150}, 40, White), 0);

  // A faded-out window shows nothing.
  button->GetComponent<Image>()->SetColor({orange.r, orange.g, orange.b, 0});
  title->SetAlpha(0);
  // Drawn over the same surface, so this also fails if pixels of the first picture are left
  // behind.
  drawer.Draw(world, frame);
  EXPECT_FALSE(orangeAt(0, 0));
  EXPECT_EQ(CountNear(frame, centre, 40, White), 0);
}

TEST_F(FrameDrawerTest, FilledImagesShowTheirFillFromTheirOrigin) {
  struct Case {
    Image::FillMethod method;
    int origin;
    Vector2 filledPoint, emptyPoint;  // offsets from the bar's centre, in surface pixels
  };
  // The bar covers 150 x 80 surface pixels. At 0.3 a horizontal fill is 45 pixels wide, from -75
  // to -30 for origin 0, so -60 is red and 60 is not. A vertical fill is 24 pixels high, from 16
  // to 40 below the centre for origin 0, since surface y runs down. Origin 1 starts from the right
  // or the top.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, {-60, 0}, {60, 0}},
      {Image::FillMethod::Horizontal, 1, {60, 0}, {-60, 0}},
      {Image::FillMethod::Vertical, 0, {0, 30}, {0, -30}},
      {Image::FillMethod::Vertical, 1, {0, -30}, {0, 30}},
  };
  const Color red{0.9f, 0.1f, 0.1f, 1};
  Image* bar = MakeImage("Bar", root(), {0, 0}, {300, 160});
  bar->SetColor(red);
  bar->SetType(Image::Type::Filled);
  bar->SetFillAmount(0.3f);
  Canvas::ForceUpdateCanvases();
  const Vector2 centre = FrameDrawer::ScreenToSurface(At(0, 0), frame.width(), frame.height());
  for (const Case& c : cases) {
    bar->SetFillMethod(c.method);
    bar->SetFillOrigin(c.origin);
    drawer.Draw(world, frame);
    auto redAt = [&](Vector2 d) { return NearColour(frame.ColorAt(static_cast<int>(centre.x + d.x), static_cast<int>(centre.y + d.y)), red); };
    EXPECT_TRUE(redAt(c.filledPoint)) << "method " << static_cast<int>(c.method) << " origin " << c.origin;
    EXPECT_FALSE(redAt(c.emptyPoint)) << "method " << static_cast<int>(c.method) << " origin " << c.origin;
  }
}

TEST_F(FrameDrawerTest, ABoxIsDrawnInItsMaterialsColourWhereTheCameraSeesItAndHiddenByWhatStandsBefore) {
  GameObject* eye = GameObject::Create("Camera");
  eye->SetTag(Camera::kMainCameraTag);
  eye->transform()->SetPosition({0, 5, -10});
  eye->transform()->LookAt(Vector3::zero);
  Camera* camera = eye->AddComponent<Camera>();

  Mesh mesh;
  Material far, near;
  far.SetColor({0.1f, 0.2f, 0.9f, 1});
  near.SetColor({0.9f, 0.2f, 0.1f, 1});
  // A box here is just a transform and a MeshRenderer with a material. The material is passed by
  // address, so it has to outlive the Draw calls.
  auto box = [&](const char* name, Vector3 at, Material* material) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return go;
  };
  box("Far", {0, 0, 0}, &far);
  GameObject* front = box("Near", {1, 0, -4}, &near);

  drawer.Draw(world, frame);
  // The point half a unit above the far box's position is kept in farAt and used again after the
  // near box moves, so both checks look at the same pixels.
  const Vector2 farAt = FrameDrawer::WorldToSurface(*camera, {0, 0.5f, 0}, frame.width(), frame.height());
  EXPECT_GT(CountNear(frame, farAt, 6, testing::Bluish), 50);
  EXPECT_GT(CountNear(frame, FrameDrawer::WorldToSurface(*camera, {1, 0.5f, -4}, frame.width(), frame.height()), 6, testing::Reddish), 50);

  // Moved onto the line of sight to the far box, the near one covers it.
  front->transform()->SetPosition({0, 1.8f, -4});
  drawer.Draw(world, frame);
  EXPECT_EQ(CountNear(frame, farAt, 6, testing::Bluish), 0);
  EXPECT_GT(CountNear(frame, farAt, 6, testing::Reddish), 50);
}

// Unequal sides and an off-centre rectangle in a second colour make swapped dimensions, flipped
// rows or exchanged channels show up in the pixel comparison.
TEST(PngTest, AFrameWrittenAsPngReadsBackPixelForPixel) {
  Surface frame(64, 32);
  frame.Clear({0.2f, 0.4f, 0.6f, 1});
  frame.FillRect(10, 5, 30, 20, {1, 0.5f, 0, 1});
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "zorrel-png-test.png";
  ASSERT_TRUE(WritePng(frame, path).Ok());
  auto back = ReadPng(path);
  ASSERT_TRUE(back.Ok()) << back.Error();
  EXPECT_EQ(back.Value().width(), 64);
  EXPECT_EQ(back.Value().height(), 32);
  EXPECT_EQ(back.Value().pixels(), frame.pixels());
  std::filesystem::remove(path);

  // The file was just removed, so the same path now serves as the missing one. Both directions
  // report failure through their result, and the read error must name the path.
  auto missing = ReadPng(path);
  ASSERT_FALSE(missing.Ok());
  EXPECT_NE(missing.Error().find(path.string()), std::string::npos);
  EXPECT_FALSE(WritePng(frame, "/nonexistent-dir/x.png").Ok());
}

}  // namespace
}  // namespace engine
