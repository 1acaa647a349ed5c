#include "ZorrelCommons/Runtime/Input/VMTouchInputLocker.h"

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

}  // namespace ZorrelCommons::Runtime::Input
