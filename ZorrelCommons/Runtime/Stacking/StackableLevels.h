#pragma once
// The per-level records of the production buildings, read through a ProgressionChannel (a level past
// the table reads as all zero), and the output step that converters share.
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackable.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBatch.h"
#include "ZorrelCommons/Runtime/Stacking/StackableDefinition.h"

namespace ZorrelCommons::Runtime::Stacking {

struct StackableSourceLevel {
  // Stock at which production pauses, and the batch's capacity.
  int maxAmount = 0;
  // Seconds per item.
  float cooldown = 0;

  template <class V>
  void Fields(V& v) {
    v("maxAmount", maxAmount);
    v("cooldown", cooldown);
  }
};

struct StackableConverterLevel {
  // Seconds per conversion.
  float duration = 0;
  // Multiplies the input capacities of a converter; the output capacity of an auto-converter.
  float capacityMultiplier = 0;

  template <class V>
  void Fields(V& v) {
    v("duration", duration);
    v("capacityMultiplier", capacityMultiplier);
  }
};

// Only the level of its node matters: an operator works from level 1.
struct StackableConverterOperatorLevel {
  template <class V>
  void Fields(V&) {}
};

// A new item of the batch's kind at the point, pushed into the batch.
inline void SpawnInto(ModelStackableBatch& batch, engine::Transform* point, bool vibrate) {
  StackableDefinition* kind = batch.definition.Get();
  ModelStackable* item = kind ? kind->Spawn() : nullptr;
  if (!item) return;
  item->Init(point);
  batch.Push(item, vibrate);
}

}  // namespace ZorrelCommons::Runtime::Stacking
