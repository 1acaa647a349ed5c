/*
 * Connects a published trigger channel to the level manager, which is looked up at the moment of
 * the signal and not held.
 */
#include "ZorrelCommons/Runtime/LevelFlow/ModelNextLevelBuilding.h"

#include "Engine/Core/Debug.h"
#include "ZorrelCommons/Runtime/LevelFlow/ServiceLevelManager.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::LevelFlow {

ModelNextLevelBuilding::ModelNextLevelBuilding() {
  Publish("ChannelNextLevelTrigger", _channelNextLevelTrigger);
  _channelNextLevelTrigger.AddListener(this, &ModelNextLevelBuilding::OnNextLevelTrigger);
}

void ModelNextLevelBuilding::OnNextLevelTrigger(const Triggers::SignalTrigger& signal) {
  if (signal.State != Triggers::TriggerState::Enter) return;
  auto* manager = ZorrelCore::DependencyManagement::Locator::Resolve<ServiceLevelManager>();
  if (!manager) {
    engine::Debug::LogWarning("ModelNextLevelBuilding: no level manager is registered; the level goes on", this);
    return;
  }
  // A second Enter while the next level loads reaches a state whose FinishLevel is empty, so it
  // does not count another level.
  manager->FinishLevel();
}

}  // namespace ZorrelCommons::Runtime::LevelFlow
