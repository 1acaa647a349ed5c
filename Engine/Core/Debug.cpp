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

void Debug::Write(LogType type, std::string_view message, const Object* context) {
  LogEntry entry{type, std::string(message), context ? context->name() : std::string()};
  auto& sinks = Sinks();
  if (sinks.empty()) {
    if (type == LogType::Log && g_quiet) return;
    std::FILE* out = stderr;
    if (entry.context.empty()) std::fprintf(out, "%s%s\n", Prefix(type), entry.message.c_str());
    else std::fprintf(out, "%s%s [%s]\n", Prefix(type), entry.message.c_str(), entry.context.c_str());
    return;
  }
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

LogCapture::LogCapture() : _id(Debug::AddSink([this](const LogEntry& e) { _entries.push_back(e); })) {}
LogCapture::~LogCapture() { Debug::RemoveSink(_id); }

bool LogCapture::Contains(LogType type, std::string_view message) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.type == type && e.message == message; });
}
bool LogCapture::ContainsSubstring(LogType type, std::string_view part) const {
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const LogEntry& e) { return e.type == type && e.message.find(part) != std::string::npos; });
}
int LogCapture::Count(LogType type) const {
  return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.type == type; }));
}

}  // namespace engine
