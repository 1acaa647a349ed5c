/*
 * Advances a phase and writes its scaled sine to the local height, leaving x and z as they were.
 */
#include "Scripts/Animations/FlyingAnimation.h"

#include <cmath>

#include "Engine/Math/Mathf.h"

namespace Scripts::Animations {

void FlyingAnimation::Animate(float deltaTime) {
  constexpr float kFullTurn = 2.0f * engine::Mathf::PI;
  _time += _speed * deltaTime;
  // Using floor handles both directions: 7 wraps to about 0.717 and -1 to about 5.283.
  if (_time >= kFullTurn || _time < 0) _time -= kFullTurn * std::floor(_time / kFullTurn);
  engine::Transform* transform = _transform.Get();
  if (transform == nullptr) return;
  engine::Vector3 position = transform->localPosition();
  position.y = _multiplierY * std::sin(_time);
  transform->SetLocalPosition(position);
}

}  // namespace Scripts::Animations
