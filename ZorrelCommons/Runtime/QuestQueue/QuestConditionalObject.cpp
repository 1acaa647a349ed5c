/*
 * Subscribes to the queue's progress on Start and destroys its own game object when a reported
 * step is high enough; without a queue the object simply stays.
 */
#include "ZorrelCommons/Runtime/QuestQueue/QuestConditionalObject.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/QuestQueue/IQuestQueue.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::QuestQueue {

void QuestConditionalObject::Start() {
  IQuestQueue* queue = ZorrelCore::DependencyManagement::Locator::Resolve<IQuestQueue>();
  if (!queue) return;
  _subscription = queue->QuestProgress().AddListener([self = engine::Ref<QuestConditionalObject>(this)](const int& step) {
    QuestConditionalObject* alive = self.Get();
    // Compares with >= so that skipped steps count too: with destroyStep 3, a report of 5 also
    // removes the object. The handle covers a report that arrives after the component is gone.
    if (alive && step >= alive->destroyStep) engine::Object::Destroy(alive->gameObject());
  });
}

void QuestConditionalObject::OnDestroy() { _subscription.Disconnect(); }

}  // namespace ZorrelCommons::Runtime::QuestQueue
