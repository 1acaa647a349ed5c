/*
 * Drives collection once per frame by handing itself to the registered pickups and then to the
 * heaps, which test its position and call back into Loot. The channel check comes before both
 * loops, so nothing is taken that could not be reported.
 */
#include "ZorrelCommons/Runtime/Looting/LooterComponent.h"

#include "Engine/Core/Debug.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootable.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootableBatch.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Looting {

using ZorrelCore::DependencyManagement::Locator;

engine::Transform* LooterComponent::CachedTransform() {
  if (engine::Transform* cached = _transform.Get()) return cached;
  _transform = engine::Ref<engine::Transform>(transform());
  return _transform.Get();
}

bool LooterComponent::CanLoot() {
  if (_missing) return false;
  if (Channel()) return true;
  // Remembered for the component's lifetime, so a channel that appears later is not picked up and
  // the error is logged once.
  _missing = true;
  engine::Debug::LogError("LooterComponent: no channel '" + property + "' of SignalLoot on a model above it; it takes no loot", this);
  return false;
}

bool LooterComponent::Loot(LootableDefinition* kind, int amount) {
  if (!CanLoot()) return false;
  Channel()->Invoke(SignalLoot{engine::Ref<LootableDefinition>(kind), amount});
  return true;
}

void LooterComponent::Update() {
  if (!CanLoot()) return;
  for (ModelLootable* pickup : Locator::Filter<ModelLootable>()) pickup->Tick(*this);
  for (ModelLootableBatch* batch : Locator::Filter<ModelLootableBatch>()) batch->Tick(*this);
}

}  // namespace ZorrelCommons::Runtime::Looting
