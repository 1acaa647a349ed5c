#pragma once
// The hero's walk: the joystick's direction on the world's ground plane, at the speed of his Speed
// ability, on his capsule mover. The camera's orientation plays no part.
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"

namespace Scripts::Core {
class GameSettings;
}

namespace Scripts::Units::Player {

class PlayerUnit;

class PlayerMovement {
 public:
  // Below this stick length the hero stands.
  static constexpr float kDeadZone = 0.02f;

  PlayerMovement(PlayerUnit& playerUnit, Core::GameSettings& gameSettings,
                 Core::Services::InputService::Interfaces::IInputService& inputService);
  // The hero's movement before injection: no input, so he stands.
  explicit PlayerMovement(PlayerUnit& playerUnit);
  PlayerMovement(const PlayerMovement&) = delete;
  PlayerMovement& operator=(const PlayerMovement&) = delete;

  // The stick of this frame as (x, 0, y), written before the dead-zone test: zones that wait for a
  // standing hero compare it with exactly zero.
  const engine::Vector3& Direction() const { return _direction; }
  void SetDirection(const engine::Vector3& direction) { _direction = direction; }

  // Once per frame from the hero's run step.
  void Move(float deltaTime);

 private:
  // The owner: the movement lives in the hero.
  PlayerUnit* _playerUnit;
  engine::Ref<Core::GameSettings> _gameSettings;
  Core::Services::InputService::Interfaces::IInputService* _inputService = nullptr;
  engine::Vector3 _direction;
};

}  // namespace Scripts::Units::Player
