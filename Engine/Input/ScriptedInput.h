#pragma once
// ScriptedInput: timed input read from a text file, for the headless runner (--input FILE) and tests.
//
//   # comment; blank lines are skipped
//   0.0  joystick 1 0          on-screen joysticks held right ((0, 0) lets go); x and y in -1..1
//   2.5  key down Space        a key by its KeyCode name
//   3.0  key up Space
//   4.0  touch down 540 960    finger 0 at a pixel position; then "touch move x y", "touch up x y"
//
// Times are seconds of unscaled world time and may not decrease from one line to the next. Each frame
// the Input phase applies every line whose time has come (so a line at 0 acts in the first frame);
// the usual one-transition-per-frame rule then spreads a press and release of one time over two frames.
// A parse error names the file and the line: "walk.txt:3: unknown key 'Jump'".
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Serialization/Result.h"

namespace engine {

class ScriptedInput : public InputSource {
 public:
  enum class Action { Joystick, KeyDown, KeyUp, TouchDown, TouchMove, TouchUp };
  struct Command {
    double time = 0;
    Action action = Action::Joystick;
    KeyCode key = KeyCode::None;
    Vector2 value;  // joystick direction or touch position
    int line = 0;
  };

  // fileName is only used in error texts.
  static Result<std::shared_ptr<ScriptedInput>> Parse(std::string_view text, std::string fileName);
  static Result<std::shared_ptr<ScriptedInput>> LoadFile(const std::filesystem::path& path);

  const std::vector<Command>& commands() const { return _commands; }
  // True once every command has been applied.
  bool finished() const { return _next >= _commands.size(); }

  void Feed(InputState& state, double time) override;

 private:
  std::vector<Command> _commands;
  size_t _next = 0;
};

}  // namespace engine
