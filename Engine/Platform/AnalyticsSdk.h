#pragma once
// The analytics SDK's surface, as the game calls it. On this machine there is no network: every call
// is kept by the world's AnalyticsRecorder (tests read it) and emitted on the EventStream, so the
// runner's --events prints one JSON line per call:
//
//   {"event":"analytics","frame":12,"time":0.2,"kind":"design","name":"Tutorial Completed","value":null}
//   {"event":"analytics",...,"kind":"level_started","level":3}
//   {"event":"analytics",...,"kind":"level_completed","level":3}        (level null when not given)
//   {"event":"analytics",...,"kind":"level_failed","reason":"Resources ran out","percent":null}
//
// Calls are delivered at once, in order; nothing is filtered, buffered or retried. The recorder keeps
// only the latest kCapacity calls, so that a long run's memory stays flat; the stream has them all.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/World.h"

namespace engine {

struct AnalyticsEvent {
  enum class Kind { Design, LevelStarted, LevelCompleted, LevelFailed };
  Kind kind = Kind::Design;
  std::string name;             // design events
  std::optional<float> value;   // design events
  std::optional<int> level;     // level started / completed
  std::string reason;           // level failed
  std::optional<float> percent; // level failed
};

class AnalyticsRecorder : public WorldService {
 public:
  static constexpr size_t kCapacity = 1024;

  explicit AnalyticsRecorder(World&) {}
  // The latest calls, oldest first.
  const std::deque<AnalyticsEvent>& events() const { return _events; }
  // Every call recorded since the world began, those dropped included.
  size_t recordedCount() const { return _recorded; }
  void Clear() { _events.clear(); }
  void Record(AnalyticsEvent event);

 private:
  std::deque<AnalyticsEvent> _events;
  size_t _recorded = 0;
};

class AnalyticsSdk {
 public:
  static void DesignEvent(std::string_view eventName, std::optional<float> value = std::nullopt);
  static void LevelStarted(int level);
  static void LevelCompleted(std::optional<int> level = std::nullopt);
  static void LevelFailed(std::string_view reason, std::optional<float> percentCompleted = std::nullopt);

  static AnalyticsRecorder& recorder() { return World::Current().Service<AnalyticsRecorder>(); }
};

}  // namespace engine
