#pragma once
// ProgressionUITrigger: walking into its trigger area (bound to ChannelVisit) opens the registered
// upgrade card window on `content`. Staying and leaving do nothing; the window closes by its button.
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Progression/DataProgressionCardList.h"
#include "ZorrelCommons/Runtime/Triggers/SignalTrigger.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Progression {

class ProgressionUITrigger : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  engine::Ref<DataProgressionCardList> content;

  template <class V>
  void Fields(V& v) {
    v("content", content);
  }

  ProgressionUITrigger();

  ZorrelCore::MVVM::ObservableChannel<Triggers::SignalTrigger>& ChannelVisit() { return _channelVisit; }

 private:
  void OnVisit(const Triggers::SignalTrigger& signal);

  ZorrelCore::MVVM::ObservableChannel<Triggers::SignalTrigger> _channelVisit;
};

}  // namespace ZorrelCommons::Runtime::Progression
