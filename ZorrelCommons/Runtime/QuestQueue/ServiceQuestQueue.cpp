/*
 * Runs the chain of quests one at a time: StartCurrent shows and enters the quest at the stored
 * index, Update polls it each frame, and CompleteQuest raises the index, pays the rewards and
 * starts the next one. _current and _running tell whether a quest is in progress, and both are
 * cleared before rewards are paid. The window, arrows, camera and analytics are looked up at each
 * use, and the queue works without them.
 */
#include "ZorrelCommons/Runtime/QuestQueue/ServiceQuestQueue.h"

#include <algorithm>

#include "Engine/Async/FrameWait.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "ZorrelCommons/Runtime/Analytics/ServiceAnalytics.h"
#include "ZorrelCommons/Runtime/Camera/ServiceCamera.h"
#include "ZorrelCommons/Runtime/LevelFlow/ServiceLevelManager.h"
#include "ZorrelCommons/Runtime/Looting/ServiceInventory.h"
#include "ZorrelCommons/Runtime/Progression/ModelLevelProgressBar.h"
#include "ZorrelCommons/Runtime/QuestQueue/IQuestArrowSystem.h"
#include "ZorrelCommons/Runtime/QuestQueue/ModelUIQuestQueue.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableUtils.h"

namespace ZorrelCommons::Runtime::QuestQueue {

using ZorrelCore::DependencyManagement::Locator;

void ServiceQuestQueue::Awake() {
  Locator::Single<IQuestQueue>().Attach(this);
  // Depth-first, then by each quest object's place among its siblings (stable across parents).
  std::vector<AQuest*> found = GetComponentsInChildren<AQuest>(false);
  // Parents are not compared, so their quests interleave: places 0 and 1 under one parent and 0
  // and 1 under another come out as 0, 0, 1, 1.
  std::stable_sort(found.begin(), found.end(), [](AQuest* a, AQuest* b) {
    return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
  });
  // A quest's place in this list is its stored index, so reordering quest objects changes which
  // quest a saved index resumes.
  _quests.assign(found.begin(), found.end());
  ZorrelCore::MVVM::ObservableUtils::ConnectPref(_questProgress, saveKey, 0);
  // The index only grows from 0; a negative stored one is a damaged record.
  if (_questProgress.Value() < 0) _questProgress.SetValue(0);
}

void ServiceQuestQueue::Start() { StartCurrent(); }

void ServiceQuestQueue::OnDestroy() {
  Locator::Single<IQuestQueue>().Detach(this);
  if (auto* window = Locator::Resolve<ModelUIQuestQueue>()) window->Visible().SetValue(false);
}

void ServiceQuestQueue::StartCurrent() {
  // Each pass rereads the index: with three quests, a stored 1 whose quest is gone becomes 2 and
  // that quest starts, while a stored 3 ends the chain. An empty chain ends at once.
  for (;;) {
    const int index = _questProgress.Value();
    if (index >= static_cast<int>(_quests.size())) {
      _running = false;
      engine::Object::Destroy(gameObject());
      return;
    }
    if (_quests[static_cast<size_t>(index)].Get()) break;
    engine::Debug::LogWarning("QuestQueue: quest " + std::to_string(index) + " is gone; skipped", this);
    _questProgress.SetValue(index + 1);
  }
  AQuest& quest = *_quests[static_cast<size_t>(_questProgress.Value())].Get();
  _current = &quest;
  _running = true;
  Camera::CameraState* rig = quest.Camera();
  if (rig) Look(engine::Ref<Camera::CameraState>(rig), quest.cameraTime).Forget();
  if (auto* window = Locator::Resolve<ModelUIQuestQueue>()) {
    window->HasCamera().SetValue(rig != nullptr);
    // Hidden until the first poll finds the new quest done, so the previous quest's claim state
    // does not carry over.
    window->ClaimVisible().SetValue(false);
    window->Visible().SetValue(quest.showWindow);
    window->Title().SetValue(quest.message);
    window->Icon().SetValue(quest.icon);
    window->Bounce().Invoke();
    // Only counting quests have the label and ratio that Poll fills in.
    window->ProgressVisible().SetValue(dynamic_cast<AQuestCount*>(&quest) != nullptr);
  }
  // Entered last, when _current and _running are set, so a call back into the queue from Enter
  // finds this quest in progress.
  quest.Enter();
}

void ServiceQuestQueue::Update() {
  // True between a claim and the next start, and after the chain has ended.
  if (!_running) return;
  AQuest* quest = _current.Get();
  if (!quest) {
    // Destroyed while in progress: it is passed over without its rewards.
    _running = false;
    _questProgress.SetValue(_questProgress.Value() + 1);
    engine::PlayerPrefs::Save();
    StartCurrent();
    return;
  }
  Poll(*quest);
}

// Refreshes the window and arrows from the quest's present state, so a quest that becomes undone
// again loses its claim button and gets its arrows back.
void ServiceQuestQueue::Poll(AQuest& quest) {
  auto* window = Locator::Resolve<ModelUIQuestQueue>();
  if (auto* counting = dynamic_cast<AQuestCount*>(&quest); counting && window) {
    const int current = counting->Current();
    const int target = counting->Target();
    // Nothing to count is complete.
    const float ratio = target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 1.0f;
    window->ProgressLabel().SetValue(std::to_string(current) + "/" + std::to_string(target));
    // Compared before the new ratio is written, so the window bounces only on a change: 1/4 to 2/4
    // bounces, 1/2 to 2/4 does not. The ratio is not capped, and 6/4 gives 1.5.
    const bool changed = ratio != window->Progress().Value();
    window->Progress().SetValue(ratio);
    if (changed) window->Bounce().Invoke();
  }
  auto* arrows = Locator::Resolve<IQuestArrowSystem>();
  if (quest.Done()) {
    if (window) window->ClaimVisible().SetValue(true);
    if (arrows) arrows->Remove(quest.arrowTargets);
    // Kept last, because this starts the next quest, or ends the chain, before it returns.
    if (quest.autoClaim) CompleteQuest(true);
  } else {
    if (window) window->ClaimVisible().SetValue(false);
    if (arrows) arrows->Add(quest.arrowTargets);
  }
}

// Does not ask Done() again; the caller decides when a quest may be claimed. With no quest in
// progress the call does nothing, so a second claim during the pause is ignored.
void ServiceQuestQueue::CompleteQuest(bool autoClaimed) {
  AQuest* quest = _current.Get();
  if (!_running || !quest) return;
  const int index = _questProgress.Value();
  // Stored first: a run that ends while the rewards are paid resumes after this quest.
  _questProgress.SetValue(index + 1);
  engine::PlayerPrefs::Save();
  // Cleared before paying, so a claim made from within the rewards stops at the check above. The
  // local pointer still serves Exit and the event.
  _current.Reset();
  _running = false;
  PayRewards(*quest);
  if (auto* window = Locator::Resolve<ModelUIQuestQueue>()) window->Visible().SetValue(false);
  quest->Exit();
  if (auto* analytics = Locator::Resolve<Analytics::ServiceAnalytics>()) {
    auto* levels = Locator::Resolve<LevelFlow::ServiceLevelManager>();
    // Carries the index read before the raise: finishing quest 2 sends 2 although 3 is now stored.
    analytics->Send(EventQuestCompleted{levels ? levels->Level().Value() : 0, index, quest->gameObject()->name()});
  }
  if (autoClaimed) StartCurrent();
  else StartAfterPause(engine::Ref<ServiceQuestQueue>(this)).Forget();
}

// The index has already moved on, so a reward without a service to take it is logged and not paid
// later. Missing experience does not hold back the loot.
void ServiceQuestQueue::PayRewards(AQuest& quest) {
  if (quest.rewardExperience != 0) {
    if (auto* bar = Locator::Resolve<Progression::ModelLevelProgressBar>()) bar->AddExperience(quest.rewardExperience);
    else engine::Debug::LogError("QuestQueue: no ModelLevelProgressBar for the experience of '" + quest.gameObject()->name() + "'", this);
  }
  if (quest.rewardLoot.empty()) return;
  auto* inventory = Locator::Resolve<Looting::ServiceInventory>();
  if (!inventory) {
    engine::Debug::LogError("QuestQueue: no ServiceInventory for the loot of '" + quest.gameObject()->name() + "'", this);
    return;
  }
  for (const Looting::LootEntry& entry : quest.rewardLoot) inventory->Receive(entry.type.Get(), entry.amount);
  engine::PlayerPrefs::Save();
}

void ServiceQuestQueue::LookTarget() {
  AQuest* quest = _current.Get();
  // Between quests there is none to look at.
  if (!quest) return;
  if (Camera::CameraState* rig = quest->Camera()) Look(engine::Ref<Camera::CameraState>(rig), quest->cameraTime).Forget();
}

// Works from handles because the rig may be destroyed during the wait. The camera service is
// looked up again afterwards, and the rig is released only if it still exists.
engine::Task<void> ServiceQuestQueue::Look(engine::Ref<Camera::CameraState> rig, float seconds) {
  if (auto* camera = Locator::Resolve<Camera::ServiceCamera>()) camera->Focus(rig.Get());
  co_await engine::Delay(std::max(seconds, 0.0f));
  if (auto* camera = Locator::Resolve<Camera::ServiceCamera>(); camera && rig.Get()) camera->Forget(rig.Get());
}

// Static and holding only a handle, so a queue destroyed during the pause is not started again.
engine::Task<void> ServiceQuestQueue::StartAfterPause(engine::Ref<ServiceQuestQueue> queue) {
  co_await engine::Delay(ClaimPause);
  if (ServiceQuestQueue* alive = queue.Get()) alive->StartCurrent();
}

}  // namespace ZorrelCommons::Runtime::QuestQueue
