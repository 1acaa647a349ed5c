#pragma once
// HapticService: turns the game's haptic requests into pulses of the framework's vibration service.
// It keeps no state and never throttles; the vibration service decides whether a pulse is felt (the
// player's switch, its 30 ms gap).
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Services/Haptic/Haptic.h"
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"

namespace Scripts::Core::Services::Haptic {

class HapticService {
 public:
  using ServiceVibration = ZorrelCommons::Runtime::Vibration::ServiceVibration;
  using Pulse = void (ServiceVibration::*)();

  explicit HapticService(ServiceVibration& serviceVibration);

  // None does nothing; every other kind calls the vibration operation of the same name. A value
  // outside the enumeration raises engine::ArgumentOutOfRangeException("haptic"). Once the vibration
  // service's object is gone, requests are dropped.
  void PerformHaptic(Haptic haptic);

  // The vibration operation a kind maps to; nullptr for None. Throws like PerformHaptic.
  static Pulse PulseOf(Haptic haptic);

 private:
  engine::Ref<ServiceVibration> _serviceVibration;
};

}  // namespace Scripts::Core::Services::Haptic
