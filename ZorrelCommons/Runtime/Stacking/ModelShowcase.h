#pragma once
// ModelShowcase: gives a batch its capacity when created; a member of Filter<ModelShowcase> while
// enabled.
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionBuilding.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBatch.h"

namespace ZorrelCommons::Runtime::Stacking {

class ModelShowcase : public Progression::ProgressionBuilding {
 public:
  engine::Ref<ModelStackableBatch> batch;
  int capacity = 0;

  template <class V>
  void Fields(V& v) {
    ProgressionBuilding::Fields(v);
    v("batch", batch);
    v("capacity", capacity);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ZorrelCommons::Runtime::Stacking
