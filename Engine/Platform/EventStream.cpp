/*
 * Builds one JSON line per event and passes it to each registered sink in the order they were
 * added. Both Emit overloads reduce their fields to a pointer range for EmitImpl, and the sink
 * list is shared by the whole process, not held per world.
 */
#include "Engine/Platform/EventStream.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/World.h"

namespace engine {
namespace {
struct SinkEntry {
  int id;
  EventStream::Sink sink;
};
// Built on first use, so a sink can be added during static initialisation.
std::vector<SinkEntry>& Sinks() {
  static std::vector<SinkEntry> sinks;
  return sinks;
}
int g_next = 1;

void EmitImpl(std::string_view name, const EventField* begin, const EventField* end) {
  if (Sinks().empty()) return;
  nlohmann::ordered_json j;
  j["event"] = std::string(name);
  if (World* w = World::CurrentOrNull()) {
    j["frame"] = w->time().frameCount;
    j["time"] = w->time().unscaledTimeAsDouble;
  }
  // A field whose key repeats an earlier one, "time" for instance, overwrites its value.
  for (const EventField* f = begin; f != end; ++f)
    std::visit([&](const auto& v) { j[f->key] = v; }, f->value);
  // Invalid UTF-8 is replaced; the default handler would throw.
  std::string line = j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  // Iterates over a copy, so a sink may add or remove sinks while it runs; the change counts from
  // the next event.
  std::vector<SinkEntry> copy = Sinks();
  for (auto& s : copy) s.sink(line);
}
}  // namespace

void EventStream::Emit(std::string_view name, std::initializer_list<EventField> fields) {
  EmitImpl(name, fields.begin(), fields.end());
}
void EventStream::Emit(std::string_view name, const std::vector<EventField>& fields) {
  EmitImpl(name, fields.data(), fields.data() + fields.size());
}
int EventStream::AddSink(Sink sink) {
  int id = g_next++;
  Sinks().push_back({id, std::move(sink)});
  return id;
}
void EventStream::RemoveSink(int id) {
  std::erase_if(Sinks(), [id](const SinkEntry& e) { return e.id == id; });
}
bool EventStream::Listening() { return !Sinks().empty(); }

}  // namespace engine
