#pragma once
// ModelStackableConverter: takes one set of inputs (each entry's requirement off its batch, thrown to
// the conversion point) and, after `duration` seconds of work, puts one item of the output batch's
// kind into it. Work ticks while its operator's node is above level 0, and while the player stands in
// its area (ChannelHitbox) with the building above level 0; leaving the area restarts the conversion.
//
// A batch listed by more than one entry must hold all their requirements together before anything
// is taken, and a set that cannot be taken whole is put back. The converter needs at least one
// input, each asking for at least one item: it never produces from nothing. A duration of 0 or less
// completes a loaded conversion at once.
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionBuilding.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionChannel.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBatch.h"
#include "ZorrelCommons/Runtime/Stacking/StackableConverterEntry.h"
#include "ZorrelCommons/Runtime/Stacking/StackableLevels.h"
#include "ZorrelCommons/Runtime/Triggers/SignalTrigger.h"

namespace ZorrelCommons::Runtime::Stacking {

class ModelStackableConverter : public Progression::ProgressionBuilding {
 public:
  Progression::ProgressionChannel<StackableConverterLevel> channel;
  Progression::ProgressionChannel<StackableConverterOperatorLevel> channelOperator;
  engine::Ref<engine::Transform> conversionPoint;
  std::vector<StackableConverterEntry> source;
  engine::Ref<ModelStackableBatch> result;
  std::string activatorAnimation;

  template <class V>
  void Fields(V& v) {
    ProgressionBuilding::Fields(v);
    v("channel", channel);
    v("channelOperator", channelOperator);
    v("conversionPoint", conversionPoint);
    v("source", source);
    v("result", result);
    v("activatorAnimation", activatorAnimation);
  }

  ModelStackableConverter();

  std::string Validate() const;

  ZorrelCore::MVVM::ObservableData<bool>& IsWork() { return _isWork; }
  ZorrelCore::MVVM::ObservableData<bool>& IsLoaded() { return _isLoaded; }
  ZorrelCore::MVVM::ObservableData<float>& Progress() { return _progress; }
  ZorrelCore::MVVM::ObservableChannel<Triggers::SignalTrigger>& ChannelHitbox() { return _channelHitbox; }
  // Null without an operator node.
  ZorrelCore::MVVM::ObservableData<int>* OperatorLevel() const { return channelOperator.NodeLevel(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnChannelLevel(const int& level);
  void OnHitbox(const Triggers::SignalTrigger& signal);
  // Every input's requirement together, or nothing.
  bool TryLoad();
  void Tick();

  ZorrelCore::MVVM::ObservableData<bool> _isWork{false};
  ZorrelCore::MVVM::ObservableData<bool> _isLoaded{false};
  ZorrelCore::MVVM::ObservableData<float> _progress{0};
  ZorrelCore::MVVM::ObservableChannel<Triggers::SignalTrigger> _channelHitbox;
};

}  // namespace ZorrelCommons::Runtime::Stacking
