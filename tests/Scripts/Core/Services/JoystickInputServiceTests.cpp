/*
 * Runs JoystickInputService against a real Joystick component and checks the axis it reports and
 * whether the stick is shown while blockers switch input off and on. A direction arrives either
 * from a text script, added as a source to the world's InputState and applied as the world ticks,
 * or straight through SetDirection. Input counts as enabled when no blocker holds it, and the
 * stick's active state has to follow that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Core/Errors.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Input/ScriptedInput.h"
#include "Scripts/Core/Services/InputService/JoystickInputService.h"

namespace Scripts::Core::Services::InputService {
namespace {

using engine::Vector2;
using Interfaces::InputBlocker;

class JoystickInputServiceTest : public ::testing::Test {
 protected:
  JoystickInputServiceTest() {
    joystick = engine::GameObject::Create("Joystick")->AddComponent<engine::Joystick>();
    // The service takes the joystick by reference, so the component has to be created first.
    service = std::make_unique<JoystickInputService>(*joystick);
  }
  // A failed ASSERT leaves just this helper: the test is marked as failed, but its body carries on
  // without the scripted source.
  void Script(const char* text) {
    auto script = engine::ScriptedInput::Parse(text, "walk.txt");
    ASSERT_TRUE(script.Ok()) << script.Error();
    world.Service<engine::InputState>().AddSource(script.Value());
  }
  bool JoystickShown() const { return joystick->gameObject()->activeSelf(); }

  // Destruction runs in reverse order of declaration, so the service goes away before the world
  // that holds its joystick.
  engine::World world;
  engine::Joystick* joystick = nullptr;
  std::unique_ptr<JoystickInputService> service;
};

TEST_F(JoystickInputServiceTest, AxisFollowsTheScriptedJoystick) {
  Script(
      "0    joystick 0.6 -0.8\n"
      "0.5  joystick -1 0\n"
      "1.0  joystick 0 0\n");
  // No tick has run yet, so even the line due at time 0 has not been applied.
  EXPECT_EQ(service->GetAxis(), Vector2::zero) << "untouched";
  // Frame k applies the lines due by (k + 1) * 0.25 s.
  const std::vector<Vector2> expected{{0.6f, -0.8f}, {-1, 0}, {-1, 0}, {0, 0}, {0, 0}};
  // Frame 1 ends at 0.5 s and picks up the second line; frame 2 ends at 0.75 s with nothing new
  // due, so the axis keeps (-1, 0); frame 3 reaches 1.0 s and returns to zero.
  for (size_t frame = 0; frame < expected.size(); ++frame) {
    world.Tick(0.25f);
    EXPECT_NEAR(service->GetAxis().x, expected[frame].x, 1e-6f) << "frame " << frame;
    EXPECT_NEAR(service->GetAxis().y, expected[frame].y, 1e-6f) << "frame " << frame;
  }
}

TEST_F(JoystickInputServiceTest, DisablingWhileHeldStopsAtOnceAndEnablingDoesNotResume) {
  // The script has no line that lets the stick go, so the zero axis at the end comes from the
  // disabling and not from the input.
  Script("0 joystick 1 0\n");
  world.Tick(0.25f);
  ASSERT_EQ(service->GetAxis(), Vector2(1, 0));

  service->DisableInput(InputBlocker::UpgradeShop);
  EXPECT_EQ(service->GetAxis(), Vector2::zero);
  EXPECT_FALSE(JoystickShown());
  world.Tick(0.25f);

  service->EnableInput(InputBlocker::UpgradeShop);
  EXPECT_TRUE(JoystickShown());
  world.Tick(0.25f);
  EXPECT_EQ(service->GetAxis(), Vector2::zero);
}

TEST_F(JoystickInputServiceTest, DirectionLeftWhileHiddenIsClearedWhenShownAgain) {
  service->DisableInput(InputBlocker::MessageWindow);
  joystick->SetDirection({0, 1});  // a direction that reached the hidden stick
  service->EnableInput(InputBlocker::MessageWindow);
  EXPECT_EQ(service->GetAxis(), Vector2::zero);
  EXPECT_TRUE(JoystickShown());

  // Clearing belongs to the change from off to on. Input is already on here, so another enable
  // must leave the live direction alone.
  joystick->SetDirection({0, 1});
  service->EnableInput(InputBlocker::MessageWindow);  // already on: only makes sure it is on
  EXPECT_EQ(service->GetAxis(), Vector2(0, 1));
}

TEST_F(JoystickInputServiceTest, EachBlockerHoldsInputOffUntilItEnds) {
  struct Step {
    bool disable;
    InputBlocker blocker;
    // The state expected after the step, with the blockers of earlier steps still counted.
    bool inputOn;
  };
  // Rows build on each other, so their order matters. After step 2 TemporaryUpgrades still blocks;
  // step 4 ends it, but CameraDemonstration, added in step 3, keeps input off until step 6.
  // UpgradeShop is then disabled twice and released by a single enable.
  const std::vector<Step> steps{
      {true, InputBlocker::MessageWindow, false},
      {true, InputBlocker::TemporaryUpgrades, false},
      {false, InputBlocker::MessageWindow, false},       // the choice is still up
      {true, InputBlocker::CameraDemonstration, false},
      {false, InputBlocker::TemporaryUpgrades, false},   // the show is still running
      {false, InputBlocker::StoragePopup, false},        // was never up: changes nothing
      {false, InputBlocker::CameraDemonstration, true},
      {true, InputBlocker::UpgradeShop, false},
      {true, InputBlocker::UpgradeShop, false},
      {false, InputBlocker::UpgradeShop, true},          // one switch per blocker, not a count
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    if (s.disable) service->DisableInput(s.blocker);
    else service->EnableInput(s.blocker);
    EXPECT_EQ(service->IsInputEnabled(), s.inputOn) << "step " << i;
    EXPECT_EQ(JoystickShown(), s.inputOn) << "step " << i;
    // This looks at the step's own blocker: it is held right after a disable and free right after
    // an enable, even while another one keeps input off.
    EXPECT_EQ(service->IsBlocked(s.blocker), s.disable) << "step " << i;
  }
}

TEST_F(JoystickInputServiceTest, UnexpectedBlockerRaisesTheNamedError) {
  for (int value : {-1, 5}) {
    SCOPED_TRACE(value);
    const auto blocker = static_cast<InputBlocker>(value);
    EXPECT_THROW(service->DisableInput(blocker), engine::ArgumentOutOfRangeException);
    try {
      service->EnableInput(blocker);
      ADD_FAILURE() << "no error";
    } catch (const engine::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "blocker");
    }
  }
  // The rejected values must leave no blocker behind, or input would stay off with no valid way to
  // release it.
  EXPECT_TRUE(service->IsInputEnabled());
  EXPECT_TRUE(JoystickShown());
}

TEST_F(JoystickInputServiceTest, GoneJoystickReadsNoInput) {
  // A direction is set first, so the zero axis below cannot simply come from a stick that was
  // never moved.
  joystick->SetDirection({1, 0});
  engine::Object::DestroyImmediate(joystick->gameObject());
  EXPECT_EQ(service->GetAxis(), Vector2::zero);
  // Blocking and releasing must both get through with no stick left to hide or show.
  service->DisableInput(InputBlocker::MessageWindow);
  service->EnableInput(InputBlocker::MessageWindow);
  EXPECT_TRUE(service->IsInputEnabled());
}

}  // namespace
}  // namespace Scripts::Core::Services::InputService
