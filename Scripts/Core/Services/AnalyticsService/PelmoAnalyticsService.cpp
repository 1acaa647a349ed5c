/*
 * Passes each analytics call on to the matching engine::AnalyticsSdk function and remembers only
 * which level was started last.
 */
#include "Scripts/Core/Services/AnalyticsService/PelmoAnalyticsService.h"

#include "Engine/Platform/AnalyticsSdk.h"

namespace Scripts::Core::Services::AnalyticsService {

PelmoAnalyticsService::PelmoAnalyticsService(Core::GameSettings& gameSettings) : _gameSettings(&gameSettings) {}

void PelmoAnalyticsService::Push(std::string_view message, bool) { engine::AnalyticsSdk::DesignEvent(message); }

void PelmoAnalyticsService::LevelStarted(int levelId) {
  engine::AnalyticsSdk::LevelStarted(levelId);
  // Written on a start only; completing or failing the level does not reset it, so the id stays
  // readable after the level ends.
  _lastStartedLevel = levelId;
}

void PelmoAnalyticsService::LevelCompleted() { engine::AnalyticsSdk::LevelCompleted(); }

void PelmoAnalyticsService::LevelFailed(std::string_view reason, std::optional<float> percentCompleted) {
  engine::AnalyticsSdk::LevelFailed(reason, percentCompleted);
}

}  // namespace Scripts::Core::Services::AnalyticsService
