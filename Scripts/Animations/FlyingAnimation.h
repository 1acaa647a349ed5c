#pragma once
// The bobbing of loose items and pickups: local height = multiplierY x sin(phase), the phase growing
// by speed x frame time (radians) and wrapping by whole turns, so the motion never jumps.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Animations/Interfaces/IUpdateAnimation.h"

namespace Scripts::Animations {

class FlyingAnimation : public Interfaces::IUpdateAnimation {
 public:
  FlyingAnimation(engine::Transform* transform, float speed, float multiplierY)
      : _transform(transform), _speed(speed), _multiplierY(multiplierY) {}

  void Animate(float deltaTime) override;
  float Phase() const { return _time; }

 private:
  engine::Ref<engine::Transform> _transform;
  float _speed = 0;
  float _multiplierY = 0;
  float _time = 0;
};

}  // namespace Scripts::Animations
