#pragma once
// IQuestQueue: the quest chain as other code sees it. PushEvent hands a payload to the current quest
// when that quest handles payloads of that type (IQuestEventHandler<T>), and is dropped otherwise.
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"

namespace ZorrelCommons::Runtime::QuestQueue {

class AQuest;

template <class T>
class IQuestEventHandler {
 public:
  virtual ~IQuestEventHandler() = default;
  virtual void PushEvent(const T& payload) = 0;
};

class IQuestQueue {
 public:
  virtual ~IQuestQueue() = default;
  virtual ZorrelCore::MVVM::ObservableData<int>& QuestProgress() = 0;
  virtual void CompleteQuest(bool autoClaimed) = 0;
  virtual void LookTarget() = 0;
  // The quest in progress; none between a claim and the next quest.
  virtual AQuest* CurrentQuest() const = 0;

  template <class T>
  void PushEvent(const T& payload) {
    if (auto* handler = dynamic_cast<IQuestEventHandler<T>*>(CurrentQuest())) handler->PushEvent(payload);
  }
};

}  // namespace ZorrelCommons::Runtime::QuestQueue
