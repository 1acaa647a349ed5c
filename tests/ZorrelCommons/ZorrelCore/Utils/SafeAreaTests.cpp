/*
 * Checks that SafeArea pulls the anchors of its RectTransform inside the screen's safe area, once,
 * as it is added. The screen and the anchors therefore have to be set before AddComponent, and the
 * results can be read straight after it.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Core.h"
#include "Engine/Math/Rect.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/SafeArea.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {
namespace {

using engine::Vector2;

// The safe rect is x, y, width, height in pixels of a 1000 x 2000 screen. {0, 100, 1000, 1800}
// covers y 100 to 1900, so anchors 0 and 1 become 100 / 2000 = 0.05 and 1900 / 2000 = 0.95.
// Anchors already within those limits keep their values.
struct SafeAreaCase {
  const char* name;
  engine::Rect safe;
  Vector2 anchorMin, anchorMax;
  Vector2 expectedMin, expectedMax;
};

class SafeAreaTest : public ::testing::TestWithParam<SafeAreaCase> {};

TEST_P(SafeAreaTest, AnchorsNarrowToTheSafeArea) {
  const SafeAreaCase& c = GetParam();
  engine::World world;
  engine::Screen::SetResolution(1000, 2000);
  engine::Screen::SetSafeArea(c.safe);
  engine::GameObject* panel = engine::CreateUIObject("panel");
  auto* rect = static_cast<engine::RectTransform*>(panel->transform());
  rect->SetAnchors(c.anchorMin, c.anchorMax);
  panel->AddComponent<SafeArea>();
  EXPECT_NEAR(rect->anchorMin().x, c.expectedMin.x, 1e-6f);
  EXPECT_NEAR(rect->anchorMin().y, c.expectedMin.y, 1e-6f);
  EXPECT_NEAR(rect->anchorMax().x, c.expectedMax.x, 1e-6f);
  EXPECT_NEAR(rect->anchorMax().y, c.expectedMax.y, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, SafeAreaTest,
    ::testing::Values(
        SafeAreaCase{"NotchTopAndBottom", {0, 100, 1000, 1800}, {0, 0}, {1, 1}, {0, 0.05f}, {1, 0.95f}},
        SafeAreaCase{"AnchorsAlreadyInside", {0, 100, 1000, 1800}, {0.2f, 0.5f}, {0.8f, 0.6f}, {0.2f, 0.5f}, {0.8f, 0.6f}},
        SafeAreaCase{"SideInsets", {50, 0, 900, 2000}, {0, 0}, {1, 1}, {0.05f, 0}, {0.95f, 1}},
        SafeAreaCase{"WholeScreen", {0, 0, 1000, 2000}, {0, 0}, {1, 1}, {0, 0}, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SafeAreaLaterTest, RunsOnceOnly) {
  engine::World world;
  engine::Screen::SetResolution(1000, 2000);
  engine::Screen::SetSafeArea({0, 100, 1000, 1800});
  engine::GameObject* panel = engine::CreateUIObject("panel");
  auto* rect = static_cast<engine::RectTransform*>(panel->transform());
  rect->SetAnchors({0, 0}, {1, 1});
  panel->AddComponent<SafeArea>();
  // Applied again, this area would move the lower anchor to 400 / 2000 = 0.2, so 0.05 after the
  // tick shows that the first result stands.
  engine::Screen::SetSafeArea({0, 400, 1000, 1200});
  world.Tick(0.016f);
  EXPECT_NEAR(rect->anchorMin().y, 0.05f, 1e-6f);
}

TEST(SafeAreaLaterTest, PlainTransformIsLeftAloneWithAWarning) {
  engine::World world;
  engine::LogCapture log;
  // GameObject::Create gives a plain Transform, which has no anchors to narrow.
  engine::GameObject::Create("plain")->AddComponent<SafeArea>();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "SafeArea needs a RectTransform on its object"));
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
