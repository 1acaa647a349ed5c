#pragma once
// JoystickInputService: the game's input is the on-screen joystick of the game scene (the runner's
// scripted input holds that joystick too). Switching input off hides the joystick and lets go of it,
// so the hero stops at once; switching it on again never brings back a direction from before.
//
// A blocker value outside InputBlocker raises engine::ArgumentOutOfRangeException("blocker").
#include <array>

#include "Engine/Core/Ref.h"
#include "Engine/Input/Joystick.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"

namespace Scripts::Core::Services::InputService {

class JoystickInputService : public Interfaces::IInputService {
 public:
  using Inject = void(engine::Joystick&);
  explicit JoystickInputService(engine::Joystick& joystick);

  // (0, 0) once the joystick is gone.
  engine::Vector2 GetAxis() const override;
  void EnableInput(Interfaces::InputBlocker blocker) override;
  void DisableInput(Interfaces::InputBlocker blocker) override;
  bool IsBlocked(Interfaces::InputBlocker blocker) const override;
  bool IsInputEnabled() const override;

 private:
  static int Index(Interfaces::InputBlocker blocker);

  engine::Ref<engine::Joystick> _joystick;
  std::array<bool, Interfaces::kInputBlockerCount> _blocked{};
};

}  // namespace Scripts::Core::Services::InputService
