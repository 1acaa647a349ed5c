#pragma once
// GlobalServicesLoader: spawns its scene's global services when its object is created, before any
// other component of the scene wakes.
#include <climits>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/LevelFlow/GlobalServices.h"

namespace ZorrelCommons::Runtime::LevelFlow {

class GlobalServicesLoader : public engine::Behaviour {
 public:
  engine::Ref<GlobalServices> services;

  template <class V>
  void Fields(V& v) {
    v("services", services);
  }

  int ExecutionOrder() const override { return INT_MIN; }
  void Awake() override;
};

}  // namespace ZorrelCommons::Runtime::LevelFlow
