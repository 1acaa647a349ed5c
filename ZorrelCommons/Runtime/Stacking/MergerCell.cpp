/*
 * Holds one item and plays its fly-in. Push records the content before the animation starts, so
 * the cell counts as taken during the whole flight, and Pop completes the flight before it gives
 * the item away. Enabling and disabling add the cell to and remove it from its merger, which is
 * looked up once and cached.
 */
#include "ZorrelCommons/Runtime/Stacking/MergerCell.h"

#include "Engine/Core/GameObject.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackable.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableMerger.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

namespace ZorrelCommons::Runtime::Stacking {

using engine::Ref;
using engine::Vector3;
using ZorrelCore::EZTween::EZ;
using ZorrelCore::EZTween::EZData;
using ZorrelCore::Utils::Helper;

ModelStackableMerger* MergerCell::Merger() {
  if (ModelStackableMerger* merger = _merger.Get()) return merger;
  _merger = Ref<ModelStackableMerger>(gameObject()->GetComponentInParent<ModelStackableMerger>(true));
  return _merger.Get();
}

void MergerCell::Push(ModelStackable* item) {
  // A null item leaves the content and the reservation as they were.
  if (!item) return;
  _content = item;
  _reserved = false;
  if (_ez) _ez->Clear();
  const Vector3 start = item->CachedTransform()->position();
  // The tween outlives this call, so it holds references and checks both on each step.
  const Ref<ModelStackable> ref(item);
  const Ref<engine::Transform> cell(transform());
  _ez = EZ::Spawn();
  _ez->Tween(0.3f, [ref, cell, start](EZData d) {
    ModelStackable* flying = ref.Get();
    const engine::Transform* to = cell.Get();
    // The cell's position is read anew on each step, so the item still arrives if the station
    // moves.
    if (flying && to) flying->CachedTransform()->SetPosition(Helper::LerpParabolic(start, to->position(), d.Linear, 1));
  });
}

ModelStackable* MergerCell::Pop() {
  if (_ez && _ez->isRunning()) _ez->Forward();
  ModelStackable* item = _content.Get();
  _content = nullptr;
  return item;
}

void MergerCell::OnEnable() {
  if (ModelStackableMerger* merger = Merger()) merger->AddCell(this);
}

void MergerCell::OnDisable() {
  if (ModelStackableMerger* merger = Merger()) merger->RemoveCell(this);
}

}  // namespace ZorrelCommons::Runtime::Stacking
