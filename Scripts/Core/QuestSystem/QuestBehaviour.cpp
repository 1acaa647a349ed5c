/*
 * Runs one step of a quest chain by pairing stored flags with events. StartQuest and CompleteQuest
 * write the flag first and raise the event second, so a listener that reads the flags sees the new
 * state. Initialize has to come before them, because it supplies the key the flags are stored
 * under and ties this quest's completion to the next one's start.
 */
#include "Scripts/Core/QuestSystem/QuestBehaviour.h"

#include <utility>

#include "Scripts/Core/QuestSystem/QuestProgression.h"

namespace Scripts::Core::QuestSystem {

void QuestBehaviour::Initialize(int id, std::string key, QuestBehaviour* nextQuest, IAnalyticsService* analyticsService) {
  _questIndex = id;
  _questKey = std::move(key);
  _nextQuest = nextQuest;
  // Kept apart from the Ref, so it still tells that a successor was assigned after that object is
  // gone.
  _hasNextQuest = nextQuest != nullptr;
  _analyticsService = analyticsService;

  // Removed first: subscribing the same handler again hands back the connection being replaced.
  _startedConnection.Disconnect();
  _completedConnection.Disconnect();
  _nextQuestConnection.Disconnect();
  _startedConnection = QuestStarted.Subscribe(this, &QuestBehaviour::OnQuestStarted);
  _completedConnection = QuestCompleted.Subscribe(this, &QuestBehaviour::OnQuestCompleted);
  if (nextQuest) _nextQuestConnection = QuestCompleted.Subscribe(nextQuest, &QuestBehaviour::StartQuest);
  OnInitialize();
}

void QuestBehaviour::StartQuest() {
  QuestProgression::SetQuestStartedStatus(*this, true);
  QuestStarted.Invoke();
}

void QuestBehaviour::CompleteQuest() {
  QuestProgression::SetQuestCompleteStatus(*this, true, _analyticsService);
  QuestCompleted.Invoke();
}

void QuestBehaviour::LoadProgressions() {
  const bool completed = QuestProgression::IsQuestCompleted(*this);
  const bool started = QuestProgression::IsQuestStarted(*this);
  if (completed)
    OnQuestAlreadyCompleted();
  else if (started)
    OnQuestAlreadyStarted();
  else
    OnAwaitingPlayerToStartQuest();

  // A later step is already done (the chain was reset behind it): pick the chain up here.
  QuestBehaviour* next = _nextQuest.Get();
  // Tests the flags as read before the hook ran, so a hook that changes them does not affect this
  // decision.
  if (_hasNextQuest && next && QuestProgression::IsQuestCompleted(*next) && !completed && !started) StartQuest();
}

void QuestBehaviour::OnDestroy() {
  OnDestroyOverride();
  _startedConnection.Disconnect();
  _completedConnection.Disconnect();
  _nextQuestConnection.Disconnect();
}

}  // namespace Scripts::Core::QuestSystem
