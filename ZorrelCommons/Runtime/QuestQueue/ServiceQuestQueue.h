#pragma once
// ServiceQuestQueue: a linear chain of quests, the AQuest components on the queue's object and below
// it, in the order of their objects among their siblings. Registered as the single IQuestQueue while
// it lives. It shows the current quest in the window, points the guide arrows at its targets until it
// is done, and pays its rewards when the player claims it (or at once, for a quest that claims
// itself). The index of the current quest is stored under saveKey, so the chain resumes after a
// restart; a quest's own progress starts over.
//
// The index is raised and stored before the rewards are paid, so a run killed in between never pays
// a quest twice. The first quest starts at the queue's Start, once every object of the scene has been
// created. A quest whose object was destroyed is skipped. After the last quest the queue removes its
// own object.
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/QuestQueue/AQuest.h"
#include "ZorrelCommons/Runtime/QuestQueue/IQuestQueue.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"

namespace ZorrelCommons::Runtime::QuestQueue {

// Analytics event of one completed quest: the level manager's level, the quest's index and name.
struct EventQuestCompleted {
  int Level = 0;
  int Step = 0;
  std::string Name;
};

class ServiceQuestQueue : public engine::Behaviour, public IQuestQueue {
 public:
  static constexpr float ClaimPause = 1.0f;

  std::string saveKey = "QuestProgress";

  template <class V>
  void Fields(V& v) {
    v("saveKey", saveKey);
  }

  ZorrelCore::MVVM::ObservableData<int>& QuestProgress() override { return _questProgress; }
  void CompleteQuest(bool autoClaimed) override;
  void LookTarget() override;
  AQuest* CurrentQuest() const override { return _current.Get(); }

  const std::vector<engine::Ref<AQuest>>& Quests() const { return _quests; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Starts the quest at the stored index, skipping destroyed ones; ends the chain after the last.
  void StartCurrent();
  void Poll(AQuest& quest);
  void PayRewards(AQuest& quest);
  static engine::Task<void> Look(engine::Ref<Camera::CameraState> rig, float seconds);
  static engine::Task<void> StartAfterPause(engine::Ref<ServiceQuestQueue> queue);

  ZorrelCore::MVVM::ObservableData<int> _questProgress{0};
  std::vector<engine::Ref<AQuest>> _quests;
  engine::Ref<AQuest> _current;
  // A quest is in progress (its handle may read none once its object is destroyed).
  bool _running = false;
};

}  // namespace ZorrelCommons::Runtime::QuestQueue
