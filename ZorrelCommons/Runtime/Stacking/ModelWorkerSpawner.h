#pragma once
// ModelWorkerSpawner: keeps as many stack workers as its node's level, taken from the template pool
// and started at its own transform. Workers are never taken back.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionBuilding.h"

namespace ZorrelCommons::Runtime::Stacking {

class ModelStackWorker;

class ModelWorkerSpawner : public Progression::ProgressionBuilding {
 public:
  // "template" in content.
  engine::Ref<ModelStackWorker> workerTemplate;
  engine::Ref<engine::Transform> chillPoint;
  engine::Ref<engine::Transform> recyclePoint;

  template <class V>
  void Fields(V& v) {
    ProgressionBuilding::Fields(v);
    v("template", workerTemplate);
    v("chillPoint", chillPoint);
    v("recyclePoint", recyclePoint);
  }

  const std::vector<engine::Ref<ModelStackWorker>>& Current() const { return _current; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnLevel(const int& level);

  std::vector<engine::Ref<ModelStackWorker>> _current;
};

}  // namespace ZorrelCommons::Runtime::Stacking
