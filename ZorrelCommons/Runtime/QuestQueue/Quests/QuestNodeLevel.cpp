/*
 * Polls a progression node's level for two quests and upgrades the node for a third, whose Enter
 * rearms the flag that its first Done uses up.
 */
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestNodeLevel.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

bool QuestNodeLevel::Done() {
  const Progression::ProgressionNode* n = node.Get();
  return n && n->NodeLevel().Value() >= nodeLevelReq;
}

int QuestNodeLevelCount::Current() {
  const Progression::ProgressionNode* n = node.Get();
  return n ? n->NodeLevel().Value() : 0;
}

void QuestNodeUpgrader::Enter() {
  AQuest::Enter();
  _upgraded = false;
}

bool QuestNodeUpgrader::Done() {
  if (!_upgraded) {
    // Set before the upgrade and even when the node is missing, so the quest ends either way and
    // does not hold up the chain.
    _upgraded = true;
    if (Progression::ProgressionNode* n = node.Get()) n->Upgrade();
  }
  return true;
}

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
