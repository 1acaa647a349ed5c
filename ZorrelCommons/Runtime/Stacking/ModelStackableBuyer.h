#pragma once
// ModelStackableBuyer: a sale point. Each pass of a carried pile through its zone (ChannelStack) takes
// the lowest item the configuration buys, throws it to appendSource and puts its price in coins on the
// coin heap on this object or below it. The heap and the price are checked before the item is taken,
// so an item is never taken for nothing.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootableBatch.h"
#include "ZorrelCommons/Runtime/Stacking/BuyerConfiguration.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Stacking {

class ModelStack;

class ModelStackableBuyer : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  engine::Ref<BuyerConfiguration> config;
  engine::Ref<engine::Transform> appendSource;

  template <class V>
  void Fields(V& v) {
    v("config", config);
    v("appendSource", appendSource);
  }

  ModelStackableBuyer();

  // The coin heap, looked up on first use.
  Looting::ModelLootableBatch* Batch();
  ZorrelCore::MVVM::ObservableChannel<ModelStack*>& ChannelStack() { return _channelStack; }

 private:
  void OnStack(ModelStack* const& pile);

  engine::Ref<Looting::ModelLootableBatch> _batch;
  ZorrelCore::MVVM::ObservableChannel<ModelStack*> _channelStack;
};

}  // namespace ZorrelCommons::Runtime::Stacking
