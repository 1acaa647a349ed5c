/*
 * Turns an arrow graphic around a circle toward a target and runs its show, hide and destroy
 * animations. Init comes first, since Show scales the graphic to the size Init records and
 * LateUpdate uses the hero and camera it stores. _isEnabled makes repeated Show or Hide calls do
 * nothing, while _inDestroying shuts both out for good. An expired lifetime ends in the same
 * HideAndDestroy that callers use.
 */
#include "Scripts/Markers/DirectionArrow.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Core/Extensions/VectorExtensions.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Markers {

using Animations::AnimationShortCuts;

void DirectionArrow::Init(Units::Player::PlayerUnit* playerUnit) {
  _playerUnit = playerUnit;
  _camera = engine::Camera::main();
  _zeroPosition = engine::Vector3::zero;
  if (engine::Transform* arrow = _arrowTransform.Get()) _regularScale = arrow->localScale();
  if (engine::Transform* icon = _iconTransform.Get()) _regularIconEulerAngles = icon->eulerAngles();
  _isEnabled = false;
  _time = 0;
  gameObject()->SetActive(false);
}

void DirectionArrow::Show() {
  if (_isEnabled || _inDestroying) return;
  gameObject()->SetActive(true);
  if (engine::Transform* arrow = _arrowTransform.Get()) {
    engine::Tween::Kill(arrow);
    AnimationShortCuts::EnableAnimation(arrow, _regularScale, 0.4f);
  }
  _isEnabled = true;
}

void DirectionArrow::Hide() {
  if (!_isEnabled || _inDestroying) return;
  if (engine::Transform* arrow = _arrowTransform.Get()) {
    engine::Tween::Kill(arrow);
    AnimationShortCuts::DisableAnimation(arrow, 0.3f);
  }
  _isEnabled = false;
}

void DirectionArrow::HideAndDestroy() {
  if (_inDestroying) return;
  // Set before the animation starts, so a later Show or Hide cannot kill the closing tween or
  // revive the arrow.
  _inDestroying = true;
  // The callback may run after the object has gone by other means, so it holds a Ref and checks
  // it.
  engine::Ref<engine::GameObject> self(gameObject());
  auto destroy = [self] {
    if (engine::GameObject* go = self.Get()) engine::Object::Destroy(go);
  };
  engine::Transform* arrow = _arrowTransform.Get();
  if (arrow == nullptr) {
    destroy();
    return;
  }
  engine::Tween::Kill(arrow);
  AnimationShortCuts::DisableAnimation(arrow, 0.3f).OnKill(destroy);
}

void DirectionArrow::LateUpdate() {
  engine::Transform* target = _target.Get();
  // Without a target the countdown below stands still too; a missing hero or camera skips only the
  // turning.
  if (target == nullptr) return;
  Units::Player::PlayerUnit* hero = _playerUnit.Get();
  engine::Camera* camera = _camera.Get();
  engine::Transform* arrow = _arrowTransform.Get();
  if (hero != nullptr && camera != nullptr && arrow != nullptr) {
    const engine::Vector3 origin = hero->transform()->position();
    const engine::Vector3 direction = Core::Extensions::VectorExtensions::Direction(origin, target->position());
    // The markers live on an overlay canvas, whose world units are screen pixels.
    const engine::Vector3 screenPoint = camera->WorldToScreenPoint(origin + direction * 5.0f);
    const engine::Vector3 local = transform()->InverseTransformPoint(screenPoint);
    // The arguments are x then y, so the angle is measured clockwise from up: a point straight to
    // the right, such as (10, 0), gives 90 degrees and a z rotation of -90.
    const float angle = std::atan2(local.x, local.y);
    arrow->SetEulerAngles({0, 0, -angle * engine::Mathf::Rad2Deg});
    arrow->SetLocalPosition(_zeroPosition + arrow->up() * _radius);
    // Written after the arrow has turned, so the icon keeps its recorded rotation even as a child
    // of the graphic.
    if (engine::Transform* icon = _iconTransform.Get()) icon->SetEulerAngles(_regularIconEulerAngles);
  }

  if (_time > 0) {
    _time -= engine::Time::deltaTime();
    // A countdown that lands exactly on 0 would otherwise read as "unlimited" from then on.
    if (_time <= 0) HideAndDestroy();
  }
}

engine::Transform* DirectionArrow::ViewTransform() const { return _arrowTransform.Get(); }
engine::Transform* DirectionArrow::Target() const { return _target.Get(); }

}  // namespace Scripts::Markers
