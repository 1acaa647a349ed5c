/*
 * Drives the banner through scale tweens on its own transform, with _isActive choosing between
 * scaling in and popping. Init must run while the transform is at its resting scale, because the
 * later scale-in, pops and pulse are built on it.
 */
#include "Scripts/UI/UiTutorialMessage.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"

namespace Scripts::UI {

using Animations::AnimationShortCuts;

void UiTutorialMessage::Init() {
  gameObject()->SetActive(false);
  _regularScale = transform()->localScale();
  _isActive = false;
}

void UiTutorialMessage::ShowMessage(const std::string& text) {
  if (text.empty()) return;
  if (!_isActive) {
    gameObject()->SetActive(true);
    // Stops a scale-out that is still running, which would otherwise compete with the scale-in.
    engine::Tween::Kill(transform());
    engine::Ref<UiTutorialMessage> self(this);
    AnimationShortCuts::EnableAnimation(transform(), _regularScale, 0.4f).OnComplete([self] {
      if (UiTutorialMessage* banner = self.Get()) banner->DoPulse();
    });
    _isActive = true;
  } else if (text != GetMessage()) {
    AnimationShortCuts::PopEffect(transform(), _regularScale, 1.1f, 0.1f, false, 2, engine::Ease::InOutCirc);
  }
  // Set last, because the comparison above reads the previous text back from the label.
  if (engine::TextLabel* label = _title.Get()) label->SetText(text);
}

void UiTutorialMessage::HideMessage(std::function<void()> onHidden) {
  if (!_isActive) return;
  // Cleared before the scale-out ends, so a ShowMessage during it takes the scale-in path instead
  // of the pop.
  _isActive = false;
  engine::Tween::Kill(transform());
  engine::Tween hide = AnimationShortCuts::DisableAnimation(transform(), 0.3f);
  // Replaces the switch-off: the caller decides what becomes of the banner.
  if (onHidden) hide.OnComplete(std::move(onHidden));
}

void UiTutorialMessage::DoPulse() {
  AnimationShortCuts::PopEffect(transform(), _regularScale, _pulseFactor, _pulseDuration, true, -1, _pulseEase);
}

std::string UiTutorialMessage::GetMessage() const {
  const engine::TextLabel* label = _title.Get();
  return label ? label->text() : std::string();
}

}  // namespace Scripts::UI
