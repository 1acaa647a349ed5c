#pragma once
// Logging. Every line goes to the installed sinks; with none installed it goes to stderr
// (info lines are dropped when quiet). Tests install a LogCapture to read exact texts.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogType { Log = 0, Warning = 1, Error = 2 };

struct LogEntry {
  LogType type = LogType::Log;
  std::string message;
  std::string context;  // name of the object the line is about, empty when none
};

class Debug {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Log(std::string_view message, const Object* context = nullptr);
  static void LogWarning(std::string_view message, const Object* context = nullptr);
  static void LogError(std::string_view message, const Object* context = nullptr);
  static void Write(LogType type, std::string_view message, const Object* context = nullptr);

  // Returns an id for RemoveSink. Sinks run in the order added.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // When quiet, the default stderr output shows warnings and errors only.
  static void SetQuiet(bool quiet);
  static bool Quiet();
};

// The text with its control bytes shown escaped ("\n", "\t", "\x1b", "\u009b" for the control
// characters above 127), so that a message quoting an input file stays on its line and sends no
// terminal codes. The default stderr output shows every line this way.
std::string PrintableText(std::string_view text);

// Collects every line while alive; tests assert on it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return _entries; }
  bool Contains(LogType type, std::string_view message) const;
  bool ContainsSubstring(LogType type, std::string_view part) const;
  int Count(LogType type) const;
  void Clear() { _entries.clear(); }

 private:
  std::vector<LogEntry> _entries;
  int _id;
};

}  // namespace engine
