/*
 * Turns each analytics call into an AnalyticsEvent that sets only the fields its kind uses, then
 * hands it to the world's recorder. Record first emits the event on the EventStream and then keeps
 * it in a bounded queue.
 */
#include "Engine/Platform/AnalyticsSdk.h"

#include "Engine/Platform/EventStream.h"

namespace engine {
namespace {
// An absent value becomes an explicit JSON null, so the key is present in every line of that kind.
EventField Optional(std::string key, std::optional<float> v) {
  return v ? EventField(std::move(key), *v) : EventField(std::move(key), nullptr);
}
EventField Optional(std::string key, std::optional<int> v) {
  return v ? EventField(std::move(key), *v) : EventField(std::move(key), nullptr);
}
}  // namespace

// Emission comes first because the event is moved into the queue at the end; its strings must not
// be read after that.
void AnalyticsRecorder::Record(AnalyticsEvent event) {
  switch (event.kind) {
    case AnalyticsEvent::Kind::Design:
      EventStream::Emit("analytics", {{"kind", "design"}, {"name", event.name}, Optional("value", event.value)});
      break;
    case AnalyticsEvent::Kind::LevelStarted:
      EventStream::Emit("analytics", {{"kind", "level_started"}, Optional("level", event.level)});
      break;
    case AnalyticsEvent::Kind::LevelCompleted:
      EventStream::Emit("analytics", {{"kind", "level_completed"}, Optional("level", event.level)});
      break;
    case AnalyticsEvent::Kind::LevelFailed:
      EventStream::Emit("analytics",
                        {{"kind", "level_failed"}, {"reason", event.reason}, Optional("percent", event.percent)});
      break;
  }
  // Drops the oldest event before adding, so the queue never passes kCapacity: call 1025 pushes
  // out call 1, while _recorded still goes to 1025.
  if (_events.size() == kCapacity) _events.pop_front();
  _events.push_back(std::move(event));
  ++_recorded;
}

void AnalyticsSdk::DesignEvent(std::string_view eventName, std::optional<float> value) {
  AnalyticsEvent e;
  e.kind = AnalyticsEvent::Kind::Design;
  e.name = std::string(eventName);
  e.value = value;
  recorder().Record(std::move(e));
}

void AnalyticsSdk::LevelStarted(int level) {
  AnalyticsEvent e;
  e.kind = AnalyticsEvent::Kind::LevelStarted;
  e.level = level;
  recorder().Record(std::move(e));
}

void AnalyticsSdk::LevelCompleted(std::optional<int> level) {
  AnalyticsEvent e;
  e.kind = AnalyticsEvent::Kind::LevelCompleted;
  e.level = level;
  recorder().Record(std::move(e));
}

void AnalyticsSdk::LevelFailed(std::string_view reason, std::optional<float> percentCompleted) {
  AnalyticsEvent e;
  e.kind = AnalyticsEvent::Kind::LevelFailed;
  e.reason = std::string(reason);
  e.percent = percentCompleted;
  recorder().Record(std::move(e));
}

}  // namespace engine
