/*
 * Decides where a stack worker walks, one state at a time. GetTarget does more than return a
 * point: it also picks and drops sources or targets and may change state, in which case the worker
 * stays put for that call. Collect and deliver both leave through SWorkerStep, which chooses the
 * next one by the weight on board. The states move no items themselves; they only read the pile
 * and the batches.
 */
#include "ZorrelCommons/Runtime/Stacking/SWorkerStates.h"

#include <climits>
#include <unordered_map>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Stacking/BatchWorkerSource.h"
#include "ZorrelCommons/Runtime/Stacking/BatchWorkerTarget.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStack.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackWorker.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBatch.h"
#include "ZorrelCommons/Runtime/Stacking/StackableDefinition.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Stacking {

using engine::Ref;
using engine::Vector3;
using ZorrelCore::DependencyManagement::Locator;

namespace {
Vector3 OwnPosition(ModelStackWorker* worker) { return worker ? worker->transform()->position() : Vector3::zero; }
}  // namespace

Vector3 SWorkerAbstract::GetTarget() { return OwnPosition(Subject()); }

void SWorkerStep::Enter() {
  ModelStackWorker* worker = Subject();
  ModelStack* pile = worker ? worker->Stack() : nullptr;
  if (!pile || pile->TotalWeight() <= 0) ChangeState<SWorkerCollect>();
  else ChangeState<SWorkerDeliver>();
}

// Picks one horizontal direction for the whole state, so the idle point does not jump between
// calls. A nearly vertical random vector has no usable direction and gives no offset.
void SWorkerCollect::Enter() {
  Vector3 flat = engine::Random::onUnitSphere();
  flat.y = 0;
  ChillOffset = flat.magnitude() < 0.00001f ? Vector3::zero : flat.normalized();
}

Vector3 SWorkerCollect::GetTarget() {
  ModelStackWorker* worker = Subject();
  ModelStack* pile = worker ? worker->Stack() : nullptr;
  if (!pile) return OwnPosition(worker);
  const float capacity = static_cast<float>(pile->Capacity());

  BatchWorkerSource* source = Source.Get();
  ModelStackableBatch* sourceBatch = source ? source->Batch() : nullptr;
  const bool dry = !sourceBatch || sourceBatch->Amount().Value() <= 0;
  // A full pile ends collecting, and so does a partial one whose source is empty or unset, so a
  // worker does not wait with goods on board.
  if (pile->TotalWeight() >= capacity || (pile->Count() > 0 && dry)) {
    ChangeState<SWorkerStep>();
    return OwnPosition(worker);
  }

  // Only a source that could fill the whole pile is kept between calls. With a capacity of 10, a
  // batch weighing 12 stays chosen, while one weighing 8 is dropped and must win the search below
  // again, so a fuller one can replace it.
  if (source && (!source->isActiveAndEnabled() || !sourceBatch || sourceBatch->TotalWeight().Value() < capacity)) {
    Source = nullptr;
    source = nullptr;
  }
  if (!source) {
    const auto needed = worker->NeededKinds();
    if (!needed.empty()) {
      int best = 0;
      for (BatchWorkerSource* candidate : Locator::Filter<BatchWorkerSource>()) {
        ModelStackableBatch* batch = candidate->Batch();
        if (!batch || batch->IsEmpty().Value() || !needed.contains(batch->definition.Get())) continue;
        // On equal amounts the one visited later, registered first, wins.
        if (!source || batch->Amount().Value() >= best) {
          source = candidate;
          best = batch->Amount().Value();
        }
      }
      Source = source;
    }
  }
  if (source) return source->CollectPoint();
  const engine::Transform* chill = worker->ChillPoint();
  return (chill ? chill->position() : OwnPosition(worker)) + ChillOffset;
}

void SWorkerDeliver::Enter() {
  // Patience counts from the start of this delivery, not from the start of the game.
  LastAction = engine::Time::time();
}

Vector3 SWorkerDeliver::GetTarget() {
  ModelStackWorker* worker = Subject();
  ModelStack* pile = worker ? worker->Stack() : nullptr;
  if (!pile) return OwnPosition(worker);
  if (pile->TotalWeight() <= 0) {
    ChangeState<SWorkerStep>();
    return OwnPosition(worker);
  }

  // The pile's query takes a range of kinds, so the single kind is passed as an array of one.
  auto holdsKindOf = [pile](BatchWorkerTarget* target) {
    const Ref<StackableDefinition> kind(target->RequiredStackable());
    return pile->ContainsAny(ModelStack::Kinds(&kind, 1));
  };

  BatchWorkerTarget* current = Current.Get();
  if (current && !current->isActiveAndEnabled()) current = nullptr;
  if (current) {
    ModelStackableBatch* batch = current->Batch();
    if (!batch) {
      current = nullptr;
    } else if (batch->IsFull().Value()) {
      // A full target is kept for a while, as it may get room again. Once patience runs out it is
      // let go, and the search below skips full batches.
      PatienceFull += engine::Time::deltaTime();
      if (PatienceFull > worker->patienceSeconds) current = nullptr;
    } else if (!holdsKindOf(current)) {
      current = nullptr;
    }
  }
  if (!current) {
    int best = INT_MIN;
    for (BatchWorkerTarget* candidate : Locator::Filter<BatchWorkerTarget>()) {
      ModelStackableBatch* batch = candidate->Batch();
      if (!batch || batch->IsFull().Value() || !holdsKindOf(candidate)) continue;
      // The highest priority wins, and on a tie the candidate visited later.
      if (!current || candidate->priority >= best) {
        current = candidate;
        best = candidate->priority;
      }
    }
  }
  Current = current;

  if (current) {
    // Restarts the patience clock while there is a target, so only time without one counts toward
    // recycling. With a patience of 5 s and a target last seen at 12 s, the worker leaves for the
    // recycle point after 17 s.
    LastAction = engine::Time::time();
    return current->UnstackPoint();
  }
  if (engine::Time::time() > LastAction + worker->patienceSeconds) {
    const engine::Transform* recycle = worker->RecyclePoint();
    return recycle ? recycle->position() : OwnPosition(worker);
  }
  return OwnPosition(worker);
}

}  // namespace ZorrelCommons::Runtime::Stacking
