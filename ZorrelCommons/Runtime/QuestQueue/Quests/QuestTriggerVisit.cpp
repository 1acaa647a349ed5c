/*
 * Tests the visitor's position against the collider's bounds at each poll, so leaving them makes
 * the quest undone again.
 */
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestTriggerVisit.h"

#include "Engine/Core/GameObject.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

bool QuestTriggerVisit::Done() {
  // Looked up on the first poll and again whenever the handle reads none.
  if (!_hitbox.Get()) _hitbox = GetComponent<engine::Collider>();
  const engine::Collider* hitbox = _hitbox.Get();
  const engine::Transform* who = visitor.Get();
  return hitbox && who && hitbox->bounds().Contains(who->position());
}

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
