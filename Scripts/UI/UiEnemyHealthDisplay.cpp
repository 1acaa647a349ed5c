/*
 * Shows an enemy's health bar when its value changes and hides it after a quiet period. A change
 * refills a countdown and calls Show, Update runs the countdown down, and its end calls Hide. The
 * _isShown flag keeps either animation from starting twice in a row.
 */
#include "Scripts/UI/UiEnemyHealthDisplay.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/UiTweens.h"

namespace Scripts::UI {

void UiEnemyHealthDisplay::Awake() {
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    _canvasTransform = group->transform();
    // The resting place is taken before Show first moves the canvas; later slides start or end
    // here.
    _regularCanvasLocalPosition = group->transform()->localPosition();
  }
}

void UiEnemyHealthDisplay::OnValueChanged(float, float) {
  // Each change restarts the full wait: with a duration of 2, changes at 0 s and 1.5 s hide the
  // bar at about 3.5 s.
  _showHealthTime = _showHealthDuration;
  Show();
}

void UiEnemyHealthDisplay::Show() {
  if (!_canShow || _isShown) return;
  gameObject()->SetActive(true);
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    // Stops a fade-out still running, whose completion would switch the reopened bar off.
    engine::Tween::Kill(group);
    group->SetAlpha(0);
    engine::DOFade(group, 1, _fadeDuration).SetLink(group->gameObject());
  }
  if (engine::Transform* canvas = _canvasTransform.Get()) {
    engine::Tween::Kill(canvas);
    canvas->SetLocalPosition(_canvasPositionOnShow);
    engine::Tween::LocalMove(canvas, _regularCanvasLocalPosition, _moveDuration).SetLink(canvas->gameObject());
  }
  _isShown = true;
}

void UiEnemyHealthDisplay::Hide() {
  if (!_isShown) return;
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    engine::Ref<engine::GameObject> bar(gameObject());
    engine::DOFade(group, 0, _fadeDuration).SetLink(group->gameObject()).OnComplete([bar] {
      if (engine::GameObject* object = bar.Get(); object && !object->IsDestroying()) object->SetActive(false);
    });
  } else {
    gameObject()->SetActive(false);
  }
  if (engine::Transform* canvas = _canvasTransform.Get()) {
    canvas->SetLocalPosition(_regularCanvasLocalPosition);
    engine::Tween::LocalMove(canvas, _canvasPositionOnShow, _moveDuration).SetLink(canvas->gameObject());
  }
  _isShown = false;
}

void UiEnemyHealthDisplay::Update() {
  // Zero or less means idle, so Hide is called once per countdown.
  if (_showHealthTime <= 0) return;
  _showHealthTime -= engine::Time::deltaTime();
  if (_showHealthTime <= 0) Hide();
}

}  // namespace Scripts::UI
