/*
 * Tests input scripts from text to effect: parsing lines of time and command, reporting errors
 * with file and line, loading from disk, and playing a script into the input state as the world
 * ticks. Parsing yields either a script or an error text, so the result is tested before its value
 * or error is used. A parsed script is then added to the input state as a source, which applies
 * its commands once their time has come.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/Core.h"
#include "Engine/Input/ScriptedInput.h"

namespace engine {
namespace {

// The text mixes comments, a blank line, repeated spaces, a Windows line ending and a number with
// a plus sign. Two commands may share one time, as both do at 0.5.
TEST(ScriptedInputTest, ParsesEveryKindOfLine) {
  auto script = ScriptedInput::Parse(
      "# walk right, tap, stop\n"
      "0 joystick 1 0\n"
      "\n"
      "0.5  key down   Space   # jump\r\n"
      "0.5 key up Space\n"
      "1 touch down 540 960\n"
      "1.25 touch move 600.5 +900\n"
      "1.5 touch up 600 900\n"
      "2 joystick -0.5 0.25\n",
      "walk.txt");
  ASSERT_TRUE(script) << script.Error();
  const auto& c = script.Value()->commands();
  // Stops the test on a wrong count, since the checks below index up to c[6].
  ASSERT_EQ(c.size(), 7u);
  using A = ScriptedInput::Action;
  EXPECT_EQ(c[0].action, A::Joystick);
  EXPECT_EQ(c[0].value, Vector2(1, 0));
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[1].action, A::KeyDown);
  EXPECT_EQ(c[1].key, KeyCode::Space);
  EXPECT_EQ(c[1].line, 4);
  EXPECT_EQ(c[2].action, A::KeyUp);
  EXPECT_EQ(c[4].action, A::TouchMove);
  EXPECT_EQ(c[4].value, Vector2(600.5f, 900));
  EXPECT_DOUBLE_EQ(c[4].time, 1.25);
  EXPECT_EQ(c[6].value, Vector2(-0.5f, 0.25f));
}

TEST(ScriptedInputTest, ABadLineNamesTheFileAndTheLine) {
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"soon joystick 1 0", "bad time 'soon'"},
      {"-1 joystick 1 0", "time -1 is negative"},
      {"1", "expected a command after the time (joystick, key or touch)"},
      {"1 jump", "unknown command 'jump' (expected joystick, key or touch)"},
      {"1 joystick 1", "expected 'joystick <x> <y>'"},
      {"1 joystick 1 x", "bad number 'x'"},
      {"1 joystick 2 0", "joystick x and y must lie within -1..1"},
      {"1 joystick 1 0 0", "unexpected '0' at the end of the line"},
      {"1 key press Space", "expected 'key down|up <Name>'"},
      {"1 key down Jump", "unknown key 'Jump'"},
      {"1 key down None", "unknown key 'None'"},
      {"1 touch tap 1 2", "expected 'touch down|move|up <x> <y>'"},
      {"1 touch down 1", "expected 'touch down|move|up <x> <y>'"},
      {"0.5 key up A", "time 0.5 is earlier than the line before (1)"},
  };
  for (const Case& c : cases) {
    // The tested line is always the third, after a header and a command at time 1. The last row is
    // refused for that reason, as 0.5 comes before 1, whereas -1 is reported as negative before
    // the order matters.
    auto script = ScriptedInput::Parse(std::string("# header\n1 joystick 0 0\n") + c.line + "\n", "walk.txt");
    ASSERT_FALSE(script) << c.line;
    EXPECT_EQ(script.Error(), std::string("walk.txt:3: ") + c.error);
  }
}

TEST(ScriptedInputTest, LoadFileNamesAFileThatIsMissing) {
  auto missing = ScriptedInput::LoadFile("/nonexistent/input.txt");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.Error(), "/nonexistent/input.txt: cannot open the input script");

  const auto path = std::filesystem::temp_directory_path() / "scripted_input_test.txt";
  // The temporary stream is closed at the end of this statement, so the text is on disk before it
  // is loaded.
  std::ofstream(path) << "0 key down A\n0 bogus\n";
  auto bad = ScriptedInput::LoadFile(path);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.Error(), path.string() + ":2: unknown command 'bogus' (expected joystick, key or touch)");
  std::filesystem::remove(path);

  // A folder gets its own message instead of the one for a file that cannot be opened.
  const auto folder = std::filesystem::temp_directory_path();
  EXPECT_EQ(ScriptedInput::LoadFile(folder).Error(), folder.string() + ": is a folder, not an input script");
}

TEST(ScriptedInputTest, LinesApplyInTheFrameTheirTimeComes) {
  World world;
  InputState& input = world.Service<InputState>();
  auto script = ScriptedInput::Parse("0 key down D\n0.05 key up D\n0.05 joystick 0 1\n0.1 touch down 5 5\n", "s").Value();
  // The test keeps its own handle to the script so that it can ask later whether it has finished.
  input.AddSource(script);
  std::vector<Vector2> joystick;
  input.onScriptedJoystick().Subscribe([&](Vector2 v) { joystick.push_back(v); });

  world.Tick(0.02f);  // t = 0.02
  EXPECT_TRUE(input.GetKeyDown(KeyCode::D));
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1);
  world.Tick(0.02f);  // 0.04
  EXPECT_TRUE(input.GetKey(KeyCode::D));
  // The lines at 0.05 are not due at 0.04, so D is still held and no direction has arrived.
  EXPECT_TRUE(joystick.empty());
  world.Tick(0.02f);  // 0.06
  EXPECT_TRUE(input.GetKeyUp(KeyCode::D));
  // Both lines at 0.05 apply in this one tick, and the subscriber is called once.
  EXPECT_EQ(joystick, (std::vector<Vector2>{{0, 1}}));
  EXPECT_EQ(input.scriptedJoystick(), Vector2(0, 1));
  // The touch at 0.1 is still to come.
  EXPECT_FALSE(script->finished());
  Time::SetTimeScale(0);  // scripted input runs on unscaled time
  world.Tick(0.05f);      // 0.11
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].position, Vector2(5, 5));
  EXPECT_TRUE(script->finished());
}

}  // namespace
}  // namespace engine
