#pragma once
// The tutorial: its quests are the QuestBehaviour components under this object, run one after
// another in hierarchy order. Each quest's stored key depends only on its position ("Quest_" + the
// 0-based index), so the chain resumes where the player left it. Once every quest is complete the
// tutorial is stored as complete, and from then on the container does nothing at all.
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Scripts/Core/QuestSystem/QuestBehaviour.h"
#include "Scripts/Core/Services/AnalyticsService/Interfaces/IAnalyticsService.h"

namespace Scripts::Core::QuestSystem {

class QuestsContainer : public engine::Behaviour {
 public:
  using IAnalyticsService = Services::AnalyticsService::Interfaces::IAnalyticsService;

  static constexpr std::string_view QUEST_PATH = "Quest_";

  // Only the first injection counts: it keeps both and collects the quests of the active descendants.
  void Construct(engine::IObjectResolver& objectResolver, IAnalyticsService& analyticsService);

  // Initialises and loads the chain, then launches its first quest; nothing once the tutorial is
  // complete.
  void Start() override;

  // Injects, initialises and loads every quest; nothing once the tutorial is complete.
  void InitQuests();
  // Resets every quest from `from` to `to`, both included, in chain order.
  void DisposeQuests(const QuestBehaviour& from, const QuestBehaviour& to);
  // Stores the quest as neither started nor completed; a completed one is marked disposed for good.
  static void DisposeQuest(QuestBehaviour& quest);
  void CheckForTutorialCompleted();

  // The collected quests in chain order (destroyed ones left out).
  std::vector<QuestBehaviour*> Quests() const;

  void OnDestroy() override;

  template <class V>
  void Fields(V&) {}

 private:
  void OnQuestCompleted() { CheckForTutorialCompleted(); }

  // The scope's container, which outlives the scene's components.
  engine::IObjectResolver* _objectResolver = nullptr;
  IAnalyticsService* _analyticsService = nullptr;
  std::vector<engine::Ref<QuestBehaviour>> _quests;
  bool _initialized = false;
  engine::ConnectionBag _questConnections;
};

}  // namespace Scripts::Core::QuestSystem
