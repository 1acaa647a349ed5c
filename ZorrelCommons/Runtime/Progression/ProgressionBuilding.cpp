/*
 * Forwards a node's level observable and upgrade channel under the building's own property names,
 * holding no copy of either.
 */
#include "ZorrelCommons/Runtime/Progression/ProgressionBuilding.h"

namespace ZorrelCommons::Runtime::Progression {

ProgressionBuilding::ProgressionBuilding() {
  // Published as functions because node is still unset in the constructor; the lookup has to
  // happen when the property is asked for.
  Publish("NodeLevel", [this]() -> ZorrelCore::MVVM::ObservableBase* { return NodeLevel(); });
  Publish("NodeUpgraded", [this]() -> ZorrelCore::MVVM::ObservableBase* { return NodeUpgraded(); });
}

ZorrelCore::MVVM::ObservableData<int>* ProgressionBuilding::NodeLevel() const {
  ProgressionNode* n = node.Get();
  return n ? &n->NodeLevel() : nullptr;
}

ZorrelCore::MVVM::ObservableChannel<>* ProgressionBuilding::NodeUpgraded() const {
  ProgressionNode* n = node.Get();
  return n ? &n->NodeUpgraded() : nullptr;
}

}  // namespace ZorrelCommons::Runtime::Progression
