#pragma once
// The stream of notable events (scene loaded and activated, state changes, analytics) that the runner
// prints as one JSON object per line with --events. Emitting costs nothing while no sink listens.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using EventValue = std::variant<std::nullptr_t, bool, long long, double, std::string>;

struct EventField {
  std::string key;
  EventValue value;
  EventField(std::string k, std::nullptr_t) : key(std::move(k)), value(nullptr) {}
  EventField(std::string k, bool v) : key(std::move(k)), value(v) {}
  EventField(std::string k, int v) : key(std::move(k)), value(static_cast<long long>(v)) {}
  EventField(std::string k, long long v) : key(std::move(k)), value(v) {}
  EventField(std::string k, float v) : key(std::move(k)), value(static_cast<double>(v)) {}
  EventField(std::string k, double v) : key(std::move(k)), value(v) {}
  EventField(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
  EventField(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
  EventField(std::string k, std::string_view v) : key(std::move(k)), value(std::string(v)) {}
};

class EventStream {
 public:
  using Sink = std::function<void(const std::string& jsonLine)>;
  // Emits {"event": name, "frame": n, "time": t, ...fields} to every sink.
  static void Emit(std::string_view name, std::initializer_list<EventField> fields = {});
  static void Emit(std::string_view name, const std::vector<EventField>& fields);
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  static bool Listening();
};

}  // namespace engine
