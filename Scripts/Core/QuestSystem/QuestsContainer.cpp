/*
 * Drives the tutorial from collecting its quests to storing it as finished. Construct gathers the
 * quests and must run before InitQuests, which otherwise logs an error and returns. Start loads
 * the chain and launches its first quest; after that each completion starts the successor through
 * the connection made in QuestBehaviour::Initialize. The container listens to the same completions
 * to notice when the chain is done.
 */
#include "Scripts/Core/QuestSystem/QuestsContainer.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "Scripts/Core/QuestSystem/QuestLauncher.h"
#include "Scripts/Core/QuestSystem/QuestProgression.h"
#include "Scripts/Core/Services/AnalyticsService/Interfaces/IAnalyticsService.h"
#include "Scripts/Progression/GameProgression.h"

namespace Scripts::Core::QuestSystem {

using Progression::GameProgression;

void QuestsContainer::Construct(engine::IObjectResolver& objectResolver, IAnalyticsService& analyticsService) {
  if (_initialized) return;
  _initialized = true;
  _objectResolver = &objectResolver;
  _analyticsService = &analyticsService;
  _quests.clear();
  for (QuestBehaviour* quest : GetComponentsInChildren<QuestBehaviour>()) _quests.emplace_back(quest);
}

void QuestsContainer::Start() {
  if (GameProgression::IsTutorialCompleted()) return;
  InitQuests();
  const std::vector<QuestBehaviour*> quests = Quests();
  if (quests.empty()) {
    engine::Debug::LogWarning("QuestsContainer: no quest under the container; the tutorial cannot start", this);
    return;
  }
  // Every quest stored completed (the last one finished just before the player quit) is a finished
  // tutorial: without this, nothing would ever complete it.
  CheckForTutorialCompleted();
  // Asked again because the check above may have just stored the tutorial as complete.
  if (GameProgression::IsTutorialCompleted()) return;
  QuestLauncher::TryLaunchQuest(*quests.front());
}

void QuestsContainer::InitQuests() {
  if (GameProgression::IsTutorialCompleted()) return;
  if (!_objectResolver) {
    engine::Debug::LogError("QuestsContainer: the quests are initialised before the container's injection", this);
    return;
  }
  // Drops the connections of an earlier pass, so calling this again does not leave the container
  // listening twice.
  _questConnections.Clear();
  for (size_t i = 0; i < _quests.size(); ++i) {
    QuestBehaviour* quest = _quests[i].Get();
    // A destroyed quest still uses up its position, so the numbers and stored keys of the later
    // ones do not shift.
    if (!quest) continue;
    QuestBehaviour* next = i + 1 < _quests.size() ? _quests[i + 1].Get() : nullptr;
    _objectResolver->Inject(*quest);
    // The first quest (i = 0) gets index 1 and key "Quest_0"; the last one gets no successor.
    quest->Initialize(static_cast<int>(i) + 1, std::string(QUEST_PATH) + std::to_string(i), next, _analyticsService);
    _questConnections += quest->QuestCompleted.Subscribe(this, &QuestsContainer::OnQuestCompleted);
  }
  // A separate pass, because LoadProgressions looks up the next quest's completed flag, and that
  // quest has its key only once the loop above has initialised it.
  for (QuestBehaviour* quest : Quests()) quest->LoadProgressions();
}

void QuestsContainer::DisposeQuests(const QuestBehaviour& from, const QuestBehaviour& to) {
  // QuestIndex is 1-based; the list is not.
  for (int index = from.QuestIndex(); index <= to.QuestIndex(); ++index) {
    // Index 0 is what a quest has before Initialize, so it matches no position in the list.
    if (index < 1 || static_cast<size_t>(index) > _quests.size()) continue;
    if (QuestBehaviour* quest = _quests[static_cast<size_t>(index - 1)].Get()) DisposeQuest(*quest);
  }
}

void QuestsContainer::DisposeQuest(QuestBehaviour& quest) {
  // Has to come before the resets, which clear the completed flag it reads. The disposed mark
  // later keeps a second completion from being reported.
  if (QuestProgression::IsQuestCompleted(quest)) QuestProgression::SetQuestDisposed(quest);
  QuestProgression::SetQuestStartedStatus(quest, false);
  QuestProgression::SetQuestCompleteStatus(quest.QuestKey(), false);
}

void QuestsContainer::CheckForTutorialCompleted() {
  for (const engine::Ref<QuestBehaviour>& quest : _quests) {
    const QuestBehaviour* alive = quest.Get();
    if (alive && !QuestProgression::IsQuestCompleted(*alive)) return;
  }
  if (_analyticsService) _analyticsService->Push("Tutorial Completed");
  GameProgression::SetIsTutorialCompleted(true);
}

std::vector<QuestBehaviour*> QuestsContainer::Quests() const {
  std::vector<QuestBehaviour*> quests;
  quests.reserve(_quests.size());
  for (const engine::Ref<QuestBehaviour>& quest : _quests)
    if (QuestBehaviour* alive = quest.Get()) quests.push_back(alive);
  return quests;
}

void QuestsContainer::OnDestroy() { _questConnections.Clear(); }

}  // namespace Scripts::Core::QuestSystem
