#pragma once
// ModelStackableAutoConverter: produces items of its output batch's kind from nothing, one every
// `duration` seconds of game time while the building is above level 0 and the output is not full.
// The output capacity is the level's capacityMultiplier, rounded down.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionBuilding.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionChannel.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBatch.h"
#include "ZorrelCommons/Runtime/Stacking/StackableLevels.h"
#include "ZorrelCommons/Runtime/Triggers/SignalTrigger.h"

namespace ZorrelCommons::Runtime::Stacking {

class ModelStackableAutoConverter : public Progression::ProgressionBuilding {
 public:
  Progression::ProgressionChannel<StackableConverterLevel> channel;
  engine::Ref<engine::Transform> conversionPoint;
  engine::Ref<ModelStackableBatch> result;

  template <class V>
  void Fields(V& v) {
    ProgressionBuilding::Fields(v);
    v("channel", channel);
    v("conversionPoint", conversionPoint);
    v("result", result);
  }

  ModelStackableAutoConverter();

  ZorrelCore::MVVM::ObservableData<bool>& IsWork() { return _isWork; }
  // Seconds into the current item.
  ZorrelCore::MVVM::ObservableData<float>& Progress() { return _progress; }
  float ConversionTime() const { return _conversionTime; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnFull(const bool& full) { _isFull = full; }
  void OnChannelLevel(const int& level);

  float _conversionTime = 3;
  bool _isFull = false;
  ZorrelCore::MVVM::ObservableData<bool> _isWork{false};
  ZorrelCore::MVVM::ObservableData<float> _progress{0};
  // Published as the converter's are; not used here.
  ZorrelCore::MVVM::ObservableData<bool> _isLoaded{false};
  ZorrelCore::MVVM::ObservableChannel<Triggers::SignalTrigger> _channelHitbox;
};

}  // namespace ZorrelCommons::Runtime::Stacking
