#pragma once
// BatchWorkerSource: marks the batch on its object as a place where stack workers may load, at the
// batch's pop point. In the world's set of sources while enabled.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"

namespace ZorrelCommons::Runtime::Stacking {

class ModelStackableBatch;

class BatchWorkerSource : public engine::Behaviour {
 public:
  ModelStackableBatch* Batch();
  engine::Vector3 CollectPoint();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<ModelStackableBatch> _batch;
};

}  // namespace ZorrelCommons::Runtime::Stacking
