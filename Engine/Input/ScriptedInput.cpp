/*
 * Turns script text into a list of timed commands and replays that list into an InputState.
 * Loading reads the whole file and hands it to the parser, which splits each line into words and
 * stops at the first error, so a caller gets a complete script or none. Feeding walks the list
 * with a cursor that only moves forward, which works because parsing has refused times that go
 * backwards.
 */
#include "Engine/Input/ScriptedInput.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "Engine/Core/Format.h"

namespace engine {
namespace {

// The views point into the caller's text and must not outlive it. Counting '\r' as a blank lets
// files with CRLF line ends parse the same way.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool ParseNumber(std::string_view word, double& out) {
  // from_chars rejects a leading plus, so it is dropped first: "+0.5" reads as 0.5.
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  // The whole word must be used up, so "1.5x" fails instead of reading as 1.5. from_chars also
  // accepts "inf" and "nan", which the last test refuses.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Holds one line's words while they are checked. A failing check stores its message and returns
// false, which the callers pass straight up.
struct LineParser {
  std::vector<std::string_view> words;
  std::string error;

  bool Fail(std::string message) {
    error = std::move(message);
    return false;
  }
  // Also insists that the pair ends the line: "touch down 5 6 7" fails on '7'.
  bool Point(size_t at, const char* usage, Vector2& out) {
    if (words.size() < at + 2) return Fail(std::string("expected ") + usage);
    double x = 0, y = 0;
    if (!ParseNumber(words[at], x)) return Fail("bad number '" + std::string(words[at]) + "'");
    if (!ParseNumber(words[at + 1], y)) return Fail("bad number '" + std::string(words[at + 1]) + "'");
    out = {static_cast<float>(x), static_cast<float>(y)};
    return End(at + 2);
  }
  bool End(size_t at) {
    if (words.size() > at) return Fail("unexpected '" + std::string(words[at]) + "' at the end of the line");
    return true;
  }

  // Reads words[0] unchecked, so the caller must skip blank lines first.
  bool Parse(ScriptedInput::Command& cmd) {
    using Action = ScriptedInput::Action;
    if (!ParseNumber(words[0], cmd.time)) return Fail("bad time '" + std::string(words[0]) + "'");
    if (cmd.time < 0) return Fail("time " + std::string(words[0]) + " is negative");
    if (words.size() < 2) return Fail("expected a command after the time (joystick, key or touch)");
    const std::string_view command = words[1];
    if (command == "joystick") {
      cmd.action = Action::Joystick;
      if (!Point(2, "'joystick <x> <y>'", cmd.value)) return false;
      // Each axis is tested alone, so (1, 1) passes although its length is about 1.41.
      if (std::fabs(cmd.value.x) > 1 || std::fabs(cmd.value.y) > 1)
        return Fail("joystick x and y must lie within -1..1");
      return true;
    }
    if (command == "key") {
      if (words.size() < 4 || (words[2] != "down" && words[2] != "up")) return Fail("expected 'key down|up <Name>'");
      cmd.action = words[2] == "down" ? Action::KeyDown : Action::KeyUp;
      std::optional<KeyCode> key = ParseKeyCode(words[3]);
      // None is in the key table and parses like a real key, so it needs its own refusal.
      if (!key || *key == KeyCode::None) return Fail("unknown key '" + std::string(words[3]) + "'");
      cmd.key = *key;
      return End(4);
    }
    if (command == "touch") {
      if (words.size() < 3 || (words[2] != "down" && words[2] != "move" && words[2] != "up"))
        return Fail("expected 'touch down|move|up <x> <y>'");
      cmd.action = words[2] == "down" ? Action::TouchDown : words[2] == "move" ? Action::TouchMove : Action::TouchUp;
      return Point(3, "'touch down|move|up <x> <y>'", cmd.value);
    }
    return Fail("unknown command '" + std::string(command) + "' (expected joystick, key or touch)");
  }
};

}  // namespace

Result<std::shared_ptr<ScriptedInput>> ScriptedInput::Parse(std::string_view text, std::string fileName) {
  auto script = std::make_shared<ScriptedInput>();
  int lineNumber = 0;
  size_t pos = 0;
  // With <=, a last line without '\n' is still read: for "a\nb" pos goes 0, 2, 4 and the loop
  // ends. Text ending in '\n' gives one more empty line, which is skipped.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    // Cut before splitting, so a comment may follow a command on its line.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    LineParser parser{Words(line), {}};
    if (parser.words.empty()) continue;
    Command cmd;
    cmd.line = lineNumber;
    bool ok = parser.Parse(cmd);
    // Equal times pass and keep their file order.
    if (ok && !script->_commands.empty() && cmd.time < script->_commands.back().time)
      ok = parser.Fail("time " + FormatDouble(cmd.time) + " is earlier than the line before (" +
                       FormatDouble(script->_commands.back().time) + ")");
    if (!ok) return Failure{fileName + ":" + std::to_string(lineNumber) + ": " + parser.error};
    script->_commands.push_back(cmd);
  }
  return script;
}

Result<std::shared_ptr<ScriptedInput>> ScriptedInput::LoadFile(const std::filesystem::path& path) {
  // A folder opens as a stream that reads nothing, which would pass for an empty script.
  if (std::error_code ec; std::filesystem::is_directory(path, ec))
    return Failure{path.string() + ": is a folder, not an input script"};
  std::ifstream in(path, std::ios::binary);
  if (!in) return Failure{path.string() + ": cannot open the input script"};
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path.string());
}

void ScriptedInput::Feed(InputState& state, double time) {
  // Applies everything due, so a long frame catches up: with commands at 0, 2.5 and 3, a first
  // call at time 3 runs all three in order.
  for (; _next < _commands.size() && _commands[_next].time <= time; ++_next) {
    const Command& c = _commands[_next];
    switch (c.action) {
      case Action::Joystick: state.SetScriptedJoystick(c.value); break;
      case Action::KeyDown: state.PressKey(c.key); break;
      case Action::KeyUp: state.ReleaseKey(c.key); break;
      case Action::TouchDown: state.TouchDown(0, c.value); break;
      case Action::TouchMove: state.TouchMove(0, c.value); break;
      case Action::TouchUp: state.TouchUp(0, c.value); break;
    }
  }
}

}  // namespace engine
