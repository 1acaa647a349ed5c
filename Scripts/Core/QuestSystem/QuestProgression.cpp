/*
 * Reads and writes the quest flags through PrefsExt, building the storage key anew on each call
 * and caching nothing. Only the overload that takes an analytics service can report a completion;
 * the one that takes a bare key just writes the flag.
 */
#include "Scripts/Core/QuestSystem/QuestProgression.h"

#include "Scripts/Core/QuestSystem/QuestBehaviour.h"
#include "Scripts/Core/Services/AnalyticsService/Interfaces/IAnalyticsService.h"
#include "Scripts/Progression/PrefsExt.h"

namespace Scripts::Core::QuestSystem {

using Progression::PrefsExt;

// Plain concatenation: "Quest_0" and "_Started" give "Quest_0_Started". Quests with equal keys
// would share their flags.
std::string QuestProgression::Key(std::string_view questKey, std::string_view suffix) {
  std::string key(questKey);
  key += suffix;
  return key;
}

bool QuestProgression::IsQuestCompleted(const QuestBehaviour& quest) {
  return PrefsExt::GetBool(Key(quest.QuestKey(), CompletedSuffix));
}

bool QuestProgression::IsQuestStarted(const QuestBehaviour& quest) {
  return PrefsExt::GetBool(Key(quest.QuestKey(), StartedSuffix));
}

bool QuestProgression::IsQuestDisposed(const QuestBehaviour& quest) {
  return PrefsExt::GetBool(Key(quest.QuestKey(), DisposedSuffix));
}

void QuestProgression::SetQuestStartedStatus(const QuestBehaviour& quest, bool value) {
  PrefsExt::SetBool(Key(quest.QuestKey(), StartedSuffix), value);
}

void QuestProgression::SetQuestCompleteStatus(
    const QuestBehaviour& quest, bool value, Services::AnalyticsService::Interfaces::IAnalyticsService* analyticsService) {
  // Has to run before the write below, which would make IsQuestCompleted true and suppress the
  // event. Without a service the event is skipped, but the flag is still stored.
  if (value && !IsQuestCompleted(quest) && !IsQuestDisposed(quest) && analyticsService)
    analyticsService->Push("Quest " + std::to_string(quest.QuestIndex()) + " Completed: " + quest.name());
  SetQuestCompleteStatus(quest.QuestKey(), value);
}

void QuestProgression::SetQuestCompleteStatus(std::string_view questKey, bool value) {
  PrefsExt::SetBool(Key(questKey, CompletedSuffix), value);
}

void QuestProgression::SetQuestDisposed(const QuestBehaviour& quest) {
  PrefsExt::SetBool(Key(quest.QuestKey(), DisposedSuffix), true);
}

}  // namespace Scripts::Core::QuestSystem
