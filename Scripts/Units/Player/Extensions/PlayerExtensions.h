#pragma once
// Short tweens on the hero used by the upgrade and armory zones.
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Tween.h"

namespace Scripts::Units::Player {
class PlayerUnit;
}

namespace Scripts::Units::Player::Extensions {

class PlayerExtensions {
 public:
  // Turns the hero's view to the local euler angles, following them past 360 degrees; an empty
  // tween when he has no view.
  static engine::Tween RotateToCamera(PlayerUnit& player, const engine::Vector3& eulerAngles, float duration);
  // Slides the hero over the ground to the position's x and z in 0.5 s, keeping his height.
  static engine::Tween MoveTo(PlayerUnit& player, const engine::Vector3& position);
};

}  // namespace Scripts::Units::Player::Extensions
