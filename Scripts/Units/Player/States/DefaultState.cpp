/*
 * Turns the hero's view toward his walking direction and records how far it turned. The carried
 * stack reads that angle for its sway, so OnRun writes it on every path.
 */
#include "Scripts/Units/Player/States/DefaultState.h"

#include "Engine/Core/Time.h"
#include "Scripts/Units/Player/PlayerMovement.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Player/PlayerViewController.h"

namespace Scripts::Units::Player::States {

void DefaultState::OnEnter() {
  PlayerViewController& view = _player->ViewController();
  view.SetEnterAim(false);
  view.Setup(0, 1);
}

void DefaultState::OnRun() {
  const engine::Vector3 direction = _player->Movement().Direction();
  engine::Transform* view = _player->ViewTransform();
  const Base::Configs::PlayerConfig* config = _config.Get();
  if (view == nullptr || config == nullptr || direction.x == 0 || direction.z == 0) {
    // Without this the last turn's angle would stay in place and the stack would go on swaying
    // from it.
    _player->SetDeltaAngle(0);
    return;
  }
  const PlayerMovementSettings& settings = config->MovementSettings();
  const float step = settings.LerpSpeedLookAt() * engine::Time::deltaTime();
  // Kept because SetForward overwrites it; the angle below is taken after the yaw offset and so
  // includes it.
  const engine::Vector3 before = view->forward();
  view->SetForward(engine::Vector3::Slerp(before, direction, step));
  engine::Vector3 euler = view->localEulerAngles();
  euler.y += settings.ViewRotationYOffset() * step;
  view->SetLocalEulerAngles(euler);
  _player->SetDeltaAngle(engine::Vector3::SignedAngle(before, view->forward(), engine::Vector3::up));
}

}  // namespace Scripts::Units::Player::States
