/*
 * Takes one item of a listed kind out of the pile on each pass and sends it off with a removal
 * tween. Without an unstackPoint the item flies to the recycler's own position, and a pile with no
 * matching item is left alone.
 */
#include "ZorrelCommons/Runtime/Stacking/ModelStackableRecycler.h"

#include "ZorrelCommons/Runtime/Stacking/ModelStack.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackable.h"
#include "ZorrelCommons/Runtime/Stacking/StackableDefinition.h"

namespace ZorrelCommons::Runtime::Stacking {

ModelStackableRecycler::ModelStackableRecycler() {
  Publish("ChannelStack", _channelStack);
  _channelStack.AddListener(this, &ModelStackableRecycler::OnStack);
}

void ModelStackableRecycler::OnStack(ModelStack* const& pile) {
  if (!pile) return;
  ModelStackable* item = pile->ExtractAny(recyclable);
  if (!item) return;
  const engine::Transform* point = unstackPoint.Get();
  item->TweenRemove(point ? point->position() : transform()->position(), pile->vibrate);
}

}  // namespace ZorrelCommons::Runtime::Stacking
