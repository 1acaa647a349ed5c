#pragma once
// The quests about one progression node: QuestNodeLevel is done once the node reaches nodeLevelReq;
// QuestNodeLevelCount counts the node's level up to it; QuestNodeUpgrader upgrades the node once
// each time it starts and is then done.
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionNode.h"
#include "ZorrelCommons/Runtime/QuestQueue/AQuest.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

class QuestNodeLevel : public AQuest {
 public:
  engine::Ref<Progression::ProgressionNode> node;
  int nodeLevelReq = 1;

  template <class V>
  void Fields(V& v) {
    AQuest::Fields(v);
    v("node", node);
    v("nodeLevelReq", nodeLevelReq);
  }

  bool Done() override;
};

class QuestNodeLevelCount : public AQuestCount {
 public:
  engine::Ref<Progression::ProgressionNode> node;
  int nodeLevelReq = 1;

  template <class V>
  void Fields(V& v) {
    AQuest::Fields(v);
    v("node", node);
    v("nodeLevelReq", nodeLevelReq);
  }

  int Current() override;
  int Target() override { return nodeLevelReq; }
};

class QuestNodeUpgrader : public AQuest {
 public:
  engine::Ref<Progression::ProgressionNode> node;

  template <class V>
  void Fields(V& v) {
    AQuest::Fields(v);
    v("node", node);
  }

  // The first poll after each start upgrades the node; every poll answers done.
  bool Done() override;
  void Enter() override;

 private:
  bool _upgraded = false;
};

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
