/*
 * Turns each value of a bound flag into one Register or Release on the touch joystick, building an
 * equal listener on each use instead of keeping one, since the joystick finds its entries by
 * comparison.
 */
#include "ZorrelCommons/Runtime/Input/VMTouchInputLocker.h"

#include <algorithm>

#include "ZorrelCommons/Runtime/Input/ServiceInputTouch.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Input {

void VMTouchInputLocker::OnValue(bool locked) {
  ServiceInputTouch* input = ZorrelCore::DependencyManagement::Locator::Resolve<ServiceInputTouch>();
  if (!input) return;
  const ServiceInputTouch::Listener listener(this, &VMTouchInputLocker::OnJoystick);
  if (locked) input->Register(listener);
  else input->Release(listener);
}

void VMTouchInputLocker::OnDestroy() {
  if (ServiceInputTouch* input = ZorrelCore::DependencyManagement::Locator::Resolve<ServiceInputTouch>()) {
    const ServiceInputTouch::Listener listener(this, &VMTouchInputLocker::OnJoystick);
    const auto held = [&] {
      const auto& listeners = input->Listeners();
      return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
    };
    while (held()) input->Release(listener);
  }
  AViewModelChannel::OnDestroy();
}

}  // namespace ZorrelCommons::Runtime::Input
