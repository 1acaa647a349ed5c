#pragma once
// BatchWorkerTarget: marks the batch on its object as a place where stack workers unload, at the
// batch's push point; workers prefer the highest priority. In the world's set of targets while
// enabled.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"

namespace ZorrelCommons::Runtime::Stacking {

class ModelStackableBatch;
class StackableDefinition;

class BatchWorkerTarget : public engine::Behaviour {
 public:
  int priority = 0;

  template <class V>
  void Fields(V& v) {
    v("priority", priority);
  }

  ModelStackableBatch* Batch();
  engine::Vector3 UnstackPoint();
  StackableDefinition* RequiredStackable();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<ModelStackableBatch> _batch;
};

}  // namespace ZorrelCommons::Runtime::Stacking
