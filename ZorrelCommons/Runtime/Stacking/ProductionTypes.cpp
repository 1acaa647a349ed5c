/*
 * Binds the names used in content to the production classes. Behaviours that sit on objects are
 * registered as components, while BuyerConfiguration is registered as an asset.
 */
#include "ZorrelCommons/Runtime/Stacking/ProductionTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "ZorrelCommons/Runtime/Stacking/BuyerConfiguration.h"
#include "ZorrelCommons/Runtime/Stacking/ModelDeliveryCar.h"
#include "ZorrelCommons/Runtime/Stacking/ModelShowcase.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableAutoConverter.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBuyer.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableConverter.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableSource.h"

namespace ZorrelCommons::Runtime::Stacking {

// The strings are the keys under which the registry knows these types, so renaming a class does
// not require changing its string, but changing a string breaks content that uses the old one.
void RegisterProductionTypes(engine::TypeRegistry& registry) {
  registry.Component<ModelStackableSource>("ModelStackableSource");
  registry.Component<ModelStackableConverter>("ModelStackableConverter");
  registry.Component<ModelStackableAutoConverter>("ModelStackableAutoConverter");
  registry.Component<ModelShowcase>("ModelShowcase");
  registry.Component<ModelDeliveryCar>("ModelDeliveryCar");
  registry.Asset<BuyerConfiguration>("BuyerConfiguration");
  registry.Component<ModelStackableBuyer>("ModelStackableBuyer");
}

}  // namespace ZorrelCommons::Runtime::Stacking
