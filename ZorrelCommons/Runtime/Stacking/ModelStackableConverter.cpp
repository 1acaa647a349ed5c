/*
 * Runs a cycle of loading, working and delivering. Update loads a set of inputs whenever none is
 * loaded, even with nobody at work. Tick then advances the progress, driven by Update for an
 * operator and by the hitbox's Stay signals for a player, and on completion spawns the result and
 * clears the loaded flag so that the next set can be taken. Channel level changes resize the input
 * batches.
 */
#include "ZorrelCommons/Runtime/Stacking/ModelStackableConverter.h"

#include <cmath>
#include <unordered_map>
#include <utility>

#include "Engine/Core/Time.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackable.h"

namespace ZorrelCommons::Runtime::Stacking {

ModelStackableConverter::ModelStackableConverter() {
  Publish("IsWork", _isWork);
  Publish("IsLoaded", _isLoaded);
  Publish("Progress", _progress);
  Publish("ChannelHitbox", _channelHitbox);
  // Passed as a function because the node comes from a public field that can be set after this
  // constructor has run.
  Publish("OperatorLevel", [this]() -> ZorrelCore::MVVM::ObservableBase* { return OperatorLevel(); });
  _channelHitbox.AddListener(this, &ModelStackableConverter::OnHitbox);
}

// Returns the first problem found as text, or an empty string when the inputs are usable.
std::string ModelStackableConverter::Validate() const {
  if (source.empty()) return "field 'source': a converter needs at least one input";
  for (size_t i = 0; i < source.size(); ++i)
    if (source[i].requirement < 1) return "field 'source': input " + std::to_string(i) + " must ask for at least one item";
  return {};
}

void ModelStackableConverter::Awake() {
  if (auto* level = channel.NodeLevel()) level->AddListener(this, &ModelStackableConverter::OnChannelLevel);
}

void ModelStackableConverter::OnDestroy() {
  if (auto* level = channel.NodeLevel()) level->RemoveListener(this, &ModelStackableConverter::OnChannelLevel);
}

void ModelStackableConverter::OnChannelLevel(const int&) {
  const float multiplier = channel.Level().capacityMultiplier;
  for (const StackableConverterEntry& entry : source)
    if (ModelStackableBatch* input = entry.batch.Get())
      input->Capacity().SetValue(static_cast<int>(std::floor(multiplier * static_cast<float>(entry.capacity))));
}

bool ModelStackableConverter::TryLoad() {
  if (source.empty()) return false;
  // Summed per batch, since entries may share one. If two entries ask the same batch for 2 and 3,
  // it must hold 5; with 4 each would pass alone, yet the set could not be taken.
  std::unordered_map<ModelStackableBatch*, int> needed;
  for (const StackableConverterEntry& entry : source) {
    ModelStackableBatch* input = entry.batch.Get();
    if (!input || entry.requirement < 1) return false;
    needed[input] += entry.requirement;
  }
  for (const auto& [input, count] : needed)
    if (input->Count() < count) return false;

  // Remembers the batch each item came from, so a load that breaks off can be undone.
  std::vector<std::pair<ModelStackableBatch*, ModelStackable*>> taken;
  for (const StackableConverterEntry& entry : source) {
    for (int i = 0; i < entry.requirement; ++i) {
      ModelStackable* item = entry.batch->Pop();
      if (item) {
        taken.emplace_back(entry.batch.Get(), item);
        continue;
      }
      // A cell whose item is gone: what was taken goes back, last first.
      for (auto it = taken.rbegin(); it != taken.rend(); ++it) it->first->Push(it->second, false);
      return false;
    }
  }
  engine::Transform* point = conversionPoint.Get() ? conversionPoint.Get() : transform();
  // Thrown only once the whole set is in hand, because a thrown item ends in the pool and cannot
  // be put back.
  for (const auto& [input, item] : taken) item->TweenRemove(point->position(), _isWork.Value());
  _isLoaded.SetValue(true);
  return true;
}

void ModelStackableConverter::Update() {
  if (!_isLoaded.Value()) TryLoad();
  const auto* operatorLevel = OperatorLevel();
  if (!operatorLevel || operatorLevel->Value() <= 0) return;
  // With an operator the flag follows the load, so it drops while the inputs are short.
  _isWork.SetValue(_isLoaded.Value());
  if (_isLoaded.Value()) Tick();
}

void ModelStackableConverter::Tick() {
  const float duration = channel.Level().duration;
  // No duration: the loaded conversion completes now (and the progress stays a number).
  const float progress = duration > 0 ? _progress.Value() + engine::Time::deltaTime() / duration : 1.0f;
  if (progress < 1) {
    _progress.SetValue(progress);
    return;
  }
  _progress.SetValue(0);
  if (ModelStackableBatch* output = result.Get()) SpawnInto(*output, conversionPoint.Get() ? conversionPoint.Get() : transform(), _isWork.Value());
  _isLoaded.SetValue(false);
}

void ModelStackableConverter::OnHitbox(const Triggers::SignalTrigger& signal) {
  const auto* level = NodeLevel();
  // The player's work depends on the building's own level, while the operator's in Update depends
  // on the operator node.
  if (!level || level->Value() <= 0) return;
  switch (signal.State) {
    case Triggers::TriggerState::Enter: _isWork.SetValue(true); return;
    case Triggers::TriggerState::Stay:
      if (_isLoaded.Value()) Tick();
      return;
    case Triggers::TriggerState::Exit:
      _isWork.SetValue(false);
      // Only the progress is lost; the loaded set stays, so coming back starts over without taking
      // new inputs.
      _progress.SetValue(0);
      return;
  }
}

}  // namespace ZorrelCommons::Runtime::Stacking
