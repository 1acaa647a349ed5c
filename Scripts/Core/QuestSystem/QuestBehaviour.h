#pragma once
// One step of the tutorial chain. The container gives it its place (Initialize), then asks it to
// load its stored progress; completing it starts the next step. Kinds override the hooks and receive
// their scene collaborators through their own Construct (InjectDependencies forwards to it).
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"

namespace Scripts::Core::Services::AnalyticsService::Interfaces {
class IAnalyticsService;
}

namespace Scripts::Core::QuestSystem {

class QuestBehaviour : public engine::Behaviour, public engine::IInjectable {
 public:
  using IAnalyticsService = Services::AnalyticsService::Interfaces::IAnalyticsService;

  // 1-based position in the chain.
  int QuestIndex() const { return _questIndex; }
  const std::string& QuestKey() const { return _questKey; }
  bool HasNextQuest() const { return _hasNextQuest; }
  QuestBehaviour* NextQuest() const { return _nextQuest.Get(); }

  engine::Event<> QuestStarted;
  engine::Event<> QuestCompleted;

  void Initialize(int id, std::string key, QuestBehaviour* nextQuest, IAnalyticsService* analyticsService);
  void StartQuest();
  void CompleteQuest();
  void LoadProgressions();

  // A kind with collaborators overrides this with resolver.InjectConstruct(*this).
  void InjectDependencies(engine::IObjectResolver&) override {}

  void OnDestroy() override;

  template <class V>
  void Fields(V&) {}

 protected:
  QuestBehaviour() = default;

  IAnalyticsService* AnalyticsService() const { return _analyticsService; }

  virtual void OnInitialize() {}
  virtual void OnQuestStarted() {}
  virtual void OnQuestAlreadyStarted() {}
  virtual void OnQuestCompleted() {}
  virtual void OnQuestAlreadyCompleted() {}
  virtual void OnAwaitingPlayerToStartQuest() {}
  virtual void OnDestroyOverride() {}

 private:
  // The analytics service belongs to the application scope, which outlives every quest.
  IAnalyticsService* _analyticsService = nullptr;
  int _questIndex = 0;
  std::string _questKey;
  bool _hasNextQuest = false;
  engine::Ref<QuestBehaviour> _nextQuest;
  engine::ScopedConnection _startedConnection;
  engine::ScopedConnection _completedConnection;
  engine::ScopedConnection _nextQuestConnection;
};

}  // namespace Scripts::Core::QuestSystem
