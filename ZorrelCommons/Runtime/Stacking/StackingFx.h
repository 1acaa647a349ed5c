#pragma once
// The light haptic pulse that the kit's item moves end with; dropped without a vibration service.
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Stacking {

struct StackingFx {
  static void LightPulse() {
    if (auto* vibration = ZorrelCore::DependencyManagement::Locator::Resolve<Vibration::ServiceVibration>())
      vibration->Light();
  }
};

}  // namespace ZorrelCommons::Runtime::Stacking
