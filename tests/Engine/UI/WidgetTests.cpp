/*
 * Checks buttons, canvas groups, sliders, toggles, scroll views and filled images by sending them
 * input through UiDriver and reading back values and events. Widgets are built under the fixture's
 * canvas, and pointer positions are given relative to the screen centre, which is also the
 * canvas's origin. Listeners append to local vectors, so a test can check how often and in what
 * order events were raised as well as the final state.
 */
#include "Engine/Math/MathTestUtil.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasRenderer.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UiDriver.h"
#include "Engine/UI/UiTestSupport.h"

namespace engine {
namespace {

class WidgetTest : public UiFixture {};

// A listener that removes itself and others while the event is raised, as window code does.
struct Window {
  // Not owned: the test's vector has to outlive every click that reaches this window.
  std::vector<std::string>* log;
  void Claim() { log->push_back("claim"); }
  void Close() { log->push_back("close"); }
};

TEST_F(WidgetTest, ButtonListenersRunInTheOrderAdded) {
  Button* b = MakeButton("B", root(), {0, 0}, {100, 100});
  std::vector<std::string> log;
  Window w{&log};
  b->onClick().AddListener(&w, &Window::Claim);
  b->onClick().AddListener(&w, &Window::Close);
  // A lambda can't be named again later, so its Connection is kept for removal. A method listener
  // is removed by the same object and method pair that added it.
  Connection extra = b->onClick().AddListener([&] { log.push_back("callback"); });
  ASSERT_TRUE(UiDriver::Click(b));
  EXPECT_EQ(log, (std::vector<std::string>{"claim", "close", "callback"}));

  log.clear();
  b->onClick().RemoveListener(extra);
  b->onClick().RemoveListener(&w, &Window::Claim);
  b->onClick().AddListener([&] { log.push_back("next"); });
  UiDriver::Click(b);
  // Removal keeps the order of those left, and a new listener goes to the end.
  EXPECT_EQ(log, (std::vector<std::string>{"close", "next"}));

  log.clear();
  b->onClick().RemoveAllListeners();
  UiDriver::Click(b);
  EXPECT_TRUE(log.empty());
}

TEST_F(WidgetTest, ClickRespectsInteractableGroupsAndActivity) {
  GameObject* group = MakeRect("Group", root(), {0, 0}, {400, 400})->gameObject();
  Button* b = MakeButton("B", group->transform(), {0, 0}, {100, 100});
  EXPECT_TRUE(UiDriver::Click(b));
  b->SetInteractable(false);
  EXPECT_FALSE(UiDriver::Click(b));
  b->SetInteractable(true);
  auto* cg = group->AddComponent<CanvasGroup>();
  cg->SetInteractable(false);
  EXPECT_FALSE(b->IsInteractable());
  EXPECT_FALSE(UiDriver::Click(b));
  // The group still holds interactable = false, but a disabled group no longer blocks the widgets
  // below it.
  cg->SetEnabled(false);
  EXPECT_TRUE(UiDriver::Click(b));
  b->SetEnabled(false);
  EXPECT_FALSE(UiDriver::Click(b));
  b->SetEnabled(true);
  group->SetActive(false);
  EXPECT_FALSE(UiDriver::Click(b));
  // Only the two clicks that returned true got through: the first one and the one after the group
  // was disabled.
  EXPECT_EQ(clicks, (std::vector<std::string>{"B", "B"}));
}

TEST_F(WidgetTest, CanvasGroupAlphaMultipliesDownTheTree) {
  GameObject* outer = MakeRect("Outer", root(), {0, 0}, {400, 400})->gameObject();
  outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  GameObject* inner = MakeRect("Inner", outer->transform(), {0, 0}, {400, 400})->gameObject();
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  innerGroup->SetAlpha(0.5f);
  Image* image = MakeImage("Image", inner->transform(), {0, 0}, {10, 10});
  image->SetColor(Color(1, 1, 1, 0.8f));
  // The image's own alpha counts too: 0.5 * 0.5 * 0.8 = 0.2. Ignoring the parent groups drops one
  // factor, which gives 0.4.
  EXPECT_FLOAT_EQ(image->inheritedAlpha(), 0.2f);
  innerGroup->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(image->inheritedAlpha(), 0.4f);
  innerGroup->SetAlpha(3);
  EXPECT_FLOAT_EQ(innerGroup->alpha(), 1);
}

TEST_F(WidgetTest, SliderClampsRoundsAndReportsOnlyChanges) {
  Slider* s = MakeImage("Slider", root(), {0, 0}, {200, 20})->gameObject()->AddComponent<Slider>();
  std::vector<float> seen;
  s->onValueChanged().AddListener([&](float v) { seen.push_back(v); });
  s->SetValue(0.7f);
  s->SetValue(0.7f);
  s->SetValue(3);
  s->SetValueWithoutNotify(0.25f);
  EXPECT_FLOAT_EQ(s->value(), 0.25f);
  s->SetMaxValue(10);
  s->SetWholeNumbers(true);  // 0.25 rounds to 0: a change
  s->SetValue(6.6f);
  // The repeated 0.7 is not reported, 3 is clamped to the starting maximum of 1, and the silent
  // 0.25 is absent. Raising the maximum leaves the value alone, rounding gives 0, and 6.6 becomes
  // 7.
  EXPECT_EQ(seen, (std::vector<float>{0.7f, 1, 0, 7}));
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.7f);
}

TEST_F(WidgetTest, DraggingASliderSetsItsValueAndFill) {
  RectTransform* area = MakeImage("Slider", root(), {0, 0}, {200, 20})->rectTransform();
  Slider* s = area->gameObject()->AddComponent<Slider>();
  RectTransform* fill = MakeRect("Fill", area, {0, 0}, {0, 0});
  s->SetFillRect(fill);
  s->SetMaxValue(100);
  // The bar spans -100..100, so x = -50 is (100 - 50) / 200 = 0.25 of the range. The press alone
  // sets the value, before any drag.
  UiDriver::Press(At(-50, 0));  // a quarter of the way along
  EXPECT_FLOAT_EQ(s->value(), 25);
  UiDriver::Drag(At(60, 5));
  // Past the end the value stays at the maximum, and coming back to 60 gives 160 / 200 = 0.8
  // without a leftover offset.
  UiDriver::Drag(At(400, 5));
  EXPECT_FLOAT_EQ(s->value(), 100);
  UiDriver::Drag(At(60, 5));
  UiDriver::Release(At(60, 5));
  EXPECT_FLOAT_EQ(s->value(), 80);
  EXPECT_EQ(fill->anchorMax(), Vector2(0.8f, 1));
  s->SetDirection(Slider::Direction::RightToLeft);
  // The fill now grows from the right, so its left anchor moves. The expression 1 - 0.8f is not
  // the same float as 0.2f.
  EXPECT_EQ(fill->anchorMin(), Vector2(1 - 0.8f, 0));
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsCheckMark) {
  RectTransform* box = MakeImage("Toggle", root(), {0, 0}, {50, 50})->rectTransform();
  Toggle* t = box->gameObject()->AddComponent<Toggle>();
  Image* check = MakeImage("Check", box, {0, 0}, {30, 30});
  t->SetGraphic(check);
  std::vector<bool> seen;
  t->onValueChanged().AddListener([&](bool on) { seen.push_back(on); });
  UiDriver::Tap(At(0, 0));  // the check mark is on top and hands the click to its parent
  EXPECT_FALSE(t->isOn());
  EXPECT_FLOAT_EQ(check->canvasRenderer()->GetAlpha(), 0);
  t->SetIsOnWithoutNotify(true);
  t->SetIsOn(true);
  UiDriver::Tap(At(0, 0));
  // The toggle starts on, so the first tap reports false. The silent set raises nothing,
  // SetIsOn(true) changes nothing, and the second tap reports false again.
  EXPECT_EQ(seen, (std::vector<bool>{false, false}));
}

class ScrollTest : public WidgetTest {
 protected:
  // Builds a 200 x 600 content in a 200 x 200 view, which leaves 600 - 200 = 400 to scroll.
  // Anchors and pivot are set before the position, because the position is measured from them;
  // with both at the top left, its y is the distance scrolled down.
  void SetUp() override {
    RectTransform* view = MakeImage("View", root(), {0, 0}, {200, 200})->rectTransform();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    content = MakeRect("Content", view, {0, 0}, {200, 600});
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});  // top edge on the view's top edge
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollTest, NormalizedPositionReadsAndMovesTheContent) {
  // 1 is the top and 0 the bottom, so a value of n puts the content at (1 - n) * 400: 0.25 gives
  // 300.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_TRUE(Near(content->anchoredPosition(), {0, 400}));
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_TRUE(Near(content->anchoredPosition(), {0, 300}));
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);  // content no wider than the view
}

TEST_F(ScrollTest, DraggingMovesTheContentWithinItsBounds) {
  std::vector<Vector2> seen;
  scroll->onValueChanged().AddListener([&](Vector2 v) { seen.push_back(v); });
  UiDriver::Press(At(0, 0));
  UiDriver::Drag(At(0, 10));  // the drag begins here, at the threshold
  UiDriver::Drag(At(30, 150));
  UiDriver::Release(At(30, 150));
  // Movement counts from the point where the drag began, not from the press: 150 - 10 = 140.
  EXPECT_TRUE(Near(content->anchoredPosition(), {0, 140}));  // sideways ignored
  ASSERT_FALSE(seen.empty());
  EXPECT_NEAR(seen.back().y, 1 - 140.0f / 400.0f, 1e-5f);
  // Both swipes go further than the content can, so they end at the limits, 400 and 0.
  UiDriver::Swipe(At(0, 0), At(0, 900), 4);
  EXPECT_TRUE(Near(content->anchoredPosition(), {0, 400}));
  UiDriver::Swipe(At(0, 0), At(0, -900), 4);
  EXPECT_TRUE(Near(content->anchoredPosition(), {0, 0}));
  EXPECT_FALSE(scroll->dragging());
}

TEST_F(WidgetTest, FillAmountIsClamped) {
  Image* image = MakeImage("Bar", root(), {0, 0}, {100, 10});
  image->SetType(Image::Type::Filled);
  image->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  image->SetFillAmount(-0.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

}  // namespace
}  // namespace engine
