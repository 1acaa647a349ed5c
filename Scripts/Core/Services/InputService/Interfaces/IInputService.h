#pragma once
// The game's movement input. Input is on while no blocker holds it off; a blocker switches only its
// own switch, so overlapping windows and camera shows keep input off until the last one ends.
#include "Engine/Math/Vector2.h"
#include "Scripts/Core/Services/InputService/Interfaces/InputBlocker.h"

namespace Scripts::Core::Services::InputService::Interfaces {

class IInputService {
 public:
  virtual ~IInputService() = default;

  // Each component in -1..1; (0, 0) while nothing steers.
  virtual engine::Vector2 GetAxis() const = 0;
  // Clears the blocker's switch; input comes back only when no other switch is set.
  virtual void EnableInput(InputBlocker blocker) = 0;
  // Sets the blocker's switch and stops input at once (a held direction is dropped).
  virtual void DisableInput(InputBlocker blocker) = 0;

  virtual bool IsBlocked(InputBlocker blocker) const = 0;
  // No blocker holds input off.
  virtual bool IsInputEnabled() const = 0;
};

}  // namespace Scripts::Core::Services::InputService::Interfaces
