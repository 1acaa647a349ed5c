#pragma once
// ModelStackableMerger: a merge station fed by a pile zone on its "ChannelStack". On each pass of a
// pile it merges (an item of the pile with a like item lying in a cell), else drops an item into a
// free cell, else picks one back from a cell within reach. A merge result appears at `mergePoint`
// 0.3 s of game time later and merges again with a like item lying in a cell (a chain), or else lands
// in the cell the merge freed. Drops and picks rest the station for `timeout` seconds of real time.
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionBuilding.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableChannel.h"

namespace ZorrelCommons::Runtime::Stacking {

class MergerCell;
class MergerConfiguration;
class ModelStack;
class ModelStackable;
class StackableDefinition;

class ModelStackableMerger : public Progression::ProgressionBuilding {
 public:
  engine::Ref<MergerConfiguration> configuration;
  float pickDistance = 1;
  float timeout = 2;
  engine::Ref<engine::Transform> mergePoint;

  template <class V>
  void Fields(V& v) {
    ProgressionBuilding::Fields(v);
    v("configuration", configuration);
    v("pickDistance", pickDistance);
    v("timeout", timeout);
    v("mergePoint", mergePoint);
  }

  ModelStackableMerger();

  // Enabled cells, in the order they were enabled.
  std::vector<MergerCell*> Cells() const;
  void AddCell(MergerCell* cell);
  void RemoveCell(MergerCell* cell);

  ZorrelCore::MVVM::ObservableChannel<ModelStack*>& ChannelStack() { return _channelStack; }
  ZorrelCore::MVVM::ObservableChannel<>& MergeFx() { return _mergeFx; }

 private:
  void OnStack(ModelStack* const& pile);
  bool TryMerge(ModelStack& pile);
  bool TryDrop(ModelStack& pile);
  bool TryPick(ModelStack& pile);
  // The first occupied cell holding an item of kind; null when none.
  MergerCell* CellWith(const StackableDefinition* kind) const;
  MergerCell* FirstFree() const;
  engine::Vector3 MergePosition() const;
  // Pops the cell and throws both items to the merge point.
  void Consume(MergerCell& cell, ModelStackable& item, bool vibrate);
  static engine::Task<void> SpawnResult(engine::Ref<ModelStackableMerger> merger, engine::Ref<StackableDefinition> result,
                                        engine::Ref<MergerCell> reserved, bool vibrate);

  std::vector<engine::Ref<MergerCell>> _cells;
  double _cooldownTime = 0;
  ZorrelCore::MVVM::ObservableChannel<ModelStack*> _channelStack;
  ZorrelCore::MVVM::ObservableChannel<> _mergeFx;
};

}  // namespace ZorrelCommons::Runtime::Stacking
