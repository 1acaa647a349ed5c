#pragma once
// ModelStackableRecycler: throws away items of the `recyclable` kinds, one per interaction pass of a
// pile standing in its zone ("ChannelStack"), toward `unstackPoint`.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableChannel.h"

namespace ZorrelCommons::Runtime::Stacking {

class ModelStack;
class StackableDefinition;

class ModelStackableRecycler : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  engine::Ref<engine::Transform> unstackPoint;
  std::vector<engine::Ref<StackableDefinition>> recyclable;

  template <class V>
  void Fields(V& v) {
    v("unstackPoint", unstackPoint);
    v("recyclable", recyclable);
  }

  ModelStackableRecycler();

  ZorrelCore::MVVM::ObservableChannel<ModelStack*>& ChannelStack() { return _channelStack; }

 private:
  void OnStack(ModelStack* const& pile);

  ZorrelCore::MVVM::ObservableChannel<ModelStack*> _channelStack;
};

}  // namespace ZorrelCommons::Runtime::Stacking
