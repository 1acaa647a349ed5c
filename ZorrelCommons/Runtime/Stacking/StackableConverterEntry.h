#pragma once
// StackableConverterEntry: one input of a converter, `requirement` items of its batch consumed per
// conversion; the batch's capacity is `capacity` times the level's multiplier.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBatch.h"

namespace ZorrelCommons::Runtime::Stacking {

struct StackableConverterEntry {
  engine::Ref<ModelStackableBatch> batch;
  int requirement = 0;
  int capacity = 0;

  template <class V>
  void Fields(V& v) {
    v("batch", batch);
    v("requirement", requirement);
    v("capacity", capacity);
  }

  // The input is short: its batch holds fewer than `requirement` items.
  bool CanConvert() const;
};

}  // namespace ZorrelCommons::Runtime::Stacking
