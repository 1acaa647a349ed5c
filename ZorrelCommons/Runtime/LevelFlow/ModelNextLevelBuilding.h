#pragma once
// ModelNextLevelBuilding: the building whose trigger area ends the level. An Enter signal on
// ChannelNextLevelTrigger finishes the level of the registered level manager; Stay and Exit are
// ignored, and so is an Enter when no level manager is registered (with a warning).
#include "ZorrelCommons/Runtime/Progression/ProgressionBuilding.h"
#include "ZorrelCommons/Runtime/Triggers/SignalTrigger.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableChannel.h"

namespace ZorrelCommons::Runtime::LevelFlow {

class ModelNextLevelBuilding : public Progression::ProgressionBuilding {
 public:
  ModelNextLevelBuilding();

  ZorrelCore::MVVM::ObservableChannel<Triggers::SignalTrigger>& ChannelNextLevelTrigger() { return _channelNextLevelTrigger; }

 private:
  void OnNextLevelTrigger(const Triggers::SignalTrigger& signal);

  ZorrelCore::MVVM::ObservableChannel<Triggers::SignalTrigger> _channelNextLevelTrigger;
};

}  // namespace ZorrelCommons::Runtime::LevelFlow
