/*
 * Runs each delay as a detached task that carries a handle to the quest and a start number, so a
 * wait that outlives its quest or belongs to an earlier start changes nothing.
 */
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestDelay.h"

#include <algorithm>

#include "Engine/Async/FrameWait.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

namespace {

engine::Task<void> Wait(engine::Ref<QuestDelay> quest, float seconds, int start) {
  co_await engine::Delay(seconds);
  // The handle is read only after the wait, since the quest may be destroyed meanwhile.
  if (QuestDelay* alive = quest.Get()) alive->WaitOver(start);
}

}  // namespace

void QuestDelay::Enter() {
  _isDone = false;
  // A negative delay counts as 0. Raising _start makes older waits stale: after a second Enter,
  // WaitOver(1) finds _start at 2.
  Wait(engine::Ref<QuestDelay>(this), std::max(delaySeconds, 0.0f), ++_start).Forget();
}

void QuestDelay::WaitOver(int start) {
  if (start == _start) _isDone = true;
}

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
