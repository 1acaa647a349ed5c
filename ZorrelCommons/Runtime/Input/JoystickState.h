#pragma once
#include "Engine/Math/Vector2.h"

namespace ZorrelCommons::Runtime::Input {

enum class JoystickEvent { Press = 0, Move = 1, Release = 2 };

// x right, y up; at most length 1 from touch.
struct JoystickState {
  engine::Vector2 value;
  JoystickEvent action = JoystickEvent::Press;
};

}  // namespace ZorrelCommons::Runtime::Input
