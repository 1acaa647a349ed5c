#include "ZorrelCommons/Runtime/Stacking/StackableDefinition.h"

#include "ZorrelCommons/Runtime/Stacking/ModelStackable.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/PoolingExt.h"

namespace ZorrelCommons::Runtime::Stacking {

using ZorrelCore::Pooling::PoolingExt;

std::string StackableDefinition::Validate() const {
  if (std::string error = SettingsAssetWithGuid::Validate(); !error.empty()) return error;
  if (!(weight > 0)) return "field 'weight': must be above 0";
  return {};
}

ModelStackable* StackableDefinition::Spawn() {
  ModelStackable* item = PoolingExt::SpawnPoolable(stackableTemplate.Get());
  if (item) item->Build(this);
  return item;
}

void StackableDefinition::Remove(ModelStackable* item) {
  // Every item came from the template; once it is gone (the world is closing) the item goes with its
  // scene instead.
  if (item && stackableTemplate.Get()) PoolingExt::RemovePoolable(stackableTemplate.Get(), item);
}

}  // namespace ZorrelCommons::Runtime::Stacking
