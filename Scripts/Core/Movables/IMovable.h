/*
 * Lets callers steer and move an object without knowing its concrete kind, and delete it through
 * this base.
 */
#pragma once
#include "Engine/Math/Vector3.h"

namespace Scripts::Core::Movables {

class IMovable {
 public:
  virtual ~IMovable() = default;
  virtual const engine::Vector3& Direction() const = 0;
  virtual void SetDirection(const engine::Vector3& direction) = 0;
  virtual void Move(const engine::Vector3& displacement) = 0;
};

}  // namespace Scripts::Core::Movables
