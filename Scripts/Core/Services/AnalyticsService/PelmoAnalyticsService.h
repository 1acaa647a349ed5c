#pragma once
// PelmoAnalyticsService: hands every call straight to the publisher's analytics SDK
// (engine::AnalyticsSdk), which owns delivery; nothing is filtered, buffered or retried here.
#include <optional>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/AnalyticsService/Interfaces/IAnalyticsService.h"

namespace Scripts::Core::Services::AnalyticsService {

class PelmoAnalyticsService : public Interfaces::IAnalyticsService {
 public:
  using Inject = void(Core::GameSettings&);
  explicit PelmoAnalyticsService(Core::GameSettings& gameSettings);

  void Push(std::string_view message, bool log = true) override;
  void LevelStarted(int levelId) override;
  // Sends the SDK's level-completed event without a level id.
  void LevelCompleted() override;
  // The percent is passed on unchanged, absent when absent.
  void LevelFailed(std::string_view reason, std::optional<float> percentCompleted = std::nullopt) override;

  // The id of the last level reported started; 0 before any.
  int LastStartedLevel() const { return _lastStartedLevel; }

 private:
  engine::Ref<Core::GameSettings> _gameSettings;
  int _lastStartedLevel = 0;
};

}  // namespace Scripts::Core::Services::AnalyticsService
