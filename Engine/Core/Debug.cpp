/*
 * Routes each log line either to the installed sinks or, when there are none, to stderr. Log,
 * LogWarning and LogError all end in Write, which builds one LogEntry and hands it on. Sinks get
 * the raw text; escaping and the quiet setting apply to stderr alone. LogCapture is itself a sink,
 * so while one is alive nothing is printed by default.
 */
#include "Engine/Core/Debug.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Core/Object.h"

namespace engine {
namespace {
struct SinkEntry {
  int id;
  Debug::Sink sink;
};
// A function-local static is built on first use, so a sink can be added even during static
// initialization of another source file.
std::vector<SinkEntry>& Sinks() {
  static std::vector<SinkEntry> sinks;
  return sinks;
}
int g_nextSink = 1;
bool g_quiet = false;
const char* Prefix(LogType t) {
  switch (t) {
    case LogType::Warning: return "warning: ";
    case LogType::Error: return "error: ";
    default: return "";
  }
}
}  // namespace

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char buffer[8];
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Zero at the end of the text, so a trailing 0xc2 fails the range test below and is copied
    // unchanged.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (c < 0x20 || c == 0x7f) {
      std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
      out += buffer;
    } else if (c == 0xc2 && next >= 0x80 && next <= 0x9f) {  // U+0080..U+009F in UTF-8
      std::snprintf(buffer, sizeof buffer, "\\u%04x", next);
      out += buffer;
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void Debug::Write(LogType type, std::string_view message, const Object* context) {
  LogEntry entry{type, std::string(message), context ? context->name() : std::string()};
  auto& sinks = Sinks();
  if (sinks.empty()) {
    if (type == LogType::Log && g_quiet) return;
    std::FILE* out = stderr;
    const std::string text = PrintableText(entry.message);
    if (entry.context.empty()) std::fprintf(out, "%s%s\n", Prefix(type), text.c_str());
    else std::fprintf(out, "%s%s [%s]\n", Prefix(type), text.c_str(), PrintableText(entry.context).c_str());
    return;
  }
  // Because of the copy, a sink removed during this loop still gets this entry, and one added gets
  // its first entry with the next line.
  std::vector<SinkEntry> copy = sinks;  // a sink may add or remove sinks
  for (auto& s : copy) s.sink(entry);
}

void Debug::Log(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }
void Debug::LogWarning(std::string_view message, const Object* context) { Write(LogType::Warning, message, context); }
void Debug::LogError(std::string_view message, const Object* context) { Write(LogType::Error, message, context); }

int Debug::AddSink(Sink sink) {
  int id = g_nextSink++;
  Sinks().push_back({id, std::move(sink)});
  return id;
}

void Debug::RemoveSink(int id) {
  std::erase_if(Sinks(), [id](const SinkEntry& e) { return e.id == id; });
}

void Debug::SetQuiet(bool quiet) { g_quiet = quiet; }
bool Debug::Quiet() { return g_quiet; }

// The sink captures this, which is why the class cannot be copied or moved. _entries is declared
// before _id and so exists before the sink is registered.
LogCapture::LogCapture() : _id(Debug::AddSink([this](const LogEntry& e) { _entries.push_back(e); })) {}
LogCapture::~LogCapture() { Debug::RemoveSink(_id); }

bool LogCapture::Contains(LogType type, std::string_view message) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.type == type && e.message == message; });
}
// Unlike Contains, which needs the whole message to be equal, this accepts a match anywhere in it;
// an empty part matches every entry of the type.
bool LogCapture::ContainsSubstring(LogType type, std::string_view part) const {
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const LogEntry& e) { return e.type == type && e.message.find(part) != std::string::npos; });
}
int LogCapture::Count(LogType type) const {
  return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.type == type; }));
}

}  // namespace engine
