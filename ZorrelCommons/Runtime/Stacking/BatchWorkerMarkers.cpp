/*
 * Gives stack workers a way to find batches. Each marker looks up the batch on its own object on
 * first use, keeps it in `_batch`, and answers position and item kind from it. Registration
 * follows enable and disable, so code that walks the filter, as ModelStackWorker::NeededKinds does
 * for targets, meets only enabled markers.
 */
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Stacking/BatchWorkerSource.h"
#include "ZorrelCommons/Runtime/Stacking/BatchWorkerTarget.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBatch.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Stacking {

using ZorrelCore::DependencyManagement::Locator;

namespace {
// A null cache is not remembered as "no batch": a marker without one repeats the component search
// on each call, so a batch that turns up later is still found.
ModelStackableBatch* FetchBatch(engine::Component& marker, engine::Ref<ModelStackableBatch>& cache) {
  if (ModelStackableBatch* batch = cache.Get()) return batch;
  cache = engine::Ref<ModelStackableBatch>(marker.GetComponent<ModelStackableBatch>());
  return cache.Get();
}

// The point's world position; the marker's own without a batch or a point.
engine::Vector3 PointOf(engine::Component& marker, const engine::Transform* point) {
  return point ? point->position() : marker.transform()->position();
}
}  // namespace

ModelStackableBatch* BatchWorkerSource::Batch() { return FetchBatch(*this, _batch); }

engine::Vector3 BatchWorkerSource::CollectPoint() {
  ModelStackableBatch* batch = Batch();
  return PointOf(*this, batch ? batch->popPoint.Get() : nullptr);
}

void BatchWorkerSource::OnEnable() { Locator::Filter<BatchWorkerSource>().Add(this); }
void BatchWorkerSource::OnDisable() { Locator::Filter<BatchWorkerSource>().Remove(this); }

ModelStackableBatch* BatchWorkerTarget::Batch() { return FetchBatch(*this, _batch); }

engine::Vector3 BatchWorkerTarget::UnstackPoint() {
  ModelStackableBatch* batch = Batch();
  return PointOf(*this, batch ? batch->pushPoint.Get() : nullptr);
}

// Null covers both a missing batch and a batch without a definition; a caller cannot tell the two
// apart.
StackableDefinition* BatchWorkerTarget::RequiredStackable() {
  ModelStackableBatch* batch = Batch();
  return batch ? batch->definition.Get() : nullptr;
}

void BatchWorkerTarget::OnEnable() { Locator::Filter<BatchWorkerTarget>().Add(this); }
void BatchWorkerTarget::OnDisable() { Locator::Filter<BatchWorkerTarget>().Remove(this); }

}  // namespace ZorrelCommons::Runtime::Stacking
