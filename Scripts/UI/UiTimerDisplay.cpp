/*
 * Counts whole seconds down in LateUpdate and pops the label as the number changes. PrepareTimer
 * stores the seconds and the callback, StartTimer shows the display, and _enabled lets LateUpdate
 * count only once the opening pop has completed. Reaching zero and skipping both end in
 * RunCallback followed by StopTimer.
 */
#include "Scripts/UI/UiTimerDisplay.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/TowerDefence/Triggers/SkipTimerTrigger.h"

namespace Scripts::UI {

using Animations::AnimationShortCuts;

void UiTimerDisplay::Construct(TowerDefence::Triggers::SkipTimerTrigger& skipTimerTrigger) {
  _skipTimerTrigger = &skipTimerTrigger;
  // The opening pop uses this as its base scale, so it has to be read while no tween is changing
  // the transform.
  _regularScale = transform()->localScale();
}

void UiTimerDisplay::PrepareTimer(int seconds, std::function<void()> callback) {
  _cooldown = seconds;
  _callback = std::move(callback);
  _stopped = false;
  _elapsedTime = 0;
}

void UiTimerDisplay::StartTimer() {
  if (_stopped) return;
  _elapsedTime = 0;
  if (TowerDefence::Triggers::SkipTimerTrigger* skip = _skipTimerTrigger.Get()) skip->EnableTrigger();
  gameObject()->SetActive(true);
  ShowNumber();
  engine::Ref<UiTimerDisplay> self(this);
  AnimationShortCuts::PopEffect(transform(), _regularScale, 1.1f, 0.1f, true, 2, engine::Ease::InOutCirc)
      .OnComplete([self] {
        // By the time the pop ends the display may be gone or stopped, and counting must not begin
        // then.
        if (UiTimerDisplay* display = self.Get(); display && !display->_stopped) display->_enabled = true;
      });
}

void UiTimerDisplay::LateUpdate() {
  if (!_enabled) return;
  _elapsedTime += engine::Time::deltaTime();
  if (_elapsedTime < 1) return;
  // At most one second comes off per frame: if a frame brings the sum to 2.4, _cooldown drops by 1
  // and the rest is discarded.
  _elapsedTime = 0;
  _cooldown -= 1;
  if (_cooldown <= 0) {
    RunCallback();
    StopTimer();
  }
  ShowNumber();
}

void UiTimerDisplay::SkipCooldown() {
  RunCallback();
  StopTimer();
}

void UiTimerDisplay::StopTimer() {
  if (TowerDefence::Triggers::SkipTimerTrigger* skip = _skipTimerTrigger.Get()) skip->DisableTrigger();
  _enabled = false;
  _stopped = true;
  _elapsedTime = 0;
  gameObject()->SetActive(false);
}

void UiTimerDisplay::RunCallback() {
  // The callback may arm the next countdown; run the one this countdown was armed with.
  std::function<void()> callback = std::move(_callback);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly. Doing this
  // before the call keeps a callback armed from inside it from being wiped.
  _callback = nullptr;
  if (callback) callback();
}

void UiTimerDisplay::ShowNumber() {
  engine::TextLabel* label = _text.Get();
  if (label == nullptr) return;
  label->SetText(std::to_string(_cooldown));
  if (label->gameObject()->activeInHierarchy()) AnimationShortCuts::PopEffect(label->transform(), 1.1f, 0.1f);
}

}  // namespace Scripts::UI
