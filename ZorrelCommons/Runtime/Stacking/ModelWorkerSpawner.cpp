/*
 * Tops up the workers whenever the node's level changes, listening from Awake until OnDestroy.
 * With one worker present, level 3 adds two, while a lower level leaves the list as it is.
 */
#include "ZorrelCommons/Runtime/Stacking/ModelWorkerSpawner.h"

#include "ZorrelCommons/Runtime/Stacking/ModelStackWorker.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/PoolingExt.h"

namespace ZorrelCommons::Runtime::Stacking {

using ZorrelCore::Pooling::PoolingExt;

void ModelWorkerSpawner::Awake() {
  if (auto* level = NodeLevel()) level->AddListener(this, &ModelWorkerSpawner::OnLevel);
}

void ModelWorkerSpawner::OnDestroy() {
  if (auto* level = NodeLevel()) level->RemoveListener(this, &ModelWorkerSpawner::OnLevel);
}

void ModelWorkerSpawner::OnLevel(const int& level) {
  while (static_cast<int>(_current.size()) < level) {
    ModelStackWorker* worker = PoolingExt::SpawnPoolable(workerTemplate.Get());
    // Stops the loop when the pool gives no worker; the count would otherwise never reach the
    // level.
    if (!worker) return;
    worker->Init(transform(), chillPoint.Get(), recyclePoint.Get());
    _current.emplace_back(worker);
  }
}

}  // namespace ZorrelCommons::Runtime::Stacking
