#pragma once

namespace Scripts::Animations::Interfaces {

// An animation its owner advances from its own per-frame code.
class IUpdateAnimation {
 public:
  virtual ~IUpdateAnimation() = default;
  virtual void Animate(float deltaTime) = 0;
};

}  // namespace Scripts::Animations::Interfaces
