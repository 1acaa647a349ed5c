/*
 * Keeps one switch per blocker and works out the enabled state from them on each query, so no
 * separate flag can fall out of step. Both switching calls record the blocker before they touch
 * the joystick, which keeps the switches right even when the joystick is gone.
 */
#include "Scripts/Core/Services/InputService/JoystickInputService.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"

namespace Scripts::Core::Services::InputService {

using Interfaces::InputBlocker;

JoystickInputService::JoystickInputService(engine::Joystick& joystick) : _joystick(&joystick) {}

int JoystickInputService::Index(InputBlocker blocker) {
  const int index = static_cast<int>(blocker);
  // The result indexes _blocked, so -1 or 5 has to throw here.
  if (index < 0 || index >= Interfaces::kInputBlockerCount)
    throw engine::ArgumentOutOfRangeException("blocker", "Unexpected InputBlocker value " + std::to_string(index));
  return index;
}

engine::Vector2 JoystickInputService::GetAxis() const {
  engine::Joystick* joystick = _joystick.Get();
  return joystick ? joystick->Direction() : engine::Vector2::zero;
}

void JoystickInputService::DisableInput(InputBlocker blocker) {
  // Switches are not counted: one EnableInput undoes any number of DisableInput calls by the same
  // blocker.
  _blocked[static_cast<size_t>(Index(blocker))] = true;
  engine::Joystick* joystick = _joystick.Get();
  if (!joystick) return;
  joystick->gameObject()->SetActive(false);
  // As if the finger were lifted, so the hero stops at once.
  joystick->OnPointerUp(nullptr);
}

void JoystickInputService::EnableInput(InputBlocker blocker) {
  _blocked[static_cast<size_t>(Index(blocker))] = false;
  // With MessageWindow and UpgradeShop both set, enabling the first returns here; enabling the
  // second goes on to show the joystick.
  if (!IsInputEnabled()) return;
  engine::Joystick* joystick = _joystick.Get();
  if (!joystick) return;
  // A direction left from before the joystick went off must not come back with it.
  if (!joystick->gameObject()->activeInHierarchy()) joystick->OnPointerUp(nullptr);
  joystick->gameObject()->SetActive(true);
}

bool JoystickInputService::IsBlocked(InputBlocker blocker) const {
  return _blocked[static_cast<size_t>(Index(blocker))];
}

bool JoystickInputService::IsInputEnabled() const {
  return std::none_of(_blocked.begin(), _blocked.end(), [](bool blocked) { return blocked; });
}

}  // namespace Scripts::Core::Services::InputService
