#include "Scripts/Markers/DirectionArrow.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"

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
  _inDestroying = true;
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

}  // namespace Scripts::Markers
