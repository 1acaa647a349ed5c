#include "Scripts/Core/Components/Timer.h"

namespace Scripts::Core::Components {

void Timer::Tick(float deltaTime) {
  _currentTime += deltaTime;
  if (_cooldown > _currentTime) return;
  _currentTime = 0;
  // Copied so that an action which replaces the timer's action still finishes safely.
  if (_action) {
    std::function<void()> action = _action;
    action();
  }
}

}  // namespace Scripts::Core::Components
