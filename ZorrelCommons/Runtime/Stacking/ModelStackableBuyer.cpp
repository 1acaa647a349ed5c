/*
 * Turns carried items into coins, at most one per signal on the channel. OnStack first finds a
 * price, then extracts an item of that kind, and pays only once it holds the item.
 */
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBuyer.h"

#include "Engine/Core/GameObject.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStack.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackable.h"

namespace ZorrelCommons::Runtime::Stacking {

ModelStackableBuyer::ModelStackableBuyer() {
  Publish("ChannelStack", _channelStack);
  _channelStack.AddListener(this, &ModelStackableBuyer::OnStack);
}

Looting::ModelLootableBatch* ModelStackableBuyer::Batch() {
  // A failed lookup is not remembered, so the search runs again on the next call.
  if (!_batch.Get()) _batch = gameObject()->GetComponentInChildren<Looting::ModelLootableBatch>(true);
  return _batch.Get();
}

void ModelStackableBuyer::OnStack(ModelStack* const& pile) {
  const BuyerConfiguration* prices = config.Get();
  Looting::ModelLootableBatch* heap = Batch();
  if (!pile || !prices || !heap) return;
  // The lowest item that is bought, as the pile's own extraction finds it.
  const BuyFormula* formula = nullptr;
  // The condition also assigns formula, so it stays null when no held item has a price, and the
  // pass ends below.
  for (const engine::Ref<ModelStackable>& held : pile->Stack())
    if (const ModelStackable* item = held.Get(); item && (formula = prices->Find(item->Definition()))) break;
  if (!formula || formula->price <= 0) return;
  ModelStackable* sold = nullptr;
  if (!pile->TryExtract(formula->definition.Get(), sold) || !sold) return;
  engine::Transform* at = appendSource.Get() ? appendSource.Get() : transform();
  sold->TweenRemove(at->position(), pile->vibrate);
  heap->Append(at, formula->price);
}

}  // namespace ZorrelCommons::Runtime::Stacking
