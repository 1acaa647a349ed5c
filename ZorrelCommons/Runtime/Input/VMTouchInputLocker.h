#pragma once
// VMTouchInputLocker: locks the touch joystick while the bound flag is raised, by taking the focus
// with a listener that ignores everything; lowering the flag hands the focus back.
#include "ZorrelCommons/Runtime/Input/JoystickState.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelChannel.h"

namespace ZorrelCommons::Runtime::Input {

class VMTouchInputLocker : public ZorrelCore::MVVM::AViewModelChannel<bool> {
 public:
  // A locker that goes while it holds the focus gives it back (every time it took it).
  void OnDestroy() override;

 protected:
  void OnValue(bool locked) override;

 private:
  void OnJoystick(JoystickState) {}
};

}  // namespace ZorrelCommons::Runtime::Input
