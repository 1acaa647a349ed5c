/*
 * Connects a worker's pile, its speed channel and its state machine. Init places the agent and
 * starts the machine; from then on Target asks the current state where to go. NeededKinds compares
 * the enabled targets with what this worker may load and carry.
 */
#include "ZorrelCommons/Runtime/Stacking/ModelStackWorker.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "Engine/Core/GameObject.h"
#include "ZorrelCommons/Runtime/Stacking/BatchWorkerTarget.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStack.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBatch.h"
#include "ZorrelCommons/Runtime/Stacking/StackableDefinition.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Stacking {

using ZorrelCore::DependencyManagement::Locator;

ModelStackWorker::ModelStackWorker() {
  // Published as a function because the pile is a separate component, looked up when the value is
  // asked for; null when there is none.
  Publish("IsHolding", [this]() -> ZorrelCore::MVVM::ObservableBase* {
    ModelStack* pile = Stack();
    return pile ? &pile->IsHolding() : nullptr;
  });
}

ModelStack* ModelStackWorker::Stack() {
  if (ModelStack* pile = _stack.Get()) return pile;
  _stack = engine::Ref<ModelStack>(gameObject()->GetComponentInChildren<ModelStack>(true));
  return _stack.Get();
}

void ModelStackWorker::Awake() {
  if (auto* level = channelSpeed.NodeLevel()) level->AddListener(this, &ModelStackWorker::OnSpeedLevel);
}

void ModelStackWorker::OnDestroy() {
  if (auto* level = channelSpeed.NodeLevel()) level->RemoveListener(this, &ModelStackWorker::OnSpeedLevel);
}

// The notified value is ignored; the speed is read through the channel itself.
void ModelStackWorker::OnSpeedLevel(const int&) {
  if (engine::NavMeshAgent* agent = Agent()) agent->SetSpeed(channelSpeed.Level());
}

void ModelStackWorker::Init(engine::Transform* spawnPoint, engine::Transform* chillPoint, engine::Transform* recyclePoint) {
  // The agent is placed before the state machine starts, so the first state begins from the spawn
  // point. Without a spawn point the worker stays where it is.
  if (spawnPoint) InitializeAgent(spawnPoint->position(), spawnPoint->rotation());
  _chillPoint = chillPoint;
  _recyclePoint = recyclePoint;
  _started = true;
  _fsm.Init(this, std::make_shared<SWorkerStep>());
}

engine::Vector3 ModelStackWorker::Target() {
  // Before Init there is no state to ask, so the worker's target is its own position.
  if (!_started) return transform()->position();
  // The state may change inside GetTarget; the shared handle keeps the old one alive until it returns.
  const std::shared_ptr<SWorkerAbstract> state = _fsm.State();
  return state->GetTarget();
}

bool ModelStackWorker::CanLoad(const StackableDefinition* kind) const {
  return kind && std::any_of(loadVariants.begin(), loadVariants.end(),
                             [kind](const engine::Ref<StackableDefinition>& k) { return k.Get() == kind; });
}

std::unordered_set<const StackableDefinition*> ModelStackWorker::NeededKinds() {
  std::unordered_set<const StackableDefinition*> needed;
  ModelStack* pile = Stack();
  if (!pile) return needed;
  // Without a pile nothing can be carried, so the set has stayed empty up to here.
  const float capacity = static_cast<float>(pile->Capacity());
  std::unordered_map<const StackableDefinition*, int> room;
  for (BatchWorkerTarget* target : Locator::Filter<BatchWorkerTarget>()) {
    ModelStackableBatch* batch = target->Batch();
    const StackableDefinition* kind = batch ? batch->definition.Get() : nullptr;
    // A kind heavier than the whole capacity is left out, although an empty pile would accept it:
    // weight 5 at capacity 4 is never reported as needed. CanLoad comes first because it also
    // rejects a null kind before its weight is read.
    if (!CanLoad(kind) || kind->weight > capacity) continue;
    int& sum = room[kind];
    // Free slots add up over the targets of one kind, starting from 0. If the first target has 0
    // free and the second 3, the sum becomes 3 and the kind is inserted at the second; repeated
    // inserts do nothing.
    sum += batch->FreeSlots().Value();
    if (sum > 0) needed.insert(kind);
  }
  return needed;
}

}  // namespace ZorrelCommons::Runtime::Stacking
