/*
 * Reads the stick once per Move, stores it as a ground direction and passes displacements to the
 * hero's movable. Input and settings stay null with the one-argument constructor, and Move then
 * sees a zero axis and stops at the dead zone.
 */
#include "Scripts/Units/Player/PlayerMovement.h"

#include "Scripts/Abilities/Speed.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Movables/IMovable.h"
#include "Scripts/Units/Player/PlayerMovementSettings.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Units::Player {

PlayerMovement::PlayerMovement(PlayerUnit& playerUnit, Core::GameSettings& gameSettings,
                               Core::Services::InputService::Interfaces::IInputService& inputService)
    : _playerUnit(&playerUnit), _gameSettings(&gameSettings), _inputService(&inputService) {}

PlayerMovement::PlayerMovement(PlayerUnit& playerUnit) : _playerUnit(&playerUnit) {}

void PlayerMovement::Move(float deltaTime) {
  const engine::Vector2 axis = _inputService ? _inputService->GetAxis() : engine::Vector2::zero;
  _direction = engine::Vector3(axis.x, 0, axis.y);
  // The return precedes the fall step too, so inside the dead zone the movable gets no call,
  // though the direction is already stored.
  if (axis.magnitude() <= kDeadZone) return;

  const PlayerMovementSettings& settings = _playerUnit->MovementSettings();
  float speed = _playerUnit->Speed().CurrentValue();
  // With speed 4 and the stick at (0.3, 0.4), length 0.5, the hero walks at 2; without the setting
  // he walks at 4.
  if (settings.ApplyDirectionMagnitude()) speed *= _direction.magnitude();

  Core::Movables::IMovable& movable = _playerUnit->Movable();
  // A constant fall speed, not an accelerating one.
  if (settings.ApplyGravity()) {
    const float gravity = _gameSettings ? _gameSettings->Gravity() : 0.0f;
    movable.Move(engine::Vector3(0, -settings.GravityScale() * gravity * deltaTime, 0));
  }
  // The deflection sets the speed (when the settings ask for it), not the step as well.
  movable.Move(_direction.normalized() * speed * deltaTime);
  movable.SetDirection(_direction);
}

}  // namespace Scripts::Units::Player
