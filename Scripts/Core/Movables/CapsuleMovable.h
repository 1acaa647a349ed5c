#pragma once
// The hero's mover: a collide-and-slide capsule that remembers the last displacement as its direction.
#include "Engine/Core/Ref.h"
#include "Engine/Physics/CharacterController.h"
#include "Scripts/Core/Movables/IMovable.h"

namespace Scripts::Core::Movables {

class CapsuleMovable : public IMovable {
 public:
  explicit CapsuleMovable(engine::CharacterController* controller) : _controller(controller) {}

  const engine::Vector3& Direction() const override { return _direction; }
  void SetDirection(const engine::Vector3& direction) override { _direction = direction; }
  // Stores the displacement as the direction and moves the capsule by it; a capsule that is gone
  // moves nothing.
  void Move(const engine::Vector3& displacement) override;

  engine::CharacterController* Controller() const { return _controller.Get(); }

 private:
  engine::Ref<engine::CharacterController> _controller;
  engine::Vector3 _direction;
};

}  // namespace Scripts::Core::Movables
