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
  if (item) PoolingExt::RemovePoolable(stackableTemplate.Get(), item);
}

}  // namespace ZorrelCommons::Runtime::Stacking
