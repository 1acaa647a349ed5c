/*
 * Follows the hero's weapon events and plays a timed fill for each reload. A weapon change moves
 * the two reload subscriptions to the new weapon, whose start and completion events call Show and
 * Hide. The fill runs on the bar's own clock, with its length taken from the weapon's cooldown, so
 * it is the weapon's event and not a full bar that hides it.
 */
#include "Scripts/Units/Player/PlayerReloadingBar.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/UiTweens.h"
#include "Scripts/Abilities/Cooldown/Cooldown.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Units::Player {

engine::Transform* PlayerReloadingBar::Canvas() const {
  const engine::CanvasGroup* group = _canvasGroup.Get();
  return group ? group->transform() : nullptr;
}

void PlayerReloadingBar::Start() {
  // The resting place is read before any tween moves the canvas: Show slides towards it and Hide
  // away from it.
  if (const engine::Transform* canvas = Canvas()) _regularCanvasLocalPosition = canvas->localPosition();
  if (const engine::Image* icon = _icon.Get()) _regularIconScale = icon->transform()->localScale();
  if (PlayerUnit* player = _playerUnit.Get()) {
    _weaponChanged = player->WeaponAttack().WeaponChanged.Subscribe(this, &PlayerReloadingBar::HandleWeaponChanged);
    _weaponDisposed = player->WeaponAttack().WeaponDisposed.Subscribe(this, &PlayerReloadingBar::HandleWeaponDisposed);
  }
  // Last step: the subscriptions stay connected on the inactive object, and Show wakes it when a
  // reload starts.
  gameObject()->SetActive(false);
}

void PlayerReloadingBar::HandleWeaponChanged(Weapons::Weapon* weapon) {
  // A repeated report of the same weapon leaves its subscriptions and a running bar alone.
  if (weapon == _currentWeapon.Get()) return;
  StopListening();
  _currentWeapon = weapon;
  if (weapon == nullptr) return;
  _reloadingStarted = weapon->ReloadingStarted.Subscribe([this] { Show(); });
  _reloadingCompleted = weapon->ReloadingCompleted.Subscribe([this] { Hide(); });
}

void PlayerReloadingBar::HandleWeaponDisposed() {
  StopListening();
  _currentWeapon = nullptr;
  Hide();
}

void PlayerReloadingBar::StopListening() {
  _reloadingStarted.Disconnect();
  _reloadingCompleted.Disconnect();
}

void PlayerReloadingBar::Update() {
  _currentTime += engine::Time::deltaTime();
  // With a 2 s reload the fill is 0.25 after 0.5 s, and it stays at 1 once the time is over. A
  // reload time of 0 shows a full bar and avoids the division.
  if (engine::Image* fill = _fill.Get())
    fill->SetFillAmount(_reloadingTime > 0 ? std::clamp(_currentTime / _reloadingTime, 0.0f, 1.0f) : 1.0f);
}

void PlayerReloadingBar::Show() {
  const Weapons::Weapon* weapon = _currentWeapon.Get();
  _reloadingTime = weapon ? weapon->ReloadingCooldown().MaxValue() : 0;
  _currentTime = 0;
  // A reload that starts while the bar is up only restarts the clock; the entrance is not played
  // again.
  if (_isShown) return;

  gameObject()->SetActive(true);
  if (_pulse) {
    for (const engine::Ref<engine::Image>* part : {&_icon, &_fill, &_fillBackground})
      if (engine::Image* image = part->Get())
        Animations::AnimationShortCuts::PopEffect(image->transform(), _regularIconScale, _pulseFactor, _pulseDuration, true,
                                                  _pulseLoops, _pulseEase);
  }
  // A hide still fading out would switch the bar off in the middle of this reload.
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    engine::Tween::Kill(group);
    engine::DOFade(group, 1, _fadeDuration).From(0.0f).SetLink(group->gameObject());
  }
  if (engine::Transform* canvas = Canvas()) {
    engine::Tween::Kill(canvas);
    engine::Tween::LocalMove(canvas, _regularCanvasLocalPosition, _moveDuration)
        .From(_canvasPositionOnShow)
        .SetLink(canvas->gameObject());
  }
  _isShown = true;
}

void PlayerReloadingBar::KillPulses() {
  for (const engine::Ref<engine::Image>* part : {&_icon, &_fill, &_fillBackground})
    if (engine::Image* image = part->Get()) engine::Tween::Kill(image->transform());
}

void PlayerReloadingBar::Hide() {
  if (!_isShown) return;
  engine::Ref<PlayerReloadingBar> self(this);
  if (engine::CanvasGroup* group = _canvasGroup.Get()) {
    engine::Tween::Kill(group);
    // The object stays active until the fade is done, then the pulses end and it is switched off.
    // The Ref covers a bar destroyed in the meantime.
    engine::DOFade(group, 0, _fadeDuration).SetLink(group->gameObject()).OnComplete([self] {
      if (PlayerReloadingBar* bar = self.Get()) {
        bar->KillPulses();
        bar->gameObject()->SetActive(false);
      }
    });
  } else {
    // Without a group there is nothing to fade, so the bar vanishes at once.
    KillPulses();
    gameObject()->SetActive(false);
  }
  if (engine::Transform* canvas = Canvas()) {
    engine::Tween::Kill(canvas);
    engine::Tween::LocalMove(canvas, _canvasPositionOnShow, _moveDuration)
        .From(_regularCanvasLocalPosition)
        .SetLink(canvas->gameObject());
  }
  // Cleared while the fade may still be running, so that a new reload in that time gets past the
  // check in Show and plays the entrance.
  _isShown = false;
}

Weapons::Weapon* PlayerReloadingBar::CurrentWeapon() const { return _currentWeapon.Get(); }

}  // namespace Scripts::Units::Player
