#pragma once
// The quests about a joint rope: QuestRopeConnectedTo is done while the rope is attached to anchor;
// QuestRopeIsAttached while it is attached to anything (xor invert).
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/QuestQueue/AQuest.h"
#include "ZorrelCommons/Runtime/Rope/ModelJointRope.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

class QuestRopeConnectedTo : public AQuest {
 public:
  engine::Ref<Rope::ModelJointRope> rope;
  engine::Ref<engine::Transform> anchor;

  template <class V>
  void Fields(V& v) {
    AQuest::Fields(v);
    v("rope", rope);
    v("anchor", anchor);
  }

  bool Done() override {
    const Rope::ModelJointRope* r = rope.Get();
    return r && r->IsAttachedTo(anchor.Get());
  }
};

class QuestRopeIsAttached : public AQuest {
 public:
  engine::Ref<Rope::ModelJointRope> rope;
  bool invert = false;

  template <class V>
  void Fields(V& v) {
    AQuest::Fields(v);
    v("rope", rope);
    v("invert", invert);
  }

  bool Done() override {
    const Rope::ModelJointRope* r = rope.Get();
    return (r && r->IsAttached()) != invert;
  }
};

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
