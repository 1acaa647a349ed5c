#pragma once
// The pause overlay: the pause button freezes the game (time scale 0) behind a touch-blocking layer
// with a continue button; continuing sets the time scale back to 1. Its fades run in unscaled time so
// that they move while the game stands still. Pausing needs a running game, so it cannot pause over
// the frozen level-up choice.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace Scripts::UI {

class UiApplicationPauseButton : public engine::Behaviour {
 public:
  static constexpr float kFadeDuration = 0.4f;

  bool IsPaused() const { return _isPaused; }

  // Nothing while the time scale is already 0.
  void Pause();
  void Unpause();
  void SwitchPausedStatus();

  // The continue button's group transparent, the button image's sprite kept as the default, the
  // block layer transparent and off.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // T pauses, as a development aid.
  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("_pauseButton", _pauseButton);
    v("_continueButton", _continueButton);
    v("_continueButtonCanvasGroup", _continueButtonCanvasGroup);
    v("_buttonImage", _buttonImage);
    v("_pauseTitle", _pauseTitle);
    v("_blockLayer", _blockLayer);
    v("_pausedSprite", _pausedSprite);
    v("_defaultSprite", _defaultSprite);
  }

 private:
  void ShowPaused();
  void ShowRunning();

  engine::Ref<engine::Button> _pauseButton;
  engine::Ref<engine::Button> _continueButton;
  engine::Ref<engine::CanvasGroup> _continueButtonCanvasGroup;
  engine::Ref<engine::Image> _buttonImage;
  engine::Ref<engine::TextLabel> _pauseTitle;
  engine::Ref<engine::Image> _blockLayer;
  engine::Ref<engine::Sprite> _pausedSprite;
  engine::Ref<engine::Sprite> _defaultSprite;
  bool _isPaused = false;
};

}  // namespace Scripts::UI
