#pragma once
// ProgressionBuilding: a scene model that shows or reacts to one node. Its "NodeLevel" and
// "NodeUpgraded" properties are the node's own observable and channel, so views bind a building's
// level and upgrade effect by those names (none while the node is missing).
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionNode.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Progression {

class ProgressionBuilding : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  engine::Ref<ProgressionNode> node;

  template <class V>
  void Fields(V& v) {
    v("node", node);
  }

  ProgressionBuilding();

  ZorrelCore::MVVM::ObservableData<int>* NodeLevel() const;
  ZorrelCore::MVVM::ObservableChannel<>* NodeUpgraded() const;
};

}  // namespace ZorrelCommons::Runtime::Progression
