/*
 * Tests an on-screen stick by pressing and dragging at screen points, then reading the direction
 * it reports and where its handle and base ended up. The direction is the finger's offset from the
 * base centre divided by the radius of 100, then shaped by dead zone, axis options and snapping
 * and limited to length 1. Besides pointer events the stick takes scripted directions from the
 * input state, which arrive with a world tick.
 */
#include "Engine/Input/Input.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Math/MathTestUtil.h"
#include "Engine/UI/UiDriver.h"
#include "Engine/UI/UiTestSupport.h"

namespace engine {
namespace {

// A full-screen touch area with a 200 x 200 base (radius 100) centred 300 px below the screen centre.
class JoystickTest : public UiFixture {
 protected:
  JoystickTest() {
    Image* area = MakeImage("Area", root(), {0, 0}, {0, 0});
    // Stretches the area over its whole parent, so a press far from the base still reaches the
    // stick.
    area->rectTransform()->SetAnchors({0, 0}, {1, 1});
    // Transparent, yet it still takes presses, which the floating and dynamic types rely on.
    area->SetColor(Color::clear);
    stick = area->gameObject()->AddComponent<Joystick>();
    background = MakeImage("Background", area->transform(), {0, -300}, {200, 200})->rectTransform();
    handle = MakeImage("Handle", background, {0, 0}, {50, 50})->rectTransform();
    stick->SetBackground(background);
    stick->SetHandle(handle);
  }
  void Frame() { world.Tick(0.016f); }
  // Turns an offset from the base centre into a screen point, matching the base placed 300 below
  // the centre. It holds for an unscaled canvas and a base that has not moved.
  static Vector2 Base(float x, float y) { return At(x, y - 300); }

  Joystick* stick = nullptr;
  RectTransform* background = nullptr;
  RectTransform* handle = nullptr;
};

TEST_F(JoystickTest, ADragGivesTheDirectionAndTheReleaseResetsIt) {
  Frame();
  EXPECT_EQ(stick->Direction(), Vector2::zero);
  UiDriver::Press(Base(0, 0));
  EXPECT_EQ(stick->Direction(), Vector2::zero);
  UiDriver::Drag(Base(50, 0));
  // 50 of a radius of 100 gives 0.5.
  EXPECT_TRUE(Near(stick->Direction(), {0.5f, 0}));
  EXPECT_TRUE(Near(handle->anchoredPosition(), {50, 0}));
  UiDriver::Drag(Base(0, 250));  // past the rim: the direction is capped at length 1
  EXPECT_TRUE(Near(stick->Direction(), {0, 1}));
  EXPECT_FLOAT_EQ(stick->Vertical(), 1);
  // Limits how far the handle travels, not the direction: at full tilt the handle stops 50 from
  // the centre while the direction keeps length 1.
  stick->SetHandleRange(0.5f);
  UiDriver::Drag(Base(-300, -300));
  EXPECT_TRUE(Near(stick->Direction(), Vector2(-1, -1).normalized()));
  EXPECT_TRUE(Near(handle->anchoredPosition(), Vector2(-1, -1).normalized() * 50));
  UiDriver::Release(Base(-300, -300));
  EXPECT_EQ(stick->Direction(), Vector2::zero);
  EXPECT_EQ(handle->anchoredPosition(), Vector2::zero);
  EXPECT_TRUE(background->gameObject()->activeSelf());  // a fixed base stays
}

// The dead zone cuts off without rescaling: a drag of (10, 10) has length 0.14, below 0.2, and
// reads zero, while (30, 0) still reads 0.3. Snapping turns an axis into -1, 0 or 1 by the angle
// of the drag, so (-90, 20), about 12.5 degrees off horizontal, loses its y.
TEST_F(JoystickTest, TheDeadZoneAndAxisOptionsShapeTheDirection) {
  struct Case {
    float deadZone;
    Joystick::AxisOptions axes;
    bool snap;
    Vector2 drag;
    Vector2 expected;
  };
  using A = Joystick::AxisOptions;
  const Case cases[] = {
      {0.2f, A::Both, false, {10, 10}, {0, 0}},
      {0.2f, A::Both, false, {30, 0}, {0.3f, 0}},
      {0, A::Horizontal, false, {40, 90}, {0.4f, 0}},
      {0, A::Vertical, false, {40, -90}, {0, -0.9f}},
      {0, A::Both, true, {40, 90}, {1, 1}},   // 24 degrees off vertical: both axes snap
      {0, A::Both, true, {10, 90}, {0, 1}},   // within 22.5 degrees of vertical: x snaps to 0
      {0, A::Both, true, {-90, 20}, {-1, 0}},
  };
  for (const Case& c : cases) {
    stick->SetDeadZone(c.deadZone);
    stick->SetAxisOptions(c.axes);
    stick->SetSnapX(c.snap);
    stick->SetSnapY(c.snap);
    UiDriver::Press(Base(0, 0));
    UiDriver::Drag(Base(c.drag.x, c.drag.y));
    EXPECT_TRUE(Near(stick->Direction(), c.expected)) << c.drag.x << ", " << c.drag.y;
    // Ends the drag so that the next row starts with a new press under its own settings.
    UiDriver::Release();
  }
}

TEST_F(JoystickTest, AFloatingBaseAppearsUnderTheFingerAndHidesOnRelease) {
  stick->SetJoystickType(Joystick::Type::Floating);
  Frame();
  EXPECT_FALSE(background->gameObject()->activeSelf());
  UiDriver::Press(At(200, 400));
  EXPECT_TRUE(background->gameObject()->activeSelf());
  // The screen centre is (540, 960), so the press lands at (740, 1360) and the base centres itself
  // there.
  EXPECT_TRUE(Near(background->position(), Vector3(740, 1360, 0)));
  UiDriver::Drag(At(200, 330));
  // 70 below the press point, over a radius of 100.
  EXPECT_TRUE(Near(stick->Direction(), {0, -0.7f}));
  UiDriver::Release(At(200, 330));
  EXPECT_FALSE(background->gameObject()->activeSelf());
  EXPECT_EQ(stick->Direction(), Vector2::zero);
}

TEST_F(JoystickTest, ADynamicBaseFollowsAFingerDraggedPastTheThreshold) {
  stick->SetJoystickType(Joystick::Type::Dynamic);
  Frame();
  UiDriver::Press(At(0, 0));
  UiDriver::Drag(At(150, 0));  // 1.5 radii out: the base moves 0.5 radius after the finger
  // The finger is 150 out and the radius is 100, so the base moves by the excess of 50, from 540
  // to 590.
  EXPECT_TRUE(Near(background->position(), Vector3(590, 960, 0)));
  EXPECT_TRUE(Near(stick->Direction(), {1, 0}));
  UiDriver::Drag(At(120, 0));
  // The base stays where it was dragged to: 120 - 50 = 70, which gives 0.7.
  EXPECT_TRUE(Near(stick->Direction(), {0.7f, 0}));
}

TEST_F(JoystickTest, CanvasScaleIsTakenIntoAccount) {
  canvas->SetScaleFactor(2);
  Frame();
  // The centre is looked up here because the scale factor changes where the base lies on the
  // screen.
  UiDriver::Press(UiDriver::ScreenCenterOf(background));
  UiDriver::Drag(UiDriver::ScreenCenterOf(background) + Vector2(100, 0));  // 50 canvas units
  EXPECT_TRUE(Near(stick->Direction(), {0.5f, 0}));
}

TEST_F(JoystickTest, PointerUpWithoutEventDataReleasesIt) {
  UiDriver::Press(Base(0, 0));
  UiDriver::Drag(Base(0, 80));
  ASSERT_TRUE(Near(stick->Direction(), {0, 0.8f}));
  // How the game switches input off: the object goes, then the stick is let go.
  stick->gameObject()->SetActive(false);
  // Null event data must be accepted, and the reset must work on an inactive object too.
  stick->OnPointerUp(nullptr);
  EXPECT_EQ(stick->Direction(), Vector2::zero);
  // Switching the object on again must not bring back the direction from before.
  stick->gameObject()->SetActive(true);
  EXPECT_EQ(stick->Direction(), Vector2::zero);
}

TEST_F(JoystickTest, ScriptedDirectionsHoldTheStickUntilTheNextOne) {
  InputState& input = Input::state();
  input.SetScriptedJoystick({3, 4});
  Frame();
  // (3, 4) has length 5 and is brought to length 1, giving (0.6, 0.8).
  EXPECT_TRUE(Near(stick->Direction(), {0.6f, 0.8f}));
  EXPECT_TRUE(Near(handle->anchoredPosition(), {60, 80}));
  // No new direction came in, so the last one is held.
  Frame();
  EXPECT_TRUE(Near(stick->Direction(), {0.6f, 0.8f}));

  stick->gameObject()->SetActive(false);
  stick->OnPointerUp(nullptr);
  input.SetScriptedJoystick({1, 0});  // missed while switched off
  Frame();
  stick->gameObject()->SetActive(true);
  // The stick does not catch up on a direction sent while it was inactive. It waits for the next
  // one.
  EXPECT_EQ(stick->Direction(), Vector2::zero);

  input.SetScriptedJoystick({-1, 0});
  Frame();
  EXPECT_TRUE(Near(stick->Direction(), {-1, 0}));
  input.SetScriptedJoystick({0, 0});
  Frame();
  EXPECT_EQ(stick->Direction(), Vector2::zero);
  // Set directly, this takes effect without a frame in between.
  stick->SetDirection({0, 0.5f});
  EXPECT_TRUE(Near(stick->Direction(), {0, 0.5f}));
}

}  // namespace
}  // namespace engine
