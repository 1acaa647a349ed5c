/*
 * Copies `capacity` into the batch once, in Awake, so a later change of the field does not reach
 * it; a showcase without a batch still registers.
 */
#include "ZorrelCommons/Runtime/Stacking/ModelShowcase.h"

#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Stacking {

using ZorrelCore::DependencyManagement::Locator;

void ModelShowcase::Awake() {
  if (ModelStackableBatch* shown = batch.Get()) shown->Capacity().SetValue(capacity);
}

void ModelShowcase::OnEnable() { Locator::Filter<ModelShowcase>().Add(this); }
void ModelShowcase::OnDisable() { Locator::Filter<ModelShowcase>().Remove(this); }

}  // namespace ZorrelCommons::Runtime::Stacking
