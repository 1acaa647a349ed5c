#pragma once
// StackableBatchStock: gives the batch on its object a capacity and a starting stock when the scene
// starts, for batches that no building owns (a shelf, a heap to carry away).
#include "Engine/Core/Component.h"

namespace ZorrelCommons::Runtime::Stacking {

class StackableBatchStock : public engine::Behaviour {
 public:
  int capacity = 0;
  int amount = 0;

  template <class V>
  void Fields(V& v) {
    v("capacity", capacity);
    v("amount", amount);
  }

  void Start() override;
};

}  // namespace ZorrelCommons::Runtime::Stacking
