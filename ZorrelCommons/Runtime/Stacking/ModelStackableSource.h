#pragma once
// ModelStackableSource: a producer that spawns items into its output batch, one every `cooldown`
// seconds of game time while the batch holds fewer than `maxAmount` (both from the channel's level).
// It works while its own node's level is above 0 and no delivery car mutes it. Stock is not stored:
// each load with a level above 0 starts with initialCount items.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionBuilding.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionChannel.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBatch.h"
#include "ZorrelCommons/Runtime/Stacking/StackableLevels.h"

namespace ZorrelCommons::Runtime::Stacking {

class ModelStackableSource : public Progression::ProgressionBuilding {
 public:
  Progression::ProgressionChannel<StackableSourceLevel> channel;
  engine::Ref<engine::Transform> spawnPoint;
  engine::Ref<ModelStackableBatch> batch;
  int initialCount = 0;

  template <class V>
  void Fields(V& v) {
    ProgressionBuilding::Fields(v);
    v("channel", channel);
    v("spawnPoint", spawnPoint);
    v("batch", batch);
    v("initialCount", initialCount);
  }

  ModelStackableSource();

  ZorrelCore::MVVM::ObservableData<bool>& IsWork() { return _isWork; }
  bool Muted() const { return _muted; }
  void SetMuted(bool muted) { _muted = muted; }
  float Timer() const { return _timer; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnBuildingLevel(const int& level);
  void OnChannelLevel(const int& level);

  ZorrelCore::MVVM::ObservableData<bool> _isWork{false};
  bool _muted = false;
  float _timer = 0;
};

}  // namespace ZorrelCommons::Runtime::Stacking
