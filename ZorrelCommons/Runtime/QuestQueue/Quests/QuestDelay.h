#pragma once
// QuestDelay: done delaySeconds of game time after it starts.
#include "ZorrelCommons/Runtime/QuestQueue/AQuest.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

class QuestDelay : public AQuest {
 public:
  float delaySeconds = 0;

  template <class V>
  void Fields(V& v) {
    AQuest::Fields(v);
    v("delaySeconds", delaySeconds);
  }

  bool Done() override { return _isDone; }
  // Starts the wait; writes no log line.
  void Enter() override;
  // The wait of the given start is over; a wait of an earlier start counts for nothing.
  void WaitOver(int start);

 private:
  bool _isDone = false;
  int _start = 0;
};

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
