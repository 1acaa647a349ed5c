#pragma once
// QuestTriggerVisit: done while the visitor stands inside the world bounds of the quest's own
// collider, faces included.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "ZorrelCommons/Runtime/QuestQueue/AQuest.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

class QuestTriggerVisit : public AQuest {
 public:
  engine::Ref<engine::Transform> visitor;

  template <class V>
  void Fields(V& v) {
    AQuest::Fields(v);
    v("visitor", visitor);
  }

  bool Done() override;

 private:
  engine::Ref<engine::Collider> _hitbox;
};

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
