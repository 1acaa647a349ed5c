#pragma once
// ModelLootPile: a one-time heap. When created it fills its batch with `count` coins, unless its node
// says it was taken in an earlier run (then it removes itself). Once the batch has reported its coins
// to a looter, the node is upgraded (stored) and the pile removes itself. A pile whose node cannot
// take that step (missing, locked, or at its last level) would hand out its coins again every run,
// so it shows none and says why.
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionBuilding.h"

namespace ZorrelCommons::Runtime::Looting {

class ModelLootableBatch;

class ModelLootPile : public Progression::ProgressionBuilding {
 public:
  int count = 0;
  engine::Ref<ModelLootableBatch> batch;

  template <class V>
  void Fields(V& v) {
    ProgressionBuilding::Fields(v);
    v("count", count);
    v("batch", batch);
  }

  bool Armed() const { return _armed; }

  void Awake() override;
  void Update() override;

 private:
  bool _armed = false;
};

}  // namespace ZorrelCommons::Runtime::Looting
