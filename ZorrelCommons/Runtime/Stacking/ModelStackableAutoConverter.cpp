/*
 * Fills one output batch on a timer, without inputs. Awake subscribes to the output's full flag
 * and to the channel's level, and those callbacks keep the flag, the capacity and the duration
 * that Update reads each frame. OnDestroy takes both subscriptions off again.
 */
#include "ZorrelCommons/Runtime/Stacking/ModelStackableAutoConverter.h"

#include <cmath>

#include "Engine/Core/Time.h"

namespace ZorrelCommons::Runtime::Stacking {

ModelStackableAutoConverter::ModelStackableAutoConverter() {
  Publish("IsWork", _isWork);
  Publish("Progress", _progress);
  Publish("IsLoaded", _isLoaded);
  Publish("ChannelHitbox", _channelHitbox);
}

void ModelStackableAutoConverter::Awake() {
  _isWork.SetValue(false);
  if (ModelStackableBatch* output = result.Get()) output->IsFull().AddListener(this, &ModelStackableAutoConverter::OnFull);
  if (auto* level = channel.NodeLevel()) level->AddListener(this, &ModelStackableAutoConverter::OnChannelLevel);
}

void ModelStackableAutoConverter::OnDestroy() {
  if (ModelStackableBatch* output = result.Get()) output->IsFull().RemoveListener(this, &ModelStackableAutoConverter::OnFull);
  if (auto* level = channel.NodeLevel()) level->RemoveListener(this, &ModelStackableAutoConverter::OnChannelLevel);
}

void ModelStackableAutoConverter::OnChannelLevel(const int&) {
  const StackableConverterLevel data = channel.Level();
  // Rounded down, so a multiplier of 2.9 gives room for 2 items.
  if (ModelStackableBatch* output = result.Get()) output->Capacity().SetValue(static_cast<int>(std::floor(data.capacityMultiplier)));
  _conversionTime = data.duration;
}

void ModelStackableAutoConverter::Update() {
  const auto* level = NodeLevel();
  ModelStackableBatch* output = result.Get();
  if (!level || level->Value() <= 0 || !output) return;
  // Progress is kept while the output is full, so a half-made item carries on from the same second
  // once there is room.
  if (_isFull) {
    _isWork.SetValue(false);
    return;
  }
  _isWork.SetValue(true);
  _progress.SetValue(_progress.Value() + engine::Time::deltaTime());
  if (_progress.Value() < _conversionTime) return;
  // Time past the mark is dropped, not carried over, so one frame yields at most one item.
  _progress.SetValue(0);
  SpawnInto(*output, conversionPoint.Get() ? conversionPoint.Get() : transform(), true);
}

}  // namespace ZorrelCommons::Runtime::Stacking
