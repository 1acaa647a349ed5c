/*
 * Each request is turned into a pointer to a member function of the vibration service, which is
 * then called on the service object if its handle still resolves.
 */
#include "Scripts/Core/Services/Haptic/HapticService.h"

#include <string>

#include "Engine/Core/Errors.h"

namespace Scripts::Core::Services::Haptic {

HapticService::HapticService(ServiceVibration& serviceVibration) : _serviceVibration(&serviceVibration) {}

HapticService::Pulse HapticService::PulseOf(Haptic haptic) {
  switch (haptic) {
    case Haptic::None: return nullptr;
    case Haptic::Light: return &ServiceVibration::Light;
    case Haptic::Medium: return &ServiceVibration::Medium;
    case Haptic::Heavy: return &ServiceVibration::Heavy;
    case Haptic::Selection: return &ServiceVibration::Selection;
    case Haptic::Success: return &ServiceVibration::Success;
    case Haptic::Warning: return &ServiceVibration::Warning;
    case Haptic::Failure: return &ServiceVibration::Failure;
  }
  // Reached only by a number outside the enumeration, as each named kind returns above; 8, for
  // instance, throws with "Unexpected Haptic value 8".
  throw engine::ArgumentOutOfRangeException("haptic",
                                            "Unexpected Haptic value " + std::to_string(static_cast<int>(haptic)));
}

void HapticService::PerformHaptic(Haptic haptic) {
  // Mapped before the handle is looked at, so a bad value throws even when the service's object is
  // gone.
  const Pulse pulse = PulseOf(haptic);
  if (!pulse) return;
  if (ServiceVibration* vibration = _serviceVibration.Get()) (vibration->*pulse)();
}

}  // namespace Scripts::Core::Services::Haptic
