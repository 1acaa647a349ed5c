/*
 * Fills the batch beside it once at start. The capacity is set before the items are spawned, so
 * the batch has its limit when they arrive; without a batch it logs an error and does nothing.
 */
#include "ZorrelCommons/Runtime/Stacking/StackableBatchStock.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBatch.h"

namespace ZorrelCommons::Runtime::Stacking {

void StackableBatchStock::Start() {
  auto* batch = GetComponent<ModelStackableBatch>();
  if (!batch) {
    engine::Debug::LogError("StackableBatchStock: no ModelStackableBatch on its object", this);
    return;
  }
  batch->Capacity().SetValue(capacity);
  for (int i = 0; i < amount; ++i) batch->Spawn(transform());
}

}  // namespace ZorrelCommons::Runtime::Stacking
