/*
 * Builds tweens on the hero's view or on his own transform and hands them to the caller, each
 * linked to the game object it moves.
 */
#include "Scripts/Units/Player/Extensions/PlayerExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Units::Player::Extensions {

namespace {
constexpr float kMoveToDuration = 0.5f;
}  // namespace

engine::Tween PlayerExtensions::RotateToCamera(PlayerUnit& player, const engine::Vector3& eulerAngles, float duration) {
  engine::Transform* view = player.ViewTransform();
  if (view == nullptr) return {};
  return engine::Tween::LocalRotate(view, eulerAngles, duration, engine::RotateMode::Beyond360)
      .SetEase(engine::Ease::InOutSine)
      .SetLink(view->gameObject());
}

engine::Tween PlayerExtensions::MoveTo(PlayerUnit& player, const engine::Vector3& position) {
  engine::Transform* transform = player.transform();
  // The tween runs in local space, so the height is read from localPosition: from local y 1, a
  // position of (3, 7, 4) gives the end (3, 1, 4).
  const engine::Vector3 end(position.x, transform->localPosition().y, position.z);
  return engine::Tween::LocalMove(transform, end, kMoveToDuration).SetLink(player.gameObject());
}

}  // namespace Scripts::Units::Player::Extensions
