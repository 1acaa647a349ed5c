#pragma once
// QuestConditionalObject: removes its object once the quest queue has reached destroyStep. It starts
// listening at its Start, when every object of the scene, the queue included, has been created.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace ZorrelCommons::Runtime::QuestQueue {

class QuestConditionalObject : public engine::Behaviour {
 public:
  int destroyStep = 0;

  template <class V>
  void Fields(V& v) {
    v("destroyStep", destroyStep);
  }

  void Start() override;
  void OnDestroy() override;

 private:
  // Cut safely even after the queue is gone.
  engine::Connection _subscription;
};

}  // namespace ZorrelCommons::Runtime::QuestQueue
