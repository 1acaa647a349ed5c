#pragma once
// The health bar floating over an enemy. It stays hidden until the enemy is hurt, then slides and
// fades in and hides again once its value has not changed for _showHealthDuration seconds. The enemy
// sets the bar up while CanShow is still false, so that setup shows nothing.
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/UI/UiValueDisplay.h"

namespace Scripts::UI {

class UiEnemyHealthDisplay : public UiValueDisplay {
 public:
  bool CanShow() const { return _canShow; }
  void SetCanShow(bool value) { _canShow = value; }
  bool IsShown() const { return _isShown; }
  float ShowHealthTime() const { return _showHealthTime; }
  engine::Image* HealthFill() const { return _healthFill.Get(); }
  engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

  // Switches the bar on, fading the group in and sliding it from _canvasPositionOnShow to where it
  // was made. Nothing before CanShow or while shown.
  void Show();
  // Fades the group out (then switches the bar off) and slides it back out. Nothing unless shown.
  void Hide();

  void Awake() override;
  void Update() override;

  template <class V>
  void Fields(V& v) {
    UiValueDisplay::Fields(v);
    v("_showHealthDuration", _showHealthDuration);
    v("_canvasPositionOnShow", _canvasPositionOnShow);
    v("_fadeDuration", _fadeDuration);
    v("_moveDuration", _moveDuration);
    v("_healthFill", _healthFill);
    v("_canvasGroup", _canvasGroup);
  }

 protected:
  void OnValueChanged(float currentValue, float maxValue) override;
  void UpdateView(float currentValue, float maxValue) override {
    if (engine::Image* fill = _healthFill.Get()) fill->SetFillAmount(maxValue > 0 ? currentValue / maxValue : 0);
  }

 private:
  float _showHealthDuration = 1;
  engine::Vector3 _canvasPositionOnShow;
  float _fadeDuration = 0.5f;
  float _moveDuration = 0.5f;
  engine::Ref<engine::Image> _healthFill;
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  engine::Ref<engine::Transform> _canvasTransform;
  engine::Vector3 _regularCanvasLocalPosition;
  float _showHealthTime = 0;
  bool _isShown = false;
  bool _canShow = false;
};

}  // namespace Scripts::UI
