/*
 * Reacts to two levels: the channel's sets the batch capacity, and the building's releases the
 * starting stock. Update then does the timed production, sharing only the batch with those
 * listeners.
 */
#include "ZorrelCommons/Runtime/Stacking/ModelStackableSource.h"

#include "Engine/Core/Time.h"

namespace ZorrelCommons::Runtime::Stacking {

ModelStackableSource::ModelStackableSource() { Publish("IsWork", _isWork); }

void ModelStackableSource::Awake() {
  if (auto* level = NodeLevel()) level->AddListener(this, &ModelStackableSource::OnBuildingLevel);
  if (auto* level = channel.NodeLevel()) level->AddListener(this, &ModelStackableSource::OnChannelLevel);
}

void ModelStackableSource::OnDestroy() {
  if (auto* level = NodeLevel()) level->RemoveListener(this, &ModelStackableSource::OnBuildingLevel);
  if (auto* level = channel.NodeLevel()) level->RemoveListener(this, &ModelStackableSource::OnChannelLevel);
}

void ModelStackableSource::OnChannelLevel(const int&) {
  if (ModelStackableBatch* output = batch.Get()) output->Capacity().SetValue(channel.Level().maxAmount);
}

void ModelStackableSource::OnBuildingLevel(const int& level) {
  ModelStackableBatch* output = batch.Get();
  if (level <= 0 || !output) return;
  engine::Transform* at = output->anchor.Get() ? output->anchor.Get() : output->transform();
  for (int i = 0; i < initialCount; ++i) output->Spawn(at);
  // Cleared so that later level changes do not hand out the starting stock again.
  initialCount = 0;
}

void ModelStackableSource::Update() {
  const auto* level = NodeLevel();
  ModelStackableBatch* output = batch.Get();
  if (_muted || !level || level->Value() <= 0 || !output) return;
  const StackableSourceLevel data = channel.Level();
  // With a maxAmount of 5, work stops at 5 items and resumes at 4. The timer stands still
  // meanwhile and keeps its progress.
  _isWork.SetValue(output->Amount().Value() < data.maxAmount);
  if (!_isWork.Value()) return;
  _timer += engine::Time::deltaTime();
  if (_timer < data.cooldown) return;
  // Time beyond the cooldown is dropped, so a long frame yields one item at most.
  _timer = 0;
  output->Spawn(spawnPoint.Get());
}

}  // namespace ZorrelCommons::Runtime::Stacking
