/*
 * Forwards each named pulse to AndroidTaptic when Allowed agrees. The switch it reads is separate
 * from ServiceVibration's stored setting, so a pulse coming through that service has to pass both.
 */
#include "ZorrelCommons/Runtime/Vibration/Taptic.h"

#include "Engine/Platform/DeviceInfo.h"
#include "Engine/Platform/VibratorBridge.h"
#include "ZorrelCommons/Runtime/Vibration/AndroidTaptic.h"

namespace ZorrelCommons::Runtime::Vibration {

bool Taptic::Allowed() { return tapticOn() && !engine::DeviceInfo::isEditor(); }

void Taptic::Light() {
  if (Allowed()) AndroidTaptic::Haptic(HapticTypes::LightImpact);
}

void Taptic::Medium() {
  if (Allowed()) AndroidTaptic::Haptic(HapticTypes::MediumImpact);
}

void Taptic::Heavy() {
  if (Allowed()) AndroidTaptic::Haptic(HapticTypes::HeavyImpact);
}

void Taptic::Selection() {
  if (Allowed()) AndroidTaptic::Haptic(HapticTypes::Selection);
}

void Taptic::Success() {
  if (Allowed()) AndroidTaptic::Haptic(HapticTypes::Success);
}

void Taptic::Warning() {
  if (Allowed()) AndroidTaptic::Haptic(HapticTypes::Warning);
}

void Taptic::Failure() {
  if (Allowed()) AndroidTaptic::Haptic(HapticTypes::Failure);
}

void Taptic::Default() {
  // Goes straight to the bridge, not through the Haptic mapping.
  if (Allowed()) engine::VibratorBridge::Current().VibrateDefault();
}

void Taptic::Vibrate() {
  if (Allowed()) AndroidTaptic::Vibrate();
}

bool Taptic::iPhone6s() {
  const std::string& model = engine::DeviceInfo::deviceModel();
  // These are hardware identifiers, not sales names: "iPhone8,1" is the 6s and "iPhone8,2" the 6s
  // Plus. The match is exact.
  return model == "iPhone8,1" || model == "iPhone8,2";
}

}  // namespace ZorrelCommons::Runtime::Vibration
