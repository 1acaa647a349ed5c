/*
 * Exercises OverlayRaycaster in three ways: by direct casts, through the event system, and through
 * its static mapping of a pointer to a display. The fixture puts a canvas and a raycaster on one
 * object in a 1080 x 1920 screen, so the screen centre is (540, 960). MakeImage adds targets
 * around that centre and Cast returns what a point hits. The mapping tests at the end use no
 * canvas; a table supplies the screen sizes, the point and the platform's answer.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/OverlayRaycaster.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {
namespace {

using engine::Vector2;
using engine::Vector3;

class OverlayRaycasterTest : public ::testing::Test {
 protected:
  OverlayRaycasterTest() {
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject* go = engine::CreateUIObject("Canvas");
    canvas = go->AddComponent<engine::Canvas>();
    raycaster = go->AddComponent<OverlayRaycaster>();
    engine::Canvas::ForceUpdateCanvases();
  }

  // centre is relative to the screen centre.
  engine::Image* MakeImage(const std::string& name, Vector2 centre, Vector2 size) {
    engine::GameObject* go = engine::CreateUIObject(name, canvas->transform());
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetSizeDelta(size);
    // On the 1080 x 1920 screen a centre of {50, 0} lands at screen point (590, 960).
    rect->SetAnchoredPosition(centre);
    return go->AddComponent<engine::Image>();
  }

  // Starts from an empty list on each call, so the indices of the hits count from 0.
  std::vector<engine::RaycastResult> Cast(Vector2 screenPoint) {
    engine::PointerEventData data;
    data.position = screenPoint;
    std::vector<engine::RaycastResult> results;
    raycaster->Raycast(data, results);
    return results;
  }

  static std::vector<std::string> Names(const std::vector<engine::RaycastResult>& results) {
    std::vector<std::string> out;
    for (const auto& r : results) out.push_back(r.gameObject->name());
    return out;
  }

  engine::World world{5};
  engine::Canvas* canvas = nullptr;
  OverlayRaycaster* raycaster = nullptr;
};

TEST_F(OverlayRaycasterTest, OverlappingImagesComeTopmostFirst) {
  MakeImage("Under", {0, 0}, {300, 300});
  MakeImage("Over", {50, 0}, {300, 300});
  MakeImage("Elsewhere", {400, 700}, {50, 50});
  // Under spans x 390 to 690 and Over 440 to 740, so x = 560 lies in both. Elsewhere is centred on
  // (940, 1660), far from the point.
  const auto results = Cast({560, 960});
  ASSERT_EQ(Names(results), (std::vector<std::string>{"Over", "Under"}));
  EXPECT_GT(results[0].depth, results[1].depth);
  EXPECT_EQ(results[0].index, 0);
  EXPECT_EQ(results[1].index, 1);
  EXPECT_EQ(results[0].distance, 0.0f);
  EXPECT_EQ(results[0].module.Get(), raycaster);
  EXPECT_EQ(results[0].screenPosition, (Vector2{560, 960}));
  EXPECT_EQ(results[0].worldNormal, -results[0].gameObject->transform()->forward());
}

TEST_F(OverlayRaycasterTest, IndexCountsOnFromTheResultsAlreadyThere) {
  MakeImage("Only", {0, 0}, {300, 300});
  engine::PointerEventData data;
  data.position = {540, 960};
  // Two default entries stand in for hits of earlier raycasters. The new hit is appended behind
  // them and gets index 2, not 0.
  std::vector<engine::RaycastResult> results(2);
  raycaster->Raycast(data, results);
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[2].index, 2);
}

TEST_F(OverlayRaycasterTest, GraphicsThatDoNotQualifyAreSkipped) {
  MakeImage("Decor", {0, 0}, {300, 300})->SetRaycastTarget(false);
  engine::Image* padded = MakeImage("Padded", {0, 0}, {300, 300});
  // The image spans x 390 to 690, and the padding leaves 390 to 590 able to be hit. So x = 540
  // hits, while 660 misses although it is still inside the rect.
  padded->SetRaycastPadding({0, 0, 100, 0});  // its right 100 pixels do not count
  MakeImage("Hidden", {0, 0}, {300, 300})->gameObject()->SetActive(false);
  EXPECT_EQ(Names(Cast({540, 960})), (std::vector<std::string>{"Padded"}));
  EXPECT_TRUE(Cast({540 + 120, 960}).empty());
}

TEST_F(OverlayRaycasterTest, NoHitsWithoutAnEnabledCanvasOrOffTheScreen) {
  EXPECT_TRUE(Cast({540, 960}).empty()) << "no graphics";
  // Centred on the screen, this spans x -1460 to 2540 and y -1040 to 2960. The points cast below
  // at -1 and 1921 lie inside the image, so only the screen bounds can reject them.
  MakeImage("Full", {0, 0}, {4000, 4000});
  EXPECT_EQ(Cast({540, 960}).size(), 1u);
  EXPECT_EQ(Cast({1080, 1920}).size(), 1u) << "the far edge is still on the screen";
  EXPECT_TRUE(Cast({-1, 960}).empty());
  EXPECT_TRUE(Cast({540, 1921}).empty());
  canvas->SetEnabled(false);
  EXPECT_TRUE(Cast({540, 960}).empty());

  // This object has no canvas, so the raycaster finds none and the cast must leave the list empty.
  engine::GameObject* bare = engine::CreateUIObject("Bare");
  auto* lonely = bare->AddComponent<OverlayRaycaster>();
  std::vector<engine::RaycastResult> results;
  engine::PointerEventData data;
  data.position = {540, 960};
  lonely->Raycast(data, results);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(lonely->canvas(), nullptr);
}

TEST_F(OverlayRaycasterTest, PrioritiesFollowAnOverlayCanvas) {
  canvas->SetSortingOrder(4);
  EXPECT_EQ(raycaster->sortOrderPriority(), 4);
  EXPECT_EQ(raycaster->renderOrderPriority(), canvas->renderOrder());
  // Outside overlay mode both priorities drop to the lowest int, even though the sorting order of
  // 4 is still set.
  canvas->SetRenderMode(engine::RenderMode::WorldSpace);
  EXPECT_EQ(raycaster->sortOrderPriority(), INT_MIN);
  EXPECT_EQ(raycaster->renderOrderPriority(), INT_MIN);
  EXPECT_EQ(raycaster->eventCamera(), nullptr);
}

TEST_F(OverlayRaycasterTest, EventSystemUsesItAsARaycaster) {
  // Both images cover the same rect, so only their order decides: the one created last lies on
  // top.
  MakeImage("Under", {0, 0}, {300, 300});
  MakeImage("Over", {0, 0}, {300, 300});
  engine::GameObject* hit = engine::EventSystem::current().HitAt({540, 960});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), "Over");
}

TEST_F(OverlayRaycasterTest, PointersOnAnotherDisplayDoNotHit) {
  MakeImage("Full", {0, 0}, {4000, 4000});
  // The z of the answer is the display index. The canvas is on display 0, so an answer of 1
  // rejects the point although x and y are unchanged.
  raycaster->SetRelativeMouseLookup([](Vector3 p) { return Vector3{p.x, p.y, 1}; });
  EXPECT_TRUE(Cast({540, 960}).empty());
  raycaster->SetRelativeMouseLookup([](Vector3 p) { return Vector3{p.x, p.y, 0}; });
  EXPECT_EQ(Cast({540, 960}).size(), 1u);
  raycaster->SetRelativeMouseLookup(nullptr);
  EXPECT_EQ(Cast({540, 960}).size(), 1u) << "no display knowledge: the pointer is taken as it is";
}

TEST_F(OverlayRaycasterTest, CanvasOnASecondDisplayUsesThatDisplaysSize) {
  engine::Screen::SetResolution(720, 1280);  // the phone renders below its native 1080 x 1920
  engine::Screen::SetDisplayCount(2);        // display 1 renders at the native size
  canvas->SetTargetDisplay(1);
  // The target display changed after the constructor's update, so the canvas is updated again
  // before the image is added and cast at.
  engine::Canvas::ForceUpdateCanvases();
  MakeImage("Full", {0, 0}, {4000, 4000});
  Vector3 answer;
  // The lambda holds answer by reference, so each assignment below changes what the next cast is
  // told.
  raycaster->SetRelativeMouseLookup([&](Vector3) { return answer; });
  answer = {1000, 300, 1};
  const auto results = Cast({-10, 10});  // left of the main picture: asked where it is
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].screenPosition, (Vector2{1000, 300})) << "the display's own coordinates";
  EXPECT_EQ(results[0].displayIndex, 1);
  // The image reaches past x = 1100, so the miss comes from the display's width. The earlier x =
  // 1000 passed although it exceeds the 720 pixels of the main picture, which shows that the
  // canvas's own display sets the limit.
  answer = {1100, 300, 1};
  EXPECT_TRUE(Cast({-10, 10}).empty()) << "beyond the 1080 pixels of display 1";
  EXPECT_TRUE(Cast({10, 10}).empty()) << "a point inside the main picture is on display 0";
}

// One row of the mapping table. The render and native sizes together decide how wide the bars
// around the picture are, and the z of the expected result is the display index.
struct MappingCase {
  const char* name;
  int renderW, renderH, nativeW, nativeH;
  bool fullScreen;
  Vector2 point;
  Vector3 lookupAnswer;  // what the platform says for any point
  Vector3 expected;
  Vector2 expectedAsked;  // where the lookup was asked; (-1, -1) when not asked
};

class RelativeMouseAtScaledTest : public ::testing::TestWithParam<MappingCase> {};

// Take a 1920 x 1080 picture on a 3440 x 1440 display. Point (2000, 500) is past the picture but
// within the 330 pixel bar, which ends at 2250, so it stays on display 0 and nothing is asked.
// Point (2400, 540) is past the bar: the lookup is asked at (2730 * 3440 / 2580, 540 * 1440 /
// 1080) = (3640, 720). An answer with z = 1 is returned whole, while z = 0 gives back the original
// point.
TEST_P(RelativeMouseAtScaledTest, MapsToTheDisplay) {
  const MappingCase& c = GetParam();
  engine::World world;
  engine::Screen::SetResolution(c.renderW, c.renderH, c.fullScreen);
  engine::Screen::SetNativeResolution(c.nativeW, c.nativeH);
  // Stays at (-1, -1) if the lookup never runs, which is how a row states that no question was
  // expected.
  Vector2 asked{-1, -1};
  const Vector3 result = OverlayRaycaster::RelativeMouseAtScaled(c.point, [&](Vector3 p) {
    asked = {p.x, p.y};
    return c.lookupAnswer;
  });
  EXPECT_NEAR(result.x, c.expected.x, 1e-3f);
  EXPECT_NEAR(result.y, c.expected.y, 1e-3f);
  // Compared exactly because z is a display index; x and y come from scaling and get a tolerance.
  EXPECT_EQ(result.z, c.expected.z);
  EXPECT_NEAR(asked.x, c.expectedAsked.x, 1e-3f);
  EXPECT_NEAR(asked.y, c.expectedAsked.y, 1e-3f);
}

// 1920 x 1080 full screen on a 3440 x 1440 display: bars of 330 pixels left and right, the picture
// 2580 wide; native x = (x + 330) * 3440 / 2580, native y = y * 1440 / 1080.
INSTANTIATE_TEST_SUITE_P(
    Setups, RelativeMouseAtScaledTest,
    ::testing::Values(
        MappingCase{"NativeSizeAsksDirectly", 1080, 1920, 1080, 1920, true, {5, 6}, {5, 6, 2}, {5, 6, 2}, {5, 6}},
        MappingCase{"NativeSizeUnknownDisplay", 1080, 1920, 1080, 1920, true, {5, 6}, {0, 0, 0}, {0, 0, 0}, {5, 6}},
        MappingCase{"InsideTheLetterBox", 1920, 1080, 3440, 1440, true, {2000, 500}, {1, 1, 1}, {2000, 500, 0}, {-1, -1}},
        MappingCase{"PastTheLetterBoxOnAnotherDisplay", 1920, 1080, 3440, 1440, true, {2400, 540}, {7, 8, 1}, {7, 8, 1},
                    {3640, 720}},
        MappingCase{"PastTheLetterBoxOnTheMainDisplay", 1920, 1080, 3440, 1440, true, {2400, 540}, {7, 8, 0},
                    {2400, 540, 0}, {3640, 720}},
        MappingCase{"PastTheBarsAboveAndBelow", 1000, 1000, 1000, 2000, true, {100, 1600}, {3, 4, 1}, {3, 4, 1},
                    {100, 2100}},
        MappingCase{"WindowedOutsideTheWindow", 1000, 1000, 2000, 1000, false, {-10, 500}, {3, 4, 1}, {3, 4, 1},
                    {490, 500}},
        MappingCase{"WindowedInsideTheWindow", 1000, 1000, 2000, 1000, false, {10, 500}, {3, 4, 1}, {10, 500, 0},
                    {-1, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
