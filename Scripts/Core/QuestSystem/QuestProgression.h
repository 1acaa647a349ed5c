#pragma once
// A quest's three stored flags, as integers under its key plus "_Started", "_Completed" and
// "_Disposed" (1 true; anything else, or nothing, false).
#include <string>
#include <string_view>

namespace Scripts::Core::Services::AnalyticsService::Interfaces {
class IAnalyticsService;
}

namespace Scripts::Core::QuestSystem {

class QuestBehaviour;

class QuestProgression {
 public:
  static constexpr std::string_view StartedSuffix = "_Started";
  static constexpr std::string_view CompletedSuffix = "_Completed";
  static constexpr std::string_view DisposedSuffix = "_Disposed";

  static bool IsQuestCompleted(const QuestBehaviour& quest);
  static bool IsQuestStarted(const QuestBehaviour& quest);
  static bool IsQuestDisposed(const QuestBehaviour& quest);

  static void SetQuestStartedStatus(const QuestBehaviour& quest, bool value);
  // A first completion (not completed, never disposed) pushes "Quest {index} Completed: {name}"
  // before storing, so each quest reports once and never again after a reset.
  static void SetQuestCompleteStatus(const QuestBehaviour& quest, bool value,
                                     Services::AnalyticsService::Interfaces::IAnalyticsService* analyticsService);
  static void SetQuestCompleteStatus(std::string_view questKey, bool value);
  static void SetQuestDisposed(const QuestBehaviour& quest);

 private:
  static std::string Key(std::string_view questKey, std::string_view suffix);
};

}  // namespace Scripts::Core::QuestSystem
