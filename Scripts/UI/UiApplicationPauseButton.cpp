/*
 * Freezes and resumes the game through the global time scale and switches the overlay between its
 * paused and running looks. Clicks arrive through listeners held only while the component is
 * enabled, and both directions first set the flag and time scale, then start the visuals. Showing
 * activates objects before fading them in; hiding fades first and deactivates at the end, so the
 * fade stays visible. Every widget is optional: a missing one just skips its part.
 */
#include "Scripts/UI/UiApplicationPauseButton.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/UiTweens.h"

namespace Scripts::UI {

namespace {
void SetAlpha(engine::Graphic& graphic, float alpha) {
  engine::Color color = graphic.color();
  color.a = alpha;
  graphic.SetColor(color);
}

// The object is switched off once the fade ends, unless it is being destroyed by then.
void SwitchOffAfter(engine::Tween& tween, engine::GameObject* object) {
  engine::Ref<engine::GameObject> target(object);
  tween.OnComplete([target] {
    if (engine::GameObject* go = target.Get(); go && !go->IsDestroying()) go->SetActive(false);
  });
}
}  // namespace

void UiApplicationPauseButton::Awake() {
  if (engine::CanvasGroup* group = _continueButtonCanvasGroup.Get()) group->SetAlpha(0);
  // Has to be read before the first pause, which replaces the image's sprite; ShowRunning puts
  // this one back.
  if (engine::Image* image = _buttonImage.Get()) _defaultSprite = image->sprite();
  if (engine::Image* layer = _blockLayer.Get()) {
    SetAlpha(*layer, 0);
    layer->gameObject()->SetActive(false);
  }
}

void UiApplicationPauseButton::OnEnable() {
  if (engine::Button* button = _pauseButton.Get()) button->onClick().AddListener(this, &UiApplicationPauseButton::Pause);
  if (engine::Button* button = _continueButton.Get())
    button->onClick().AddListener(this, &UiApplicationPauseButton::Unpause);
}

void UiApplicationPauseButton::OnDisable() {
  if (engine::Button* button = _pauseButton.Get())
    button->onClick().RemoveListener(this, &UiApplicationPauseButton::Pause);
  if (engine::Button* button = _continueButton.Get())
    button->onClick().RemoveListener(this, &UiApplicationPauseButton::Unpause);
}

void UiApplicationPauseButton::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::T)) Pause();
}

void UiApplicationPauseButton::Pause() {
  // Covers a second press as well as a freeze made elsewhere. In the latter case _isPaused stays
  // false, so SwitchPausedStatus calls Pause again, which does nothing, and the other freeze stays
  // in force.
  if (engine::Time::timeScale() == 0) return;
  _isPaused = true;
  engine::Time::SetTimeScale(0);
  ShowPaused();
}

void UiApplicationPauseButton::Unpause() {
  _isPaused = false;
  engine::Time::SetTimeScale(1);
  ShowRunning();
}

void UiApplicationPauseButton::SwitchPausedStatus() {
  if (_isPaused) Unpause();
  else Pause();
}

// Each look first kills the other look's fades, so that a quick pause after continuing is not
// switched off by the fade-out still running.
void UiApplicationPauseButton::ShowPaused() {
  if (engine::Button* button = _pauseButton.Get()) button->gameObject()->SetActive(false);
  if (engine::Image* image = _buttonImage.Get()) image->SetSprite(_pausedSprite.Get());
  if (engine::Image* layer = _blockLayer.Get()) {
    engine::Tween::Kill(layer);
    // Touches are blocked from the start of the fade, while the layer is still transparent.
    layer->SetRaycastTarget(true);
    layer->gameObject()->SetActive(true);
    engine::DOFade(layer, 1, kFadeDuration).SetUpdate(true).SetLink(layer->gameObject());
  }
  if (engine::Button* button = _continueButton.Get()) {
    button->SetEnabled(true);
    button->gameObject()->SetActive(true);
  }
  if (engine::CanvasGroup* group = _continueButtonCanvasGroup.Get()) {
    engine::Tween::Kill(group);
    // The fade starts from the current alpha, so pausing again halfway through a fade-out
    // continues from about 0.5 without a jump.
    engine::DOFade(group, 1, kFadeDuration).SetUpdate(true).SetLink(group->gameObject());
  }
  if (engine::TextLabel* title = _pauseTitle.Get()) {
    engine::Transform* t = title->transform();
    engine::Tween::Kill(t);
    // Unlike the fades, the title restarts from nothing on every pause.
    t->SetLocalScale(engine::Vector3::zero);
    engine::Tween::Scale(t, engine::Vector3::one, kFadeDuration).SetUpdate(true).SetLink(title->gameObject());
  }
}

void UiApplicationPauseButton::ShowRunning() {
  if (engine::Button* button = _pauseButton.Get()) button->gameObject()->SetActive(true);
  if (engine::Image* image = _buttonImage.Get()) image->SetSprite(_defaultSprite.Get());
  if (engine::Image* layer = _blockLayer.Get()) {
    engine::Tween::Kill(layer);
    // The game takes touches again at once, although the layer remains visible until its fade
    // ends.
    layer->SetRaycastTarget(false);
    engine::Tween fade = engine::DOFade(layer, 0, kFadeDuration).SetUpdate(true).SetLink(layer->gameObject());
    SwitchOffAfter(fade, layer->gameObject());
  }
  engine::Button* continueButton = _continueButton.Get();
  // Disabled right away, since the object itself stays active for the 0.4 s fade; ShowPaused
  // enables it again.
  if (continueButton) continueButton->SetEnabled(false);
  if (engine::CanvasGroup* group = _continueButtonCanvasGroup.Get()) {
    engine::Tween::Kill(group);
    engine::Tween fade = engine::DOFade(group, 0, kFadeDuration).SetUpdate(true).SetLink(group->gameObject());
    if (continueButton) SwitchOffAfter(fade, continueButton->gameObject());
  } else if (continueButton) {
    // With no group there is no fade whose end could switch the button off, so it goes off
    // immediately.
    continueButton->gameObject()->SetActive(false);
  }
  if (engine::TextLabel* title = _pauseTitle.Get()) {
    engine::Transform* t = title->transform();
    engine::Tween::Kill(t);
    engine::Tween::Scale(t, engine::Vector3::zero, kFadeDuration).SetUpdate(true).SetLink(title->gameObject());
  }
}

}  // namespace Scripts::UI
