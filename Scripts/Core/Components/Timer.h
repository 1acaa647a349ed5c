#pragma once
// A repeating countdown ticked by its owner's per-frame code: once the accumulated time reaches the
// cool-down the action runs and the count starts again from zero. A long frame fires once, never
// catching up on the cool-downs it spanned.
#include <functional>

namespace Scripts::Core::Components {

class Timer {
 public:
  Timer() = default;
  Timer(std::function<void()> action, float cooldown) : _action(std::move(action)), _cooldown(cooldown) {}
  explicit Timer(std::function<void()> action) : _action(std::move(action)) {}

  Timer& SetCooldown(float cooldown) {
    _cooldown = cooldown;
    return *this;
  }
  Timer& SetAction(std::function<void()> action) {
    _action = std::move(action);
    return *this;
  }

  void Tick(float deltaTime);
  void Reset() { _currentTime = 0; }

  float Cooldown() const { return _cooldown; }
  float CurrentTime() const { return _currentTime; }

 private:
  std::function<void()> _action;
  float _cooldown = 0;
  float _currentTime = 0;
};

}  // namespace Scripts::Core::Components
