#pragma once
// The game's analytics: design events by name, and the tower-defence level's start, win and loss.
#include <optional>
#include <string_view>

namespace Scripts::Core::Services::AnalyticsService::Interfaces {

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  // A design event named message, without a value. log is kept for callers that pass their settings'
  // log switch; it changes nothing.
  virtual void Push(std::string_view message, bool log = true) = 0;
  virtual void LevelStarted(int levelId) = 0;
  virtual void LevelCompleted() = 0;
  virtual void LevelFailed(std::string_view reason, std::optional<float> percentCompleted = std::nullopt) = 0;
};

}  // namespace Scripts::Core::Services::AnalyticsService::Interfaces
