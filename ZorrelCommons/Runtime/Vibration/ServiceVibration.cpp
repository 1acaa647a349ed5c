/*
 * Puts one shared gate in front of the Taptic pulses. Every kind asks Ready first, and a yes from
 * Ready also books the next gap, so it must be called once per pulse and not as a mere query.
 */
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"

#include "Engine/Core/Time.h"
#include "Engine/Platform/DeviceInfo.h"
#include "ZorrelCommons/Runtime/Vibration/Taptic.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableUtils.h"

namespace ZorrelCommons::Runtime::Vibration {

using ZorrelCore::DependencyManagement::Locator;
using ZorrelCore::DependencyManagement::ServiceContainer;

ServiceContainer<ServiceVibration>& ServiceVibration::Container() { return Locator::Single<ServiceVibration>(); }

void ServiceVibration::Awake() {
  Container().Attach(this);
  // The flag is built as false, so pulses are refused until this connects it to the stored
  // setting, where true is the default.
  ZorrelCore::MVVM::ObservableUtils::ConnectPref(_isActive, ActiveKey, true);
}

bool ServiceVibration::Ready() {
  if (engine::DeviceInfo::isEditor() || !_isActive.Value()) return false;
  const double now = engine::Time::realtimeSinceStartup();
  if (now < _ready) return false;
  // A pulse passed at 2.00 s sets the gate to 2.03: a call at 2.02 is refused, one at 2.04 passes.
  // The gap is used up even if Taptic then drops the pulse.
  _ready = now + Gap;
  return true;
}

void ServiceVibration::Light() {
  if (Ready()) Taptic::Light();
}

void ServiceVibration::Medium() {
  if (Ready()) Taptic::Medium();
}

void ServiceVibration::Heavy() {
  if (Ready()) Taptic::Heavy();
}

void ServiceVibration::Selection() {
  if (Ready()) Taptic::Selection();
}

void ServiceVibration::Success() {
  if (Ready()) Taptic::Success();
}

void ServiceVibration::Warning() {
  if (Ready()) Taptic::Warning();
}

void ServiceVibration::Failure() {
  if (Ready()) Taptic::Failure();
}

}  // namespace ZorrelCommons::Runtime::Vibration
