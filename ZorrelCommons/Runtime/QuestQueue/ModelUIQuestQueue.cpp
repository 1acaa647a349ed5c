/*
 * Publishes the window's values and channels by name, registers the window with the locator, and
 * forwards its two buttons to the quest queue. The window holds no pointer to the queue: each
 * press resolves it anew, and a press without a queue does nothing.
 */
#include "ZorrelCommons/Runtime/QuestQueue/ModelUIQuestQueue.h"

#include "ZorrelCommons/Runtime/QuestQueue/IQuestQueue.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::QuestQueue {

using ZorrelCore::DependencyManagement::Locator;

ModelUIQuestQueue::ModelUIQuestQueue() {
  Publish("Visible", _visible);
  Publish("Title", _title);
  Publish("Icon", _icon);
  Publish("ProgressVisible", _progressVisible);
  Publish("ProgressLabel", _progressLabel);
  Publish("Progress", _progress);
  Publish("HasCamera", _hasCamera);
  Publish("ClaimVisible", _claimVisible);
  Publish("Bounce", _bounce);
  Publish("BtnFind", _btnFind);
  Publish("BtnClaim", _btnClaim);
}

// Attached here rather than in Start, so other objects can find the window from their own Start.
void ModelUIQuestQueue::Awake() { Locator::Single<ModelUIQuestQueue>().Attach(this); }
void ModelUIQuestQueue::OnDestroy() { Locator::Single<ModelUIQuestQueue>().Detach(this); }

void ModelUIQuestQueue::Start() {
  _btnClaim.AddListener(this, &ModelUIQuestQueue::OnClaim);
  _btnFind.AddListener(this, &ModelUIQuestQueue::OnFind);
}

void ModelUIQuestQueue::OnClaim() {
  // False tells the queue that the claim came from the button and not from an automatic claim.
  if (IQuestQueue* queue = Locator::Resolve<IQuestQueue>()) queue->CompleteQuest(false);
}

void ModelUIQuestQueue::OnFind() {
  if (IQuestQueue* queue = Locator::Resolve<IQuestQueue>()) queue->LookTarget();
}

}  // namespace ZorrelCommons::Runtime::QuestQueue
